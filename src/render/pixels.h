#pragma once

#include <cstdint>
#include <span>

#include "render/bitmap.h"
#include "runtime/color.h"
#include "runtime/geometry.h"

namespace vm {

// The whole pixels that a box touches, and those that it mostly covers.
PixelBox pixelsTouching(const Rect& box);
PixelBox pixelsNearest(const Rect& box);

}  // namespace vm

// The loops that run for every pixel. All pixels are premultiplied, and an opacity goes from 0 to 256.
namespace vm::pixels {

using Pixel = std::uint32_t;
using Row = std::span<Pixel>;

inline constexpr int kOpaque = 256;

Pixel fromColor(Color color);

// Lays `source`, which is as long as the row, over it or adds it to it.
void blend(Row row, const Pixel* source, int opacity, Blend mode);

// The same with one colour.
void fill(Row row, Pixel color, Blend mode);

// Sets the row to `source` with its colours changed; the two may be the same.
void recolor(Row row, const Pixel* source, const ColorTransform& color);

// Keeps of each pixel as much as the stencil's is opaque.
void mask(Row row, const Pixel* stencil);

// Keeps of each pixel only as much as lies within `radius` of the outside, taking anything beyond the bitmap as
// outside: the outline of what it shows.
void keepRim(Bitmap& layer, double radius);

// Reads the row from a bitmap along a line, between its pixels. The line must stay half a pixel inside the bitmap.
void sample(Row row, const Bitmap& source, Point start, Point step);

// Half as wide and half as high, each pixel the mean of four.
Bitmap halved(const Bitmap& source);

}  // namespace vm::pixels
