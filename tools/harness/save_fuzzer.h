#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vm::dev {

// Makes the running game one that has been played for long: every part of a save differs from a new game's. The hero
// stands on the first screen, which need not be built.
void makeWellPlayedGame();

struct FuzzReport {
    long long inputs = 0;
    long long accepted = 0;
    std::vector<std::string> problems;
};

// Feeds the save checker noise and damaged saves. What it refuses must change nothing; what it accepts must load, save
// again, and play on. Starts a session of its own, and stops after ten problems.
FuzzReport fuzzSaves(std::uint64_t seed, long long inputs, const std::function<void(const FuzzReport&)>& progress = {});

}  // namespace vm::dev
