#pragma once

#include "overworld/cell.h"

namespace vm {
class Maps;
}

// How the tools see where a loaded game puts the hero.
namespace vm::dev {

class GameSession;

// Loads a game saved with the hero on `cell` of `map`, as the title screen's list of saves loads one, and lets the
// screen settle. A cell off the grid is the save's own check's to replace.
Maps& loadSavedOnto(GameSession& session, int map, Cell cell);

// Whether the hero can walk off the screen from a cell by the world check's own rules, pushes and slides included: out
// by an edge that leads to a screen, through a door, a super teleporter or a warp statue, or into the battle of an
// unseen foe.
bool canWalkOff(const Maps& screen, Cell from);

}  // namespace vm::dev
