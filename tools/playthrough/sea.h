#pragma once

#include "playthrough/route.h"

namespace vm::dev {

// From the cliff caves above the pine pond down the Outer Sea, where its currents carry the raft, to the last islands.
void sailToTheLastIslands(Journey& trip);

// From the last islands back up the sea to the cliff caves.
void sailHome(Journey& trip);

}  // namespace vm::dev
