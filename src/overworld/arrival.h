#pragma once

#include "overworld/cell.h"

namespace vm {

class Maps;

// Whether a hero on this cell can walk off the screen: out by an open edge, through a door, a teleporter or a warp
// statue, or into the battle of an unseen foe, over the ground's own slides and currents on the way.
bool leadsOffScreen(const Maps& screen, Cell from);

// Where a hero whom a save puts on `saved` is to stand: there, if a way off the screen can be walked from it;
// otherwise on the nearest plain cell from which one can. `offGrid` says that the save gave no cell of this screen.
Cell arrivalFor(const Maps& screen, Cell saved, bool offGrid);

}  // namespace vm
