#include "render/bitmap.h"

#include <algorithm>

#include "render/cairo_pen.h"
#include "runtime/fault.h"

namespace vm {

PixelBox PixelBox::intersected(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelBox PixelBox::united(const PixelBox& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

void Bitmap::savePng(const std::filesystem::path& path) const {
    if (cairo_surface_write_to_png(surfaceOver(*this).get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw Fault("cannot write " + path.string());
    }
}

}  // namespace vm
