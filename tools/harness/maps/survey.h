#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "overworld/blocks.h"

namespace vm::dev {

// A screen as it stands at one moment, as far as walking and pushing go.
struct ScreenModel {
    WalkGrid grid;
    Footwear feet;
    std::vector<Block> blocks;  // those that can be moved
    std::vector<Cell> goals;
    std::map<Cell, Cell> teleports;
};

// The cells that a hero can walk to before anything is pushed. A survey from any one of them reads the same, but on a
// floor of glow tiles, where the cell he starts from is part of the walk.
struct Ground {
    std::array<std::uint64_t, (Constants::gridSquares + 63) / 64> cells{};
    std::optional<Cell> start;  // on a glow floor only
    auto operator<=>(const Ground&) const = default;
};

Ground groundOf(const ScreenModel& screen, Cell start);

// All that a hero can do from one cell without changing anything but where the blocks stand. It is worked out with the
// game's own rules for steps, slides and pushes.
struct Survey {
    // Where he stands, and which way he faces, to use a cell.
    struct Approach {
        Cell from;
        Dir facing;
    };

    Ground ground;
    std::map<Cell, Approach> usable;
    std::map<Cell, Dir> exits;
    std::set<Cell> doors, triggers;

    // Where the blocks stand once every goal is covered.
    std::optional<std::vector<Cell>> blockSolution;
    bool glowSolvable = false;

    // How it is done: the pushes that cover the goals, the pushes after which a cell can be walked to, and the cells
    // on which to stop in order to light every glow tile.
    std::vector<Approach> solvingPushes;
    std::map<Cell, std::vector<Approach>> pushesToReach;
    std::vector<Cell> glowWalk;

    // Cells at which something is wrong.
    std::optional<Cell> slideOffGrid, endlessSlide, shutIn;
    bool tooManyPositions = false;
};

// Remembers its answers: the checker comes back to an unchanged screen many times, and to the same ground from many
// cells of it.
const Survey& surveyFrom(const ScreenModel& screen, Cell start);

// One step, and where the ground carries the hero on from there.
struct Ride {
    std::optional<Cell> end;        // nothing if the step is refused or the ride never ends
    std::vector<Cell> passed;       // from the first cell stepped on to the last
    std::optional<Cell> offGridAt;  // a cell from which the ground would carry him off the screen
    std::optional<Cell> endlessAt;  // the start, one step on in the last direction, of a ride that never ends
};

Ride rideFrom(const WalkGrid& grid, const Footwear& feet, Cell from, Dir dir);

}  // namespace vm::dev
