#include "render/glyph_outlines.h"

#include "harness/heap.h"

#include <pango/pangocairo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vm {
namespace {

// A font of the game's at the size text is shaped at, with hinting off as the game has it.
std::shared_ptr<cairo_scaled_font_t> fontOf(const char* description) {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    PangoFontDescription* wanted = pango_font_description_from_string(description);
    PangoFont* font = pango_font_map_load_font(map, context, wanted);
    pango_font_description_free(wanted);
    cairo_scaled_font_t* scaled = cairo_scaled_font_reference(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    g_object_unref(font);
    g_object_unref(context);
    return {scaled, cairo_scaled_font_destroy};
}

// The outline as the drawing library traces it.
std::vector<double> tracedByTheLibrary(cairo_scaled_font_t* font, unsigned long glyph) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_scaled_font(cairo, font);
    const cairo_glyph_t origin{glyph, 0, 0};
    cairo_glyph_path(cairo, &origin, 1);
    cairo_path_t* path = cairo_copy_path(cairo);
    std::vector<double> numbers;
    for (int at = 0; at < path->num_data; at += path->data[at].header.length) {
        numbers.push_back(path->data[at].header.type);
        for (int point = 1; point < path->data[at].header.length; ++point) {
            numbers.push_back(path->data[at + point].point.x);
            numbers.push_back(path->data[at + point].point.y);
        }
    }
    cairo_path_destroy(path);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return numbers;
}

std::vector<double> numbersOf(const cairo_path_t& path) {
    std::vector<double> numbers;
    for (int at = 0; at < path.num_data; at += path.data[at].header.length) {
        numbers.push_back(path.data[at].header.type);
        for (int point = 1; point < path.data[at].header.length; ++point) {
            numbers.push_back(path.data[at + point].point.x);
            numbers.push_back(path.data[at + point].point.y);
        }
    }
    return numbers;
}

constexpr const char* kFaces[] = {"Quicksand Medium 64px",     "Quicksand Bold 64px",   "DejaVu Sans Condensed 64px",
                                  "DejaVu Sans Bold 64px",     "Noto Sans CJK SC 64px", "Noto Sans CJK SC Bold 64px",
                                  "Noto Sans CJK KR Bold 64px"};

// Outlines are read from the font files themselves: they must lie where the drawing library would have traced them, in
// every face and weight.
TEST(GlyphOutlines, LieWhereTheDrawingLibraryWouldTraceThem) {
    GlyphOutlines outlines(1 << 20);
    for (const char* face : kFaces) {
        const auto font = fontOf(face);
        for (unsigned long glyph = 1; glyph < 2400; glyph += 7) {
            const std::vector<double> expected = tracedByTheLibrary(font.get(), glyph);
            const std::vector<double> traced = numbersOf(outlines.of(font.get(), glyph));
            ASSERT_EQ(traced.size(), expected.size()) << face << " glyph " << glyph;
            for (std::size_t at = 0; at < traced.size(); ++at) {
                // The library keeps its points to 1/256 of a unit.
                ASSERT_NEAR(traced[at], expected[at], 1.0 / 128) << face << " glyph " << glyph << " number " << at;
            }
        }
    }
}

// However many glyphs a session meets, the outlines that stay are those within the budget: nothing else keeps a copy.
TEST(GlyphOutlines, KeepNoMoreThanTheirBudget) {
    const auto font = fontOf("Noto Sans CJK SC 64px");
    GlyphOutlines outlines(256 << 10);
    for (unsigned long glyph = 3000; glyph < 3100; ++glyph) outlines.of(font.get(), glyph);
    const double before = dev::heapInUseMiB();
    for (unsigned long glyph = 3100; glyph < 6100; ++glyph) outlines.of(font.get(), glyph);
    EXPECT_LE(outlines.bytes(), 256u << 10);
    EXPECT_LT(dev::heapInUseMiB() - before, 0.5);  // traced through the library, it kept 5 MiB more
}

}  // namespace
}  // namespace vm
