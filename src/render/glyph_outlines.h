#pragma once

#include <cairo.h>

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

namespace vm {

// The outlines of glyphs at their font's own size, for the glyphs drawn most lately, within a budget of bytes: what
// has gone undrawn the longest goes first. Text is traced from these at whatever scale it is shown, so the font
// library only ever sees the one size each font was opened at, and keeps nothing for the many scales of a session.
class GlyphOutlines {
public:
    explicit GlyphOutlines(std::size_t budgetBytes);
    GlyphOutlines(const GlyphOutlines&) = delete;
    GlyphOutlines& operator=(const GlyphOutlines&) = delete;

    // The outline of one glyph with its origin at (0, 0), in the font's own units of size.
    const cairo_path_t& of(cairo_scaled_font_t* font, unsigned long glyph);

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }

private:
    struct Key {
        cairo_scaled_font_t* font;
        unsigned long glyph;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        std::shared_ptr<cairo_scaled_font_t> font;  // held, so that no other font takes its address while it is kept
        std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path;
        std::size_t bytes;
    };

    cairo_path_t* trace(cairo_scaled_font_t* font, unsigned long glyph);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> entries_;  // the most lately drawn first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> byKey_;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> scratchSurface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> scratch_;
};

}  // namespace vm
