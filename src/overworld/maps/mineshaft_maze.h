#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "shell/global.h"

// The rooms of the Roundabout Mine's maze, which all share map 207 and differ by the room that `MX` and `MY` name.
namespace vm::MapData {

// What a room shows besides its walls: its foe marker, chest and ladders, by number; -1 for none.
struct MazeHoldings {
    int foe = -1;
    std::vector<int> doors;
    int chest = -1;
};

struct MazeRoom {
    int column, row;
    std::array<int, 4> sides;  // up, down, left, right: 0 open, 1 wall, 2 rubble at the edge, 3 rubble set back
    std::array<int, 5> decor;  // the frames that `setDecor` shows
    std::string_view prop, ambience, monolith;
    MazeHoldings holds;
};

const std::vector<MazeRoom>& mazeRooms();

// Rooms of the maze entered since the party came down the ladder from the last camp, which counts afresh, as do a load
// and a launch; some scenes wait for a given count.
inline int mazeRoomsEntered = 0;
inline const Global::ResetAtLaunch kForgetMazeRoomsEntered{[] { mazeRoomsEntered = 0; }};

// The room at a place of the maze; null where the rock is solid.
const MazeRoom* mazeRoom(int column, int row);

}  // namespace vm::MapData
