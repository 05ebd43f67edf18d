/*
 * Turns colours between text, packed numbers and float channels, and builds and chains transforms
 * of factors and offsets. Channels run from 0 to 1 but offsets from 0 to 255, and `tint` converts
 * between the two scales. `brightness` is a tint towards black or white.
 */
#include "runtime/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/numbers.h"

namespace vm {

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#')) return {};
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + 1, end, value, 16);
    if (error != std::errc{} || stop != end) return {};
    switch (text.size() - 1) {
        // Spreads the three digits a byte apart, then doubles each: 0xabc becomes 0xa0b0c, and
        // times 0x11 that is 0xaabbcc.
        case 3: return Color(((value & 0xf00) << 8 | (value & 0xf0) << 4 | (value & 0xf)) * 0x11);
        case 6: return Color(value);
        case 8: return Color(value >> 8, (value & 255) / 255.0);
        default: return {};
    }
}

Color Color::withAlpha(double alpha) const {
    Color changed = *this;
    changed.a = alpha;
    return changed;
}

Color Color::mixed(Color other, double share) const {
    Color between;
    between.r = mix(r, other.r, share);
    between.g = mix(g, other.g, share);
    between.b = mix(b, other.b, share);
    between.a = mix(a, other.a, share);
    return between;
}

std::uint32_t Color::rgb() const {
    // Clamping keeps a channel above 1 from spilling into the neighbouring byte.
    const auto byte = [](float channel) { return std::clamp(roundToInt(channel * 255), 0, 255); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

ColorTransform ColorTransform::brightness(double amount) {
    return tint(amount < 0 ? 0x000000 : 0xffffff, std::abs(amount));
}

ColorTransform ColorTransform::tint(Color color, double share) {
    const float keep = 1 - share, add = 255 * share;
    return {keep, keep, keep, color.r * add, color.g * add, color.b * add};
}

// The outer factor also scales the inner offset: an inner offset of 20 under factor 0.5 and offset
// 10 ends as 0.5 x 20 + 10 = 20.
ColorTransform ColorTransform::operator*(const ColorTransform& inner) const {
    return {red * inner.red,
            green * inner.green,
            blue * inner.blue,
            red * inner.redOffset + redOffset,
            green * inner.greenOffset + greenOffset,
            blue * inner.blueOffset + blueOffset};
}

}  // namespace vm
