/*
 * Draws a placed picture into the rows of a frame, and tells whether it covers an area completely.
 * For each row it finds the columns that hold something, cuts them by the mask, changes their
 * colours and blends them in. Pixels are read straight from the shared raster until something has
 * to alter them; from then on they live in a scratch row that the next row overwrites.
 */
#include "render/sprite.h"

#include <algorithm>
#include <cmath>

#include "runtime/numbers.h"

namespace vm {
namespace {

using pixels::Pixel;
using pixels::Row;

// Columns of one row of the frame, and the pixels for them.
struct Span {
    // The end is excluded, so equal values mean an empty span.
    int begin = 0, end = 0;
    // Points at the pixel for column `begin`, not for column 0.
    const Pixel* source = nullptr;
    // Left at 0 where opacity is unknown; the whole span is then blended.
    int opaqueBegin = 0, opaqueEnd = 0;

    int length() const { return end - begin; }
};

// Narrows the steps along a line to those at which its coordinate lies between the centres of the outermost pixels.
void keepInside(double start, double step, int size, double& first, double& last) {
    const double low = 0.5 - start, high = size - 0.5 - start;
    // The coordinate hardly moves, so either all steps are inside or none is. A last step of -1
    // lies before any first one and marks the line as empty.
    if (std::abs(step) < 1e-9) {
        if (low > 0 || high < 0) last = -1;
        return;
    }
    // A negative step swaps the two crossings, hence min and max. Start 2.5, step -0.5 and size 10
    // give 4 and -14, so steps 0 to 4 remain, the last at 0.5.
    first = std::max(first, std::min(low / step, high / step));
    last = std::min(last, std::max(low / step, high / step));
}

// The pixels that a placed picture has for row `y` between two columns; `scratch` holds them if the raster does not.
Span fetch(const Placed& placed, int y, int left, int right, Pixel* scratch) {
    if (!placed.raster) {
        std::fill_n(scratch, right - left, placed.solid);
        return {left, right, scratch};
    }
    const Bitmap& bitmap = placed.raster->bitmap;
    if (!placed.resampled) {
        // Adding the shift to a frame column gives the raster's column: with -100, frame column
        // 103 is raster column 3. `y` must fall on a row that the raster has, as the runs are
        // indexed directly.
        const int shift = toInt(placed.toRaster.tx), line = y + toInt(placed.toRaster.ty);
        const Raster::Run& run = placed.raster->runs[line];
        const int begin = std::max(left, run.begin - shift), end = std::min(right, run.end - shift);
        if (begin >= end) return {};
        // The clamp cuts the opaque stretch to the visible columns and leaves it empty if it lies
        // wholly outside.
        return {begin, end, bitmap.row(line) + begin + shift, std::clamp(run.opaqueBegin - shift, begin, end),
                std::clamp(run.opaqueEnd - shift, begin, end)};
    }
    // Measured from pixel centres, hence the halves. One column to the right in the frame moves by
    // (a, b) in the raster.
    const Point start = placed.toRaster.apply(Point{left + 0.5, y + 0.5}), step{placed.toRaster.a, placed.toRaster.b};
    double first = 0, last = right - left - 1;
    keepInside(start.x, step.x, bitmap.width, first, last);
    keepInside(start.y, step.y, bitmap.height, first, last);
    if (!(first <= last)) return {};
    // Only whole steps are read, so the first is rounded up: 2.3 starts three columns after
    // `left`.
    const int skipped = toInt(std::ceil(first)), count = toInt(last) + 1 - skipped;
    pixels::sample(Row(scratch, count), bitmap, start + step * skipped, step);
    return {left + skipped, left + skipped + count, scratch};
}

// Leaves in `scratch` what the stencil lets through of the span.
Span masked(const Span& span, const Span& stencil, Pixel* scratch) {
    const int begin = std::max(span.begin, stencil.begin), end = std::min(span.end, stencil.end);
    if (begin >= end) return {};
    const Pixel* from = span.source + (begin - span.begin);
    // Masking works in place, so raster pixels are copied first. A span already in `scratch` moves
    // only if its front was cut, and then towards lower addresses, which a forward copy allows.
    if (from != scratch) std::copy_n(from, end - begin, scratch);
    pixels::mask(Row(scratch, end - begin), stencil.source + (begin - stencil.begin));
    return {begin, end, scratch};
}

}  // namespace

void ScreenSprite::draw(Bitmap& frame, const PixelBox& area) const {
    const PixelBox part = box.intersected(area);
    if (part.empty()) return;
    // Bands of a frame are drawn on several threads.
    thread_local std::vector<Pixel> scratch, stencilScratch;
    // The buffers outlast the call, so memory is taken again only for a wider frame. Spans must
    // fit within the frame's width.
    scratch.resize(frame.width);
    stencilScratch.resize(frame.width);
    const bool recolored = color != ColorTransform{};
    // Only under these conditions does blending an opaque pixel amount to copying it.
    const bool plain = opacity == pixels::kOpaque && blend == Blend::Normal && !recolored && !mask;

    for (int y = part.top; y < part.bottom; ++y) {
        Pixel* const row = frame.row(y);
        if (!image.raster && !mask) {
            pixels::fill(Row(row + part.left, part.width()), image.solid, blend);
            continue;
        }
        Span span = fetch(image, y, part.left, part.right, scratch.data());
        if (mask && span.length() > 0) {
            // The stencil has its own buffer because the span may already occupy `scratch`.
            span = masked(span, fetch(*mask, y, span.begin, span.end, stencilScratch.data()), scratch.data());
        }
        if (span.length() <= 0) continue;
        if (recolored) {
            // Written to `scratch` because the raster is shared; source and target may be the same
            // here.
            pixels::recolor(Row(scratch.data(), span.length()), span.source, color);
            span.source = scratch.data();
        }
        const auto blendColumns = [&](int begin, int end) {
            pixels::blend(Row(row + begin, end - begin), span.source + (begin - span.begin), opacity, blend);
        };
        // A span of 10 to 50 that is opaque from 20 to 45 is blended from 10 to 20, copied to 45
        // and blended to 50.
        if (plain && span.opaqueBegin < span.opaqueEnd) {
            blendColumns(span.begin, span.opaqueBegin);
            std::copy_n(span.source + (span.opaqueBegin - span.begin), span.opaqueEnd - span.opaqueBegin,
                        row + span.opaqueBegin);
            blendColumns(span.opaqueEnd, span.end);
        } else {
            blendColumns(span.begin, span.end);
        }
    }
}

bool ScreenSprite::hides(const PixelBox& area) const {
    // False may also mean that the answer is not cheap to find, as for masked or resampled images.
    if (box.intersected(area) != area || mask || image.resampled || opacity < pixels::kOpaque ||
        blend != Blend::Normal) {
        return false;
    }
    if (!image.raster) return image.solid >= 0xff000000;
    const int shift = toInt(image.toRaster.tx);
    const auto runs = std::span(image.raster->runs).subspan(area.top + toInt(image.toRaster.ty), area.height());
    return std::ranges::all_of(runs, [&](const Raster::Run& run) {
        // One stretch must cover the whole width: with a shift of -100, columns 120 to 140 need it
        // to reach from 20 or less to 40 or more.
        return run.opaqueBegin <= area.left + shift && run.opaqueEnd >= area.right + shift;
    });
}

}  // namespace vm
