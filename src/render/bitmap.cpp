/*
 * Combines pixel boxes, allocates bitmaps with their memory requested ahead, and writes them out
 * as PNG.
 */
#include "render/bitmap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "render/cairo_pen.h"
#include "runtime/fault.h"

namespace vm {

// Boxes that do not meet give crossed edges, which count as empty: columns 0 to 10 and 20 to 30
// give left 20, right 10.
PixelBox PixelBox::intersected(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelBox PixelBox::united(const PixelBox& other) const {
    // An empty box must not stretch the result towards its own corner.
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

void claimPages(void* block, std::size_t bytes) {
    constexpr std::size_t kWorthAsking = 1 << 20;
    const std::size_t page = sysconf(_SC_PAGESIZE);
    // align moves block up to a page start and takes the skipped bytes off. The advice just saves
    // time, so its result is ignored.
    if (bytes < kWorthAsking || !std::align(page, page, block, bytes)) return;
    bytes -= bytes % page;
    madvise(block, bytes, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    madvise(block, bytes, MADV_POPULATE_WRITE);
#endif
}

Bitmap::Bitmap(int columns, int rows, std::uint32_t fill) : width(columns), height(rows) {
    const std::size_t count = static_cast<std::size_t>(columns) * rows;
    // Reserving first gives memory that is not yet written, so its pages can be claimed before
    // assign fills it in place.
    pixels.reserve(count);
    claimPages(pixels.data(), count * sizeof fill);
    pixels.assign(count, fill);
}

void Bitmap::savePng(const std::filesystem::path& path) const {
    if (cairo_surface_write_to_png(surfaceOver(*this).get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw Fault("cannot write " + path.string());
    }
}

}  // namespace vm
