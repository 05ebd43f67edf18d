#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "overworld/walk_grid.h"

namespace vm {

// The cells still to walk, the next one last.
using Path = std::vector<Cell>;

// The cheapest routes from one cell to all others.
class PathFinder {
public:
    PathFinder(const WalkGrid& grid, Cell start, const Footwear& feet);

    // Gives the route to a cell (empty for the start itself), or nothing when there is none.
    std::optional<Path> pathTo(Cell target) const;

private:
    // Both the distance of a cell without a route and the ceiling on what a route may cost.
    static constexpr int kFar = 999;

    struct Node {
        int distance = kFar;
        int previous = -1;
        bool done = false;
    };

    int nearestNode() const;

    std::array<Node, Constants::gridSquares> nodes_;
};

// What a click asks of the hero: walk the path, then leave by an edge or turn to use something.
struct Errand {
    Path path;
    Dir interact = Dir::NONE;
    Dir moveMap = Dir::NONE;
};

// The doorway that a click on a cell means, or that cell: an open doorway is drawn taller than its cell, with its arch
// on the wall above it, and the hero standing in front of it covers its foot.
Cell doorwayAt(const WalkGrid& grid, Cell hero, Cell clicked);

// The cells of a screen on which something stands up from the ground, a prop or an object, that is drawn over
// whoever stands on the cell behind it.
using StandingCells = std::bitset<Constants::gridSquares>;

// Works out what a click on a cell means; nothing for a click off the grid. Below something that he faces up to use,
// with something standing on the cell in front of him, the hero would stand back onto it: he uses it from the side
// where he can.
std::optional<Errand> planErrand(const WalkGrid& grid, Cell hero, Cell clicked, const Footwear& feet,
                                 const StandingCells& standing = {});

}  // namespace vm
