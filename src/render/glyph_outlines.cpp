#include "render/glyph_outlines.h"

#include <functional>

namespace vm {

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

// With nothing scaled between the font and the scratch context, the font library traces the glyph at the very size
// the font was opened at, and makes no font of another size for it.
cairo_path_t* GlyphOutlines::trace(cairo_scaled_font_t* font, unsigned long glyph) {
    cairo_t* cairo = scratch_.get();
    cairo_identity_matrix(cairo);
    cairo_new_path(cairo);
    cairo_set_scaled_font(cairo, font);
    const cairo_glyph_t origin{glyph, 0, 0};
    cairo_glyph_path(cairo, &origin, 1);
    cairo_path_t* path = cairo_copy_path(cairo);
    cairo_new_path(cairo);
    return path;
}

}  // namespace vm
