#pragma once

#include <map>
#include <set>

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

// What working all that he can get at comes to: he throws the levers and fills or empties the stands in every order,
// up to a limit; lights the torches, clears the rocks and trees, opens the locks and solves the blocks for good, as a
// player would, on the screen now shown; and wins the battles in sight. That changes the world, which is the caller's
// to load again.
struct WorkedWay {
    bool off = false;          // he walks off, or a script sends him on
    bool everySetting = true;  // no setting that he could bring about was left untried
    // In every setting tried, nothing outside the cells that he can reach, pushing, leads into them: no step or slide,
    // no teleporter, and nothing that could be cleared or shoved from outside.
    bool shutOff = true;
    std::set<Cell> reached;  // in any setting
};
WorkedWay workItsWayOff(GameSession& session, Cell from);

// Where the doors of every screen put a hero who comes through them, by the screen that they lead to, in the world as
// it stands. It shows each screen in turn.
std::map<int, std::set<Cell>> arrivalsByDoor(GameSession& session);

}  // namespace vm::dev
