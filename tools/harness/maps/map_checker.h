#pragma once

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

// Plays the world from `start`. If it is not `whole`, what its pending parts would give is handed over at the end.
void checkWorld(MapFindings& findings, World::Spot start, bool whole);

}  // namespace vm::dev
