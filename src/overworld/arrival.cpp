#include "overworld/arrival.h"

#include <algorithm>
#include <array>
#include <vector>

#include "overworld/maps.h"
#include "overworld/objects/teleporters.h"

namespace vm {
namespace {

constexpr std::array kSteps{Dir::LEFT, Dir::RIGHT, Dir::UP, Dir::DOWN};

// Where a step ends once the ice, the currents and the boosts have had their way.
Cell rideFrom(const WalkGrid& grid, const Footwear& feet, Cell from, Dir dir) {
    Cell at = from + dir;
    bool boosting = false;
    for (int carried = 0; carried < Constants::gridSquares; ++carried) {
        const ForcedStep forced = grid.forcedAt(at, dir, boosting, feet);
        if (forced.kind == ForcedStep::NONE || !grid.allowsStep(at, forced.dir, feet)) break;
        boosting = forced.kind == ForcedStep::BOOST;
        dir = forced.dir;
        at = at + dir;
    }
    return at;
}

bool leavesFrom(const Maps& screen, Cell cell, const Footwear& feet) {
    const Dir edge = screen.grid.exitAt(cell, feet);
    if (edge != Dir::NONE && screen.mapBeyond(edge) && !screen.isClosedWay(cell)) return true;
    // An unseen foe is a battle that the story moves on from.
    const Tile::Code code = screen.grid.at(cell);
    if (code == Tile::DOOR || code == Tile::SUPER_TELEPORTER || code == Tile::HIDDEN_FOE) return true;
    // A warp statue or a super teleporter is used from beside it.
    for (const WarpCat* statue : screen.objectsOf<WarpCat>()) {
        if (statue->active() && statue->target() &&
            std::abs(statue->cell.x - cell.x) + std::abs(statue->cell.y - cell.y) == 1)
            return true;
    }
    return std::ranges::any_of(kSteps, [&](Dir dir) { return screen.grid.at(cell + dir) == Tile::SUPER_TELEPORTER; });
}

// Somewhere to be put: floor that nothing stands on.
bool isPlain(const Maps& screen, Cell cell, const Footwear& feet) {
    const auto there = [cell](const Ref<MapObject>& each) { return each->active() && each->cell == cell; };
    return screen.grid.at(cell) == Tile::FLOOR && screen.grid.canStand(cell, feet) &&
           std::ranges::none_of(screen.objects(), there);
}

}  // namespace

bool leadsOffScreen(const Maps& screen, Cell from) {
    const Footwear feet = Footwear::held();
    std::array<bool, Constants::gridSquares> seen{};
    std::vector<Cell> next{from};
    if (from.onGrid()) seen[from.index()] = true;
    const auto visit = [&](Cell cell) {
        if (!cell.onGrid() || std::exchange(seen[cell.index()], true)) return;
        next.push_back(cell);
    };
    while (!next.empty()) {
        const Cell cell = next.back();
        next.pop_back();
        if (!cell.onGrid()) continue;
        if (leavesFrom(screen, cell, feet)) return true;
        for (const Teleporter* pad : screen.objectsOf<Teleporter>()) {
            if (pad->active() && pad->cell == cell && pad->destination()) visit(pad->destination()->cell);
        }
        for (const Dir dir : kSteps) {
            if (screen.grid.allowsStep(cell, dir, feet)) visit(rideFrom(screen.grid, feet, cell, dir));
        }
    }
    return false;
}

Cell arrivalFor(const Maps& screen, Cell saved, bool offGrid) {
    if (!offGrid && leadsOffScreen(screen, saved)) return saved;
    const Footwear feet = Footwear::held();
    std::vector<Cell> plain;
    for (int index = 0; index < Constants::gridSquares; ++index) {
        if (isPlain(screen, Cell::ofIndex(index), feet)) plain.push_back(Cell::ofIndex(index));
    }
    const auto distance = [saved](Cell at) {
        return (at.x - saved.x) * (at.x - saved.x) + (at.y - saved.y) * (at.y - saved.y);
    };
    std::ranges::stable_sort(plain, {}, distance);
    if (const auto found = std::ranges::find_if(plain, [&](Cell at) { return leadsOffScreen(screen, at); });
        found != plain.end())
        return *found;
    // A screen that no way leaves is entered only to be sent on by its script: he may at least stand or step.
    const auto stepsAway = [&](Cell at) {
        return std::ranges::any_of(kSteps, [&](Dir dir) { return screen.grid.allowsStep(at, dir, feet); });
    };
    if (!offGrid && (screen.grid.canStand(saved, feet) || stepsAway(saved))) return saved;
    const auto found = std::ranges::find_if(plain, stepsAway);
    return found != plain.end() ? *found : saved;
}

}  // namespace vm
