#include "render/glyph_outlines.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <functional>

namespace vm {
namespace {

// From the font's units of 1/64 with y upward to the drawing's, with y downward; quadratic pieces become cubic ones.
double fromFont(FT_Pos position) {
    return static_cast<double>(position) / 64;
}

struct Tracer {
    cairo_t* cairo;
    double x = 0, y = 0;

    static Tracer& of(void* user) { return *static_cast<Tracer*>(user); }
    void at(const FT_Vector* to) { x = fromFont(to->x), y = -fromFont(to->y); }
};

void traceOutline(FT_Outline& outline, cairo_t* cairo) {
    static const FT_Outline_Funcs kSteps{
        .move_to =
            [](const FT_Vector* to, void* user) {
                Tracer& tracer = Tracer::of(user);
                if (cairo_has_current_point(tracer.cairo)) cairo_close_path(tracer.cairo);
                tracer.at(to);
                cairo_move_to(tracer.cairo, tracer.x, tracer.y);
                return 0;
            },
        .line_to =
            [](const FT_Vector* to, void* user) {
                Tracer& tracer = Tracer::of(user);
                tracer.at(to);
                cairo_line_to(tracer.cairo, tracer.x, tracer.y);
                return 0;
            },
        .conic_to =
            [](const FT_Vector* control, const FT_Vector* to, void* user) {
                Tracer& tracer = Tracer::of(user);
                const double fromX = tracer.x, fromY = tracer.y;
                const double controlX = fromFont(control->x), controlY = -fromFont(control->y);
                tracer.at(to);
                cairo_curve_to(tracer.cairo, fromX + 2 * (controlX - fromX) / 3, fromY + 2 * (controlY - fromY) / 3,
                               tracer.x + 2 * (controlX - tracer.x) / 3, tracer.y + 2 * (controlY - tracer.y) / 3,
                               tracer.x, tracer.y);
                return 0;
            },
        .cubic_to =
            [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
                Tracer& tracer = Tracer::of(user);
                tracer.at(to);
                cairo_curve_to(tracer.cairo, fromFont(first->x), -fromFont(first->y), fromFont(second->x),
                               -fromFont(second->y), tracer.x, tracer.y);
                return 0;
            },
        .shift = 0,
        .delta = 0,
    };
    Tracer tracer{cairo};
    FT_Outline_Decompose(&outline, &kSteps, &tracer);
    if (cairo_has_current_point(cairo)) cairo_close_path(cairo);
}

}  // namespace

std::size_t GlyphOutlines::KeyHash::operator()(const Key& key) const {
    return std::hash<const void*>{}(key.font) ^ (std::hash<unsigned long>{}(key.glyph) * 0x9e3779b97f4a7c15ULL);
}

GlyphOutlines::GlyphOutlines(std::size_t budgetBytes)
    : budget_(budgetBytes),
      scratchSurface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy),
      scratch_(cairo_create(scratchSurface_.get()), cairo_destroy) {}

const cairo_path_t& GlyphOutlines::of(cairo_scaled_font_t* font, unsigned long glyph) {
    const Key key{font, glyph};
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return *found->second->path;
    }
    cairo_path_t* path = trace(font, glyph);
    const std::size_t bytes = sizeof(cairo_path_t) + sizeof(cairo_path_data_t) * std::max(path->num_data, 0);
    entries_.push_front(
        {key, {cairo_scaled_font_reference(font), cairo_scaled_font_destroy}, {path, cairo_path_destroy}, bytes});
    byKey_.emplace(key, entries_.begin());
    bytes_ += bytes;
    // The glyph just traced stays, however large, so that the outline handed back lives until the next call.
    while (bytes_ > budget_ && entries_.size() > 1) {
        bytes_ -= entries_.back().bytes;
        byKey_.erase(entries_.back().key);
        entries_.pop_back();
    }
    return *entries_.front().path;
}

// The outline is read from the font file itself, at the size the font was opened at, as the drawing library would read
// it: the library keeps every glyph that it traces for as long as its font lives, which is the whole session, so that
// tracing through it would keep a second copy of each outline that no budget bounds.
cairo_path_t* GlyphOutlines::trace(cairo_scaled_font_t* font, unsigned long glyph) {
    cairo_t* cairo = scratch_.get();
    cairo_identity_matrix(cairo);
    cairo_new_path(cairo);
    const unsigned int synthesized = cairo_ft_font_face_get_synthesize(cairo_scaled_font_get_font_face(font));
    if (FT_Face face = cairo_ft_scaled_font_lock_face(font)) {
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
            face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (synthesized & CAIRO_FT_SYNTHESIZE_BOLD) FT_GlyphSlot_Embolden(face->glyph);
            if (synthesized & CAIRO_FT_SYNTHESIZE_OBLIQUE) FT_GlyphSlot_Oblique(face->glyph);
            traceOutline(face->glyph->outline, cairo);
        }
        cairo_ft_scaled_font_unlock_face(font);
    }
    cairo_path_t* path = cairo_copy_path(cairo);
    cairo_new_path(cairo);
    return path;
}

}  // namespace vm
