#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vm {

// A colour with channels from 0 to 1, not premultiplied. `Color(0xf4c24b)` is opaque gold.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(std::uint32_t rgb, double alpha = 1)
        : r((rgb >> 16 & 255) / 255.f), g((rgb >> 8 & 255) / 255.f), b((rgb & 255) / 255.f), a(alpha) {}

    // Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    bool operator==(const Color&) const = default;
    Color withAlpha(double alpha) const;
    Color mixed(Color other, double share) const;
    std::uint32_t rgb() const;
};

// The outline colour of all figures, objects and icons.
inline constexpr Color kInk{0x2b1a2f};

// Changes every channel to channel x factor + offset; offsets are on the scale of 0 to 255.
struct ColorTransform {
    float red = 1, green = 1, blue = 1;
    float redOffset = 0, greenOffset = 0, blueOffset = 0;

    // From -1 (black) through 0 (unchanged) to 1 (white).
    static ColorTransform brightness(double amount);

    // Moves every colour this share of the way to `color`.
    static ColorTransform tint(Color color, double share = 1);

    // Multiplies by `color`: white art takes it on, dark outlines stay dark.
    static ColorTransform multiply(Color color) { return {color.r, color.g, color.b}; }

    bool operator==(const ColorTransform&) const = default;

    // `outer * inner` applies `inner` first.
    ColorTransform operator*(const ColorTransform& inner) const;
};

enum class Blend : std::uint8_t { Normal, Add };

}  // namespace vm
