#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "overworld/cell.h"

namespace vm {
struct Layout;
}

// How the map screens lie to one another. Each layout gives its own place ("place 3,5"), and the sea's screens their
// currents; docs/content/maps.md shows the lines.
namespace vm::World {

inline constexpr int kMinimapColumns = 11;
inline constexpr int kMinimapRows = 10;
inline constexpr int kWarpHub = 17;
inline constexpr int kMaze = 207;
inline constexpr int kMazeSize = 9;

// A cell of a numbered screen; on the maze's screen also the room, as its column plus nine times its row.
struct Spot {
    int map = 0;
    Cell cell;
    int room = -1;

    auto operator<=>(const Spot&) const = default;
};

// Enters a screen's place, currents and warps, as its layout is read; fails on a place that is taken.
void chart(const Layout& layout);

// Tells whether the world has a screen of this number, built or still pending.
bool isMap(int map);
std::vector<int> allMaps();

// The screen at a place of the world matrix (-1 for none), and the place of a screen (none for an interior that only
// doors reach).
int mapAt(Cell place);
std::optional<Cell> placeOf(int map);

// Gives the place to which an edge leads. The maze, the glitch row and the sea have their own ideas about that.
Cell placeBeyond(Cell place, Dir edge);

// Gives the key in the names table of a place on the minimap.
std::string_view placeName(Cell place);

// Gives where the warp cat of a number sends a hero who uses it on a map: the hall's cats name both ends.
std::optional<Spot> warpTarget(int fromMap, int cat);

}  // namespace vm::World
