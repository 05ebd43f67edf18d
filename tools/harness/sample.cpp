/*
 * Picks members of a roster by walking it at a fixed stride and wrapping past the end.
 */
#include "harness/sample.h"

#include <algorithm>
#include <numeric>

namespace vm::dev {

std::vector<std::size_t> strideSample(std::size_t rosterSize, std::size_t count, std::uint64_t seed) {
    std::vector<std::size_t> positions;
    if (rosterSize <= count) {
        positions.resize(rosterSize);
        std::iota(positions.begin(), positions.end(), std::size_t{0});
        return positions;
    }
    // Rounded down, so that count strides never pass once round the roster and no position comes
    // twice.
    const std::size_t stride = rosterSize / count;
    const std::size_t start = seed % rosterSize;
    // Ten members, count 3 and seed 8 give stride 3 and positions 8, 1, 4, sorted to 1, 4, 8.
    for (std::size_t taken = 0; taken < count; ++taken) positions.push_back((start + taken * stride) % rosterSize);
    std::ranges::sort(positions);
    return positions;
}

}  // namespace vm::dev
