#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "overworld/world_matrix.h"

// The proofs of docs/content/maps.md, over all of `layouts()`. Each launches the game afresh.
namespace vm::dev {

struct MapFindings {
    std::set<std::string> problems;
    int screens = 0, objects = 0, puzzles = 0, gates = 0;
};

// What can be told of each screen alone: its names, records, texts and drawings.
void checkScreens(MapFindings& findings);

// The story gates that a quick run proves: `count` of them, chosen by the seed, so that in time every one is proved.
struct GateSample {
    std::size_t count;
    std::uint64_t seed;
};

// Plays the world from `start`. If it is not `whole`, what its pending parts would give is handed over at the end.
// Every gate is proved, or only a sample of them.
void checkWorld(MapFindings& findings, World::Spot start, bool whole, std::optional<GateSample> gates = std::nullopt);

}  // namespace vm::dev
