#include "overworld/path_finder.h"

namespace vm {

namespace {

// Routes keep clear of whatever would carry the hero off or hurt him.
int costOfEntering(Tile::Code code, bool avoidIce) {
    if (code == Tile::TELEPORTER || code == Tile::DOOR || code == Tile::SUPER_TELEPORTER ||
        Tile::boostOf(code) != Dir::NONE || Tile::flowOf(code) != Dir::NONE || (code == Tile::ICE && avoidIce)) {
        return 50;
    }
    if (code == Tile::PIER) return 20;
    if (code == Tile::LAVA || code == Tile::ACID) return 5;
    return code == Tile::WATER ? 2 : 1;
}

// Whether a hero who stops on the cell is taken off it at once, as a hatch or a pad takes him.
bool carriesOff(Tile::Code code) {
    return code == Tile::DOOR || code == Tile::TELEPORTER || code == Tile::SUPER_TELEPORTER;
}

// Whether the hero stands back from the object when he uses it from below, to keep it in sight over his head. Not a
// block, which goes the way he pushes it.
bool standsBackFrom(Tile::Code code) {
    return code == Tile::CHEST || code == Tile::NPC || code == Tile::SWITCH || code == Tile::PEDESTAL;
}

// How poor a place the cell is to use the object from, facing that way: 0 for a good one; 1 below a switch, where the
// hero's head would hide the lever as it is thrown, or below a thing he stands back from with something standing in
// front of him, which his feet would come down over, as if he stood on it; 2 on a hatch or a pad, which would take
// him away before he turns.
int poorness(const WalkGrid& grid, Cell object, Dir facing, const StandingCells& standing) {
    const Cell stand = object + opposite(facing);
    if (carriesOff(grid.at(stand))) return 2;
    if (facing != Dir::UP) return 0;
    const Cell front = stand + Dir::DOWN;
    const bool crowded = front.onGrid() && standing.test(front.index()) && standsBackFrom(grid.at(object));
    return grid.at(object) == Tile::SWITCH || crowded ? 1 : 0;
}

// Picks the side from which to use an object: the best place to stand, then the fewest steps, and of equals below,
// left, right, above.
void chooseSide(const WalkGrid& grid, const PathFinder& routes, Cell object, Errand& errand,
                const StandingCells& standing) {
    int chosen = 0;
    for (Dir facing : {Dir::UP, Dir::RIGHT, Dir::LEFT, Dir::DOWN}) {
        const Cell stand = object + opposite(facing);
        const std::optional<Path> path = grid.at(stand) == Tile::WATER ? std::nullopt : routes.pathTo(stand);
        if (!path) continue;
        const int poor = poorness(grid, object, facing, standing);
        const bool better =
            errand.interact == Dir::NONE || poor < chosen || (poor == chosen && path->size() < errand.path.size());
        if (better) {
            errand.path = *path;
            errand.interact = facing;
            chosen = poor;
        }
    }
}

}  // namespace

PathFinder::PathFinder(const WalkGrid& grid, Cell start, const Footwear& feet) {
    if (!start.onGrid()) return;
    const bool avoidIce = !feet.spiked && grid.at(start) != Tile::ICE;
    nodes_[start.index()].distance = 0;
    for (int index = nearestNode(); index >= 0; index = nearestNode()) {
        Node& node = nodes_[index];
        node.done = true;
        const Cell cell = Cell::ofIndex(index);
        for (Dir dir : kDirections) {
            if (!grid.allowsStep(cell, dir, feet)) continue;
            Node& next = nodes_[(cell + dir).index()];
            const int distance =
                node.distance + (feet.throughWalls ? 1 : costOfEntering(grid.at(cell + dir), avoidIce));
            if (distance < next.distance) next = {distance, index};
        }
    }
}

// Of equally near cells the last one goes first. That decides which way the hero turns on open ground.
int PathFinder::nearestNode() const {
    int nearest = -1;
    int best = kFar - 1;
    for (int index = 0; index < Constants::gridSquares; ++index) {
        if (nodes_[index].done || nodes_[index].distance > best) continue;
        nearest = index;
        best = nodes_[index].distance;
    }
    return nearest;
}

std::optional<Path> PathFinder::pathTo(Cell target) const {
    if (!target.onGrid() || nodes_[target.index()].distance == kFar) return std::nullopt;
    Path path;
    for (int index = target.index(); nodes_[index].previous >= 0; index = nodes_[index].previous) {
        path.push_back(Cell::ofIndex(index));
    }
    return path;
}

Cell doorwayAt(const WalkGrid& grid, Cell hero, Cell clicked) {
    constexpr int kArchCells = 2;
    if (clicked == hero) return grid.at(hero + Dir::UP) == Tile::DOOR ? hero + Dir::UP : clicked;
    Cell below = clicked;
    for (int step = 0; step < kArchCells && grid.at(below) == Tile::WALL; ++step) {
        below = below + Dir::DOWN;
        if (grid.at(below) == Tile::DOOR) return below;
    }
    return clicked;
}

std::optional<Errand> planErrand(const WalkGrid& grid, Cell hero, Cell clicked, const Footwear& feet,
                                 const StandingCells& standing) {
    // A figure's face may stand over the wall behind it, as a shopkeeper's does.
    const Cell pressed = grid.at(clicked) == Tile::WALL && Tile::isHead(grid.at(clicked + Dir::DOWN))
                             ? clicked + Dir::DOWN
                             : doorwayAt(grid, hero, clicked);
    Cell target = Tile::isHead(grid.at(pressed)) ? pressed + Dir::DOWN : pressed;
    if (!target.onGrid()) return std::nullopt;
    const bool tall = Tile::usedFromBelow(grid.at(target));
    if (tall) target = target + Dir::DOWN;
    if (!target.onGrid()) return Errand{};

    Errand errand{.moveMap = grid.exitAt(target, feet)};
    const PathFinder routes(grid, hero, feet);
    if (Tile::usedFromBeside(grid.at(target))) {
        chooseSide(grid, routes, target, errand, standing);
        // A keeper shut in behind a counter serves across it, so a click on them goes to the counter.
        const Cell counter = target + Dir::DOWN;
        if (errand.interact == Dir::NONE && grid.at(target) == Tile::NPC && counter.onGrid() &&
            grid.at(counter) == Tile::SHOP) {
            chooseSide(grid, routes, counter, errand, standing);
        }
    } else {
        errand.path = routes.pathTo(target).value_or(Path{});
        if (tall) errand.interact = Dir::UP;
    }
    if (errand.path.empty() && target != hero) errand.moveMap = Dir::NONE;
    return errand;
}

}  // namespace vm
