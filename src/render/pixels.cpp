/*
 * Turns coordinates into pixel boxes and does the arithmetic on rows of pixels. A pixel has alpha
 * in its top byte and colours already multiplied by it, which is what keeps sums within their
 * channels. Shares run from 0 to 256, so that dividing is a shift by 8; alpha + (alpha >> 7)
 * stretches an alpha to that range, taking 255 to 256 and 0 to 0. Source pointers carry no length
 * and must reach as far as the row does.
 */
#include "render/pixels.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "runtime/numbers.h"

namespace vm {
namespace {

// Far outside any window, yet small enough that widths and areas cannot overflow.
int pixelAt(double coordinate) {
    return std::clamp(toInt(coordinate), -(1 << 24), 1 << 24);
}

}  // namespace

PixelBox pixelsTouching(const Rect& box) {
    // Without this, an empty box at 0.5 would round outward to a full pixel, 0 to 1.
    if (box.empty()) return {};
    return {pixelAt(std::floor(box.x)), pixelAt(std::floor(box.y)), pixelAt(std::ceil(box.right())),
            pixelAt(std::ceil(box.bottom()))};
}

PixelBox pixelsNearest(const Rect& box) {
    // Boxes that share an edge get the same pixel edge, with no gap or overlap. A box from 0.2 to
    // 1.1 becomes 0 to 1, and one from 0.1 to 0.4 vanishes.
    const auto nearest = [](double coordinate) { return pixelAt(std::floor(coordinate + 0.5)); };
    return {nearest(box.x), nearest(box.y), nearest(box.right()), nearest(box.bottom())};
}

}  // namespace vm

namespace vm::pixels {
namespace {

// A pixel with sixteen bits for each channel, so that one multiplication scales all four.
using Wide = std::uint64_t;
constexpr Wide kChannels = 0x00ff00ff00ff00ff;

// Alpha and green move to the upper half, red and blue stay below: 0x80402010 becomes
// 0x0080002000400010.
Wide widen(Pixel pixel) {
    return (pixel | static_cast<Wide>(pixel) << 24) & kChannels;
}
Pixel narrow(Wide wide) {
    return static_cast<Pixel>(wide | wide >> 24);
}

// A channel times its share is at most 255 * 256 = 65280, which fits its sixteen bits, so nothing
// carries into the next channel.
Pixel scaled(Pixel pixel, unsigned share) {
    return narrow(widen(pixel) * share >> 8 & kChannels);
}

Wide between(Wide from, Wide to, unsigned share) {
    return (from * (256 - share) + to * share) >> 8 & kChannels;
}

// The plain addition cannot carry as long as no colour of `above` exceeds its alpha. At alpha 255
// the share left for `below` is 1, which rounds down to nothing.
Pixel over(Pixel below, Pixel above) {
    return above + scaled(below, 256 - (above >> 24));
}

Pixel added(Pixel below, Pixel above) {
    const Wide sum = widen(below) + widen(above);
    // A channel that overflows has its ninth bit set, and that bit times 255 fills the low eight:
    // 200 + 100 = 300 comes out as 255.
    return narrow((sum | (sum >> 8 & kChannels) * 255) & kChannels);
}

}  // namespace

Pixel fromColor(Color color) {
    const Pixel alpha = std::clamp(roundToInt(color.a * 255), 0, 255);
    return alpha << 24 | scaled(color.rgb(), alpha + (alpha >> 7));
}

void blend(Row row, const Pixel* source, int opacity, Blend mode) {
    if (mode == Blend::Add) {
        for (Pixel& pixel : row) {
            if (const Pixel above = *source++) pixel = added(pixel, scaled(above, opacity));
        }
    } else if (opacity < kOpaque) {
        for (Pixel& pixel : row) {
            if (const Pixel above = *source++) pixel = over(pixel, scaled(above, opacity));
        }
    } else {
        for (Pixel& pixel : row) {
            const Pixel above = *source++;
            if (above >= 0xff000000) {
                pixel = above;
            } else if (above) {
                pixel = over(pixel, above);
            }
        }
    }
}

void fill(Row row, Pixel color, Blend mode) {
    if (mode == Blend::Add) {
        for (Pixel& pixel : row) pixel = added(pixel, color);
    } else if (color >= 0xff000000) {
        std::fill(row.begin(), row.end(), color);
    } else {
        for (Pixel& pixel : row) pixel = over(pixel, color);
    }
}

void recolor(Row row, const Pixel* source, const ColorTransform& color) {
    // Fixed point with 8 bits of fraction. The clamp keeps the sum of both products in `channel`
    // near 2^29 at most, within an int.
    const auto fixed = [](float value) { return std::clamp(roundToInt(value * 256), -(1 << 20), 1 << 20); };
    const int red = fixed(color.red), green = fixed(color.green), blue = fixed(color.blue);
    const int addRed = fixed(color.redOffset / 255), addGreen = fixed(color.greenOffset / 255),
              addBlue = fixed(color.blueOffset / 255);
    for (Pixel& pixel : row) {
        // Read before the pixel is written, so `source` may be the row itself.
        const Pixel was = *source++;
        const int alpha = was >> 24;
        const auto channel = [&](int shift, int factor, int offset) -> Pixel {
            // The offset is weighted by alpha because the colour already is, and the upper limit
            // of alpha keeps it so. Red 64 at alpha 128, with factor 128 and offset 51, gives
            // (8192 + 6528) >> 8 = 57.
            return std::clamp((static_cast<int>(was >> shift & 255) * factor + alpha * offset) >> 8, 0, alpha) << shift;
        };
        pixel = was ? (was & 0xff000000) | channel(16, red, addRed) | channel(8, green, addGreen) |
                          channel(0, blue, addBlue)
                    : 0;
    }
}

void mask(Row row, const Pixel* stencil) {
    for (Pixel& pixel : row) {
        const unsigned alpha = *stencil++ >> 24;
        pixel = scaled(pixel, alpha + (alpha >> 7));
    }
}

void keepRim(Bitmap& layer, double radius) {
    // The least opacity within the radius is how far a pixel lies inside: all of it, for one deep in the middle.
    std::vector<std::pair<int, int>> around;
    const int reach = static_cast<int>(std::floor(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Radius 1 gives the pixel and its four neighbours; radius 1.5 adds the diagonals.
            if (dx * dx + dy * dy <= radius * radius) around.emplace_back(dx, dy);
        }
    }
    // A copy, since the rows are changed while later pixels still need the old opacities around
    // them.
    const Bitmap shown = layer;
    for (int y = 0; y < layer.height; ++y) {
        Pixel* row = layer.row(y);
        for (int x = 0; x < layer.width; ++x) {
            if (row[x] == 0) continue;
            unsigned inside = 255;
            for (const auto& [dx, dy] : around) {
                const int atX = x + dx, atY = y + dy;
                const bool within = atX >= 0 && atX < layer.width && atY >= 0 && atY < layer.height;
                // Beyond the bitmap counts as empty, so a shape cut off by its edge keeps a rim
                // there too.
                inside = std::min(inside, within ? shown.row(atY)[atX] >> 24 : 0u);
                if (inside == 0) break;
            }
            const unsigned kept = 255 - inside;
            row[x] = scaled(row[x], kept + (kept >> 7));
        }
    }
}

void sample(Row row, const Bitmap& source, Point start, Point step) {
    constexpr double kOne = 1 << 16;
    // Positions have 16 bits of fraction and are shifted by half a pixel, because a pixel's colour
    // belongs to its centre. Starting at 3.75 gives 3.25: column 3, with a share of 64 out of 256
    // for column 4.
    long long x = std::llround((start.x - 0.5) * kOne), y = std::llround((start.y - 0.5) * kOne);
    const long long stepX = std::llround(step.x * kOne), stepY = std::llround(step.y * kOne);
    const Pixel* const first = source.pixels.data();
    // The last places that still have a neighbour to the right and below. Being unsigned, a
    // negative position turns into a huge one and fails the same comparison.
    const unsigned long long lastColumn = source.width - 2, lastRow = source.height - 2;
    const int stride = source.width;
    for (Pixel& pixel : row) {
        // Rounding may take the ends of a line a hair outside.
        const unsigned long long column = x >> 16, line = y >> 16;
        pixel = 0;
        if (column <= lastColumn && line <= lastRow) {
            const Pixel* at = first + line * stride + column;
            const Pixel a = at[0], b = at[1], c = at[stride], d = at[stride + 1];
            if (((a ^ b) | (a ^ c) | (a ^ d)) == 0) {
                pixel = a;  // flat colour and empty air make up most of the art
            } else {
                const unsigned across = x >> 8 & 255, down = y >> 8 & 255;
                pixel = narrow(between(between(widen(a), widen(b), across), between(widen(c), widen(d), across), down));
            }
        }
        x += stepX;
        y += stepY;
    }
}

Bitmap halved(const Bitmap& source) {
    Bitmap half(source.width / 2, source.height / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel *upper = source.row(2 * y), *lower = source.row(2 * y + 1);
        for (Pixel& pixel : Row(half.row(y), half.width)) {
            // Four channels add up to at most 1020, well within sixteen bits. An odd last row or
            // column is left out, so a width of 5 gives 2.
            pixel = narrow((widen(upper[0]) + widen(upper[1]) + widen(lower[0]) + widen(lower[1])) >> 2 & kChannels);
            upper += 2;
            lower += 2;
        }
    }
    return half;
}

}  // namespace vm::pixels
