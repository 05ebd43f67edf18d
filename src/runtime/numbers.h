#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vm {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kPi = 3.14159265358979323846;

// The one way from a real to an integer: towards zero, saturating, not-a-number to 0.
template <class Integer = int>
constexpr Integer toInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

inline int floorToInt(double value) {
    return toInt(std::floor(value));
}
inline int ceilToInt(double value) {
    return toInt(std::ceil(value));
}

// Halves go up, also below zero: -2.5 gives -2.
inline int roundToInt(double value) {
    return floorToInt(value + 0.5);
}

constexpr double mix(double from, double to, double share) {
    return from + (to - from) * share;
}
constexpr double radians(double degrees) {
    return degrees * kPi / 180;
}

}  // namespace vm
