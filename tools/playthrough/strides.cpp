/*
 * Works out where clicks take the hero on a screen whose ground may carry him. A click becomes a
 * path from the path finder, and follow turns that path into a stride, cut short where the ground
 * takes over and sent on by a pad at its end. The Strides constructor repeats this breadth first
 * from every cell where he can come to rest, and records the plain walks from each. planTo then
 * reads those records without searching the grid again, so a plan holds for the grid, footwear and
 * pads given at construction.
 */
#include "playthrough/strides.h"

#include <algorithm>
#include <deque>

#include "harness/maps/survey.h"

namespace vm::dev {
namespace {

// A door takes the hero off the screen as he steps on it.
bool leaves(Tile::Code code) {
    return code == Tile::DOOR || code == Tile::SUPER_TELEPORTER;
}

bool carries(const WalkGrid& grid, const Footwear& feet, Cell cell, Dir facing) {
    return grid.forcedAt(cell, facing, false, feet).kind != ForcedStep::NONE;
}

std::optional<Dir> directionTo(Cell from, Cell to) {
    for (const Dir dir : kDirections) {
        if (from + dir == to) return dir;
    }
    return std::nullopt;
}

}  // namespace

bool walksPlainly(const WalkGrid& grid, const Footwear& feet, Cell hero, const Path& path) {
    Cell at = hero;
    // A path lists its cells from the far end.
    for (auto cell = path.rbegin(); cell != path.rend(); ++cell) {
        const std::optional<Dir> dir = directionTo(at, *cell);
        if (!dir || carries(grid, feet, *cell, *dir)) return false;
        // A door may be the last cell of a plain walk but not one before it, since he would be
        // gone before the rest.
        if (leaves(grid.at(*cell)) && cell + 1 != path.rend()) return false;
        at = *cell;
    }
    // The empty test comes first because front() needs a cell; a path of no cells counts as plain.
    return path.empty() || grid.at(path.front()) != Tile::TELEPORTER;
}

bool hasRides(const WalkGrid& grid, const Footwear& feet, const std::map<Cell, Cell>& teleports) {
    if (!teleports.empty()) return true;
    for (int index = 0; index < Constants::gridSquares; ++index) {
        if (carries(grid, feet, Cell::ofIndex(index), Dir::DOWN)) return true;
    }
    return false;
}

namespace {

// Follows the path of a click from the hero's cell until the ground takes over or the walk ends.
std::optional<Stride> follow(const WalkGrid& grid, const Footwear& feet, const std::map<Cell, Cell>& teleports,
                             Cell hero, Cell click, const Path& path) {
    if (path.empty()) return std::nullopt;
    Stride stride{.click = click, .rest = hero};
    for (auto cell = path.rbegin(); cell != path.rend(); ++cell) {
        // Unchecked, so each cell must neighbour the one before; leaving the loop after a ride
        // keeps that true of stride.rest.
        const Dir dir = *directionTo(stride.rest, *cell);
        // If the third of five cells carries him, passed holds two walked cells and then the
        // ride's, and the last two cells are dropped.
        if (carries(grid, feet, *cell, dir)) {
            // The ground takes over from the cell before, and the rest of the path is forgotten.
            Ride ride = rideFrom(grid, feet, stride.rest, dir);
            if (!ride.end) return std::nullopt;
            stride.passed.insert(stride.passed.end(), ride.passed.begin(), ride.passed.end());
            stride.rest = *ride.end;
            break;
        }
        stride.passed.push_back(*cell);
        stride.rest = *cell;
    }
    // Unlike walksPlainly, this refuses a door even as the last cell, for no further click could
    // start from there.
    if (std::ranges::any_of(stride.passed, [&](Cell cell) { return leaves(grid.at(cell)); })) return std::nullopt;
    // A pad acts on a hero who comes to rest on it.
    if (const auto pad = teleports.find(stride.rest); pad != teleports.end()) {
        // Looked up once, so a pad that lands him on another pad does not send him on again.
        stride.rest = pad->second;
        stride.passed.push_back(pad->second);
    }
    return stride;
}

}  // namespace

std::optional<Stride> strideFor(const WalkGrid& grid, const Footwear& feet, const std::map<Cell, Cell>& teleports,
                                Cell hero, Cell click) {
    const std::optional<Path> path = PathFinder(grid, hero, feet).pathTo(click);
    return path ? follow(grid, feet, teleports, hero, click, *path) : std::nullopt;
}

Strides::Strides(const WalkGrid& grid, const Footwear& feet, const std::map<Cell, Cell>& teleports, Cell hero) {
    std::deque<int> open{hero.index()};
    // Creates the starting entry, with no clicks and no cameFrom, which is where planTo's walk
    // back stops.
    rests_[hero.index()];
    for (; !open.empty(); open.pop_front()) {
        const int here = open.front();
        order_.push_back(here);
        const Cell from = Cell::ofIndex(here);
        const PathFinder routes(grid, from, feet);
        // Stays valid while entries are added below, since a std::map does not move its elements.
        Rest& rest = rests_.at(here);
        // Needed before the scan: an unfilled zero would read as a goal reached in no steps.
        rest.plainWalks.fill(kNowhere);
        for (int index = 0; index < Constants::gridSquares; ++index) {
            const Cell cell = Cell::ofIndex(index);
            const std::optional<Path> path = routes.pathTo(cell);
            if (!path) continue;
            if (walksPlainly(grid, feet, from, *path)) rest.plainWalks[index] = static_cast<int>(path->size());
            std::optional<Stride> stride = follow(grid, feet, teleports, from, cell, *path);
            // The first stride to reach a cell keeps it, so fewer clicks win over fewer cells.
            if (!stride || rests_.contains(stride->rest.index())) continue;
            const int length = rest.length + static_cast<int>(stride->passed.size());
            const int next = stride->rest.index();
            rests_[next] = {
                .clicks = rest.clicks + 1, .length = length, .cameFrom = here, .stride = std::move(*stride)};
            open.push_back(next);
        }
    }
}

std::optional<Strides::Plan> Strides::planTo(const std::vector<Cell>& goals) const {
    std::optional<std::tuple<int, int, int, Cell>> best;  // clicks, length, rest, goal
    for (const int here : order_) {
        const Rest& rest = rests_.at(here);
        // With a best of one click and nine cells, a rest two clicks away ends the search, however
        // short its way.
        if (best && rest.clicks > std::get<0>(*best)) break;
        for (const Cell goal : goals) {
            if (!goal.onGrid() || rest.plainWalks[goal.index()] == kNowhere) continue;
            const auto candidate = std::tuple(rest.clicks, rest.length + rest.plainWalks[goal.index()], here, goal);
            if (!best || std::get<1>(candidate) < std::get<1>(*best)) best = candidate;
        }
    }
    if (!best) return std::nullopt;
    Plan plan{.goal = std::get<3>(*best), .length = std::get<1>(*best)};
    // Walks back from the chosen rest, inserting in front so the strides come out in playing
    // order; the final click on the goal is not among them.
    for (int at = std::get<2>(*best); rests_.at(at).cameFrom != kNowhere; at = rests_.at(at).cameFrom)
        plan.strides.insert(plan.strides.begin(), rests_.at(at).stride);
    return plan;
}

}  // namespace vm::dev
