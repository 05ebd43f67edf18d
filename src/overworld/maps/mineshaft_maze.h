#pragma once

#include <array>
#include <string_view>
#include <vector>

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

// The room at a place of the maze; null where the rock is solid.
const MazeRoom* mazeRoom(int column, int row);

}  // namespace vm::MapData
