#pragma once

#include "overworld/cell.h"

namespace vm {
class Maps;
struct SavedGame;
}  // namespace vm

// How the tools see where a loaded game puts the hero.
namespace vm::dev {

class GameSession;

// Loads a game saved with the hero on `cell` of `map`, as the title screen's list of saves loads one, and lets the
// screen settle. A cell off the grid is the save's own check's to replace.
Maps& loadSavedOnto(GameSession& session, int map, Cell cell);
// The same from a game taken earlier, whatever has changed since.
Maps& loadSavedOnto(GameSession& session, int map, Cell cell, SavedGame world);

// Whether the hero can walk off the screen from a cell by the world check's own rules, pushes and slides included: out
// by an edge that leads to a screen, through a door, a super teleporter or a warp statue, or into the battle of an
// unseen foe. Without `pushing`, every block stays where it is.
bool canWalkOff(const Maps& screen, Cell from, bool pushing = true);

// Whether he can walk off once he has worked what he can get at: he throws the levers and fills or empties the stands
// in every order, up to a limit; lights the torches, clears the rocks and trees, opens the locks and solves the blocks
// for good, as a player would, on the screen now shown; and wins the battles in sight. That changes the world, which is
// the caller's to load again.
bool canWorkItsWayOff(GameSession& session, Cell from);

// Whether a lever, a stand or a torch that the party can work is in reach: the world's check counts such a cell as a
// way on, whatever the lever opens, since it cannot tell.
bool leverInReach(const Maps& screen, Cell from);

// Whether he can push a block: the blocks stand where the screen puts them, not where a save in their midst would have
// kept them, and the game leaves a hero among them to his puzzle.
bool blockInReach(const Maps& screen, Cell from);

}  // namespace vm::dev
