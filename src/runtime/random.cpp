/*
 * Steps a 64-bit state with wrapping arithmetic, scrambles it into each draw, and keeps separate
 * sources for rules and looks.
 */
#include "runtime/random.h"

namespace vm {
namespace {
constinit Random rules{1};
constinit Random looks{2};
}  // namespace

std::uint64_t Random::next() {
    std::uint64_t bits = (state_ += 0x9e3779b97f4a7c15ULL);
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebULL;
    return bits ^ (bits >> 31);
}

Random& rulesRandom() {
    return rules;
}
Random& looksRandom() {
    return looks;
}

void seedRandom(std::uint64_t seed) {
    // A temporary source spreads one seed into two, so both sequences repeat together.
    Random seeds(seed);
    rules = Random(seeds.next());
    looks = Random(seeds.next());
}

}  // namespace vm
