#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "overworld/path_finder.h"

namespace vm::dev {

// A click on a cell, and where the hero comes to rest after it.
struct Stride {
    Cell click;
    Cell rest;
    std::vector<Cell> passed;  // every cell he sets foot on, the rest included
};

// What a click on a plain cell does, by the game's own path finder and step rule: the walk, and the ground that takes
// it over (ice, boosters, rapids) or the pad that he stops on. Nothing if the click leads nowhere or off the screen.
std::optional<Stride> strideFor(const WalkGrid& grid, const Footwear& feet, const std::map<Cell, Cell>& teleports,
                                Cell hero, Cell click);

// Whether the ground under a walk along this path, to its end, leaves the hero alone.
bool walksPlainly(const WalkGrid& grid, const Footwear& feet, Cell hero, const Path& path);

// Whether anything on the screen carries the hero or sends him elsewhere.
bool hasRides(const WalkGrid& grid, const Footwear& feet, const std::map<Cell, Cell>& teleports);

// The ways that a player finds over a screen whose ground carries him: the fewest clicks to each cell where he can come
// to rest, as a slide ends where the ice ends, a booster carries him and a pad sends him on.
class Strides {
public:
    Strides(const WalkGrid& grid, const Footwear& feet, const std::map<Cell, Cell>& teleports, Cell hero);

    // The clicks after which one more, on a goal, walks plainly to it; the nearest goal, and how many cells in all.
    struct Plan {
        Cell goal;
        std::vector<Stride> strides;
        int length = 0;
    };
    std::optional<Plan> planTo(const std::vector<Cell>& goals) const;

private:
    static constexpr int kNowhere = -1;

    struct Rest {
        int clicks = 0;
        int length = 0;  // cells walked or ridden over
        int cameFrom = kNowhere;
        Stride stride;
        std::array<int, Constants::gridSquares> plainWalks;  // its length, to each cell that he can walk to plainly
    };

    std::map<int, Rest> rests_;  // by cell index
    std::vector<int> order_;     // the fewest clicks first
};

}  // namespace vm::dev
