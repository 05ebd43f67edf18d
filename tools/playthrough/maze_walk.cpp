// The walker's way through the mine's maze: one screen that shows whichever room the hero stands in, so the way is
// found over the chart of the rooms, and each step of it is a walk off the screen by one side.
#include <deque>
#include <map>

#include <fmt/format.h>

#include "overworld/maps.h"
#include "overworld/maps/mineshaft_maze.h"
#include "overworld/world_matrix.h"
#include "playthrough/pilot.h"
#include "playthrough/walker.h"
#include "shell/game.h"

namespace vm::dev {
namespace {

Cell roomHere() {
    return {MapData::MX, MapData::MY};
}

// The room beyond a side, round the maze's own edges.
Cell roomBeyond(Cell room, Dir side) {
    const Cell next = room + side;
    const auto wrap = [](int value) { return (value + World::kMazeSize) % World::kMazeSize; };
    return {wrap(next.x), wrap(next.y)};
}

// A side is open where neither room shuts it: no wall and no rubble on this side, nor on the far room's.
bool openSide(const MapData::MazeRoom& room, Dir side) {
    const auto code = [](const MapData::MazeRoom& of, Dir dir) {
        switch (dir) {
            case Dir::UP: return of.sides[0];
            case Dir::DOWN: return of.sides[1];
            case Dir::LEFT: return of.sides[2];
            case Dir::RIGHT: return of.sides[3];
            case Dir::NONE: break;
        }
        return 1;
    };
    const Cell beyond = roomBeyond({room.column, room.row}, side);
    const MapData::MazeRoom* far = MapData::mazeRoom(beyond.x, beyond.y);
    return far && code(room, side) == 0 && code(*far, opposite(side)) == 0;
}

// The sides to leave by, in turn, on the shortest way between two rooms.
std::vector<Dir> mazeRoute(Cell from, Cell to) {
    std::map<Cell, std::pair<Cell, Dir>> cameFrom{{from, {from, Dir::NONE}}};
    std::deque<Cell> open{from};
    while (!open.empty() && !cameFrom.contains(to)) {
        const Cell room = open.front();
        open.pop_front();
        const MapData::MazeRoom* here = MapData::mazeRoom(room.x, room.y);
        if (!here) continue;
        for (const Dir side : kDirections) {
            const Cell next = roomBeyond(room, side);
            if (cameFrom.contains(next) || !openSide(*here, side)) continue;
            cameFrom.emplace(next, std::pair{room, side});
            open.push_back(next);
        }
    }
    if (!cameFrom.contains(to))
        throw Fault(fmt::format("no way leads through the maze from room {},{} to {},{}", from.x, from.y, to.x, to.y));
    std::vector<Dir> sides;
    for (Cell room = to; room != from; room = cameFrom.at(room).first)
        sides.insert(sides.begin(), cameFrom.at(room).second);
    return sides;
}

}  // namespace

void Walker::crossMaze(Cell room) {
    if (MapData::mapNo != World::kMaze) throw Fault(fmt::format("map {} is not the maze", MapData::mapNo));
    for (const Dir side : mazeRoute(roomHere(), room)) {
        const Cell from = roomHere();
        headOff(
            [&] {
                std::vector<Cell> ways;
                for (int index = 0; index < Constants::gridSquares; ++index) {
                    if (Game::maps->grid.exitAt(Cell::ofIndex(index), Footwear::held()) == side)
                        ways.push_back(Cell::ofIndex(index));
                }
                return ways;
            },
            [&] { return MapData::mapNo != World::kMaze || roomHere() != from; });
        if (MapData::mapNo != World::kMaze || roomHere() != roomBeyond(from, side)) {
            throw Fault(fmt::format("the maze's room {},{} does not lead {} to {},{}", from.x, from.y, nameOf(side),
                                    roomBeyond(from, side).x, roomBeyond(from, side).y));
        }
        pilot_.note("screens");
    }
}

}  // namespace vm::dev
