#pragma once

#include <cstdint>
#include <iterator>

#include "runtime/numbers.h"

namespace vm {

// A small seeded source that gives the same numbers on every machine.
class Random {
public:
    constexpr explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next();

    // Uniform in [0, 1).
    double real() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // Uniform in [low, high).
    double between(double low, double high) { return mix(low, high, real()); }

    // A whole number from 0 to count - 1; 0 when count is not positive.
    int below(int count) {
        const double draw = real();
        return count > 0 ? toInt(draw * count) : 0;
    }

    // One element of a list that must not be empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return list.at(below(static_cast<int>(std::size(list))));
    }

private:
    std::uint64_t state_;
};

// The source of everything that changes the game.
Random& rulesRandom();

// The source of what is only looks; drawing from it never shifts the rules' source.
Random& looksRandom();

// Starts both sources afresh.
void seedRandom(std::uint64_t seed);

inline double random01() {
    return rulesRandom().real();
}
inline int randomInt(int count) {
    return rulesRandom().below(count);
}

}  // namespace vm
