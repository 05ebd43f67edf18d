#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vm {

// A box of whole pixels, from `left` and `top` up to, not including, `right` and `bottom`.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const PixelBox&) const = default;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    long long area() const { return empty() ? 0 : static_cast<long long>(width()) * height(); }
    PixelBox intersected(const PixelBox& other) const;
    PixelBox united(const PixelBox& other) const;
};

// Pixels as premultiplied 0xAARRGGBB, row by row.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, std::uint32_t fill = 0);

    bool operator==(const Bitmap&) const = default;
    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    PixelBox box() const { return {0, 0, width, height}; }

    // Throws a `Fault` if the file cannot be written.
    void savePng(const std::filesystem::path& path) const;
};

// For a large block that is about to be written all over: one request for its pages is far quicker than a fault for
// each.
void claimPages(void* block, std::size_t bytes);

}  // namespace vm
