/*
 * Each curve is a plain function of t with no state, and the mirrored variants are derived from
 * the accelerating ones through two helpers. A lookup by exact name hands out the same functions.
 */
#include "runtime/easing.h"

#include <cmath>
#include <utility>

#include "runtime/numbers.h"

namespace vm::Ease {
namespace {

double reversed(Easing easing, double t) {
    return 1 - easing(1 - t);
}
// Plays the curve at half size, then mirrored: for `in`, 0.25 gives 0.125 and 0.75 gives 0.875,
// and the halves meet at 0.5.
double bothEnds(Easing easing, double t) {
    return t < 0.5 ? easing(2 * t) / 2 : 1 - easing(2 - 2 * t) / 2;
}

}  // namespace

double linear(double t) {
    return t;
}
double in(double t) {
    return t * t;
}
double out(double t) {
    return reversed(in, t);
}
double inOut(double t) {
    return bothEnds(in, t);
}
double strongIn(double t) {
    return t * t * t * t * t;
}
double strongOut(double t) {
    return reversed(strongIn, t);
}
double strongInOut(double t) {
    return bothEnds(strongIn, t);
}
double sine(double t) {
    return (1 - std::cos(t * kPi)) / 2;
}
// Negative until t passes 1.7 / 2.7, about 0.63; 0.5 gives -0.0875.
double backIn(double t) {
    return t * t * (2.7 * t - 1.7);
}
double backOut(double t) {
    return reversed(backIn, t);
}
double bounce(double t) {
    return 1 - (1 - t) * (1 - t) * std::abs(std::cos(t * t * 3.5 * kPi));
}
// The swing shrinks by 2^(-10t); from 1 on the result is exactly 1.
double elastic(double t) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 6.5 * kPi);
}
double hold(double t) {
    return t >= 1 ? 1 : 0;
}

Easing named(std::string_view name) {
    static constexpr std::pair<std::string_view, Easing> kEasings[] = {
        {"linear", linear},
        {"in", in},
        {"out", out},
        {"inOut", inOut},
        {"strongIn", strongIn},
        {"strongOut", strongOut},
        {"strongInOut", strongInOut},
        {"sine", sine},
        {"backIn", backIn},
        {"backOut", backOut},
        {"bounce", bounce},
        {"elastic", elastic},
        {"hold", hold},
    };
    // An unknown name yields null, so check before calling.
    for (const auto& [key, easing] : kEasings) {
        if (key == name) return easing;
    }
    return nullptr;
}

}  // namespace vm::Ease
