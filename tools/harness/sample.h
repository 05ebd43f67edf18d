#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vm::dev {

// The positions in a roster that a quick run takes: `count` of them, evenly spaced, from a start that the seed picks.
// Its cost stays the same however long the roster grows, and runs with different seeds take every member in turn.
// A roster no longer than `count` is taken whole. The positions come in ascending order.
std::vector<std::size_t> strideSample(std::size_t rosterSize, std::size_t count, std::uint64_t seed);

}  // namespace vm::dev
