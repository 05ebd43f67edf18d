#pragma once

#include <optional>

#include "render/pixels.h"
#include "render/raster_cache.h"

namespace vm {

// A picture's pixels at their place in the frame.
struct Placed {
    RasterPtr raster;  // null: a plain box of `solid`
    pixels::Pixel solid = 0;
    bool resampled = false;
    Matrix toRaster;  // from the frame's pixels; a shift by whole pixels unless `resampled`
    PixelBox box;

    bool operator==(const Placed&) const = default;
};

// All that decides the pixels which one item of a draw list leaves. Equal sprites need no redrawing.
struct ScreenSprite {
    Placed image;
    std::optional<Placed> mask;
    PixelBox box;
    int opacity = pixels::kOpaque;
    ColorTransform color;
    Blend blend = Blend::Normal;

    bool operator==(const ScreenSprite&) const = default;

    // Draws the part of it that lies in `area`.
    void draw(Bitmap& frame, const PixelBox& area) const;

    // Whether nothing below it shows anywhere in `area`.
    bool hides(const PixelBox& area) const;
};

}  // namespace vm
