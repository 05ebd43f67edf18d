/*
 * Answers, from the code of a cell and the boots the hero holds, whether he can step there, what
 * the ground then does to him, where he leaves the screen and which pointer to show. Apart from
 * Footwear::held(), which reads the items and options, the functions work on their arguments and
 * the grid alone. A walk asks allowsStep(), which hands two codes to tryNode(); forcedAt()
 * proposes a further step that has to pass the same rule.
 */
#include "overworld/walk_grid.h"

#include <algorithm>
#include <initializer_list>

#include "items/items.h"
#include "shell/options.h"

namespace vm {

using namespace Tile;

namespace {

// A set of walk codes with a constant-time test: the map checker asks millions of times.
class CodeSet {
public:
    constexpr CodeSet(std::initializer_list<Code> codes) {
        for (Code code : codes) members_[code] = true;
    }
    constexpr bool has(Code code) const { return members_[code]; }

private:
    // Code is a one-byte enum, so 256 entries hold a place for each value and has() needs no range
    // check.
    bool members_[256] = {};
};

constexpr CodeSet kUsedFromBeside{CHEST, HELPER,   PUSH_BLOCK, KEY_BLOCK, SWITCH, TORCH, ROCK,
                                  TREE,  PEDESTAL, ICE_BLOCK,  LADDER,    SIGN2,  SHOP,  Tile::NPC,
                                  FOE,   USABLE,   ANIMAL,     CRYSTAL,   SNOW,   DIRT};
constexpr CodeSet kDryLand{FLOOR, PUSH_SPACE, SCENE, DESTINATION, TELEPORTER, DOOR, NPC_HEAD, FOE_HEAD};
constexpr CodeSet kRestricted{RESTRICTED, RESTRICTED2};
constexpr CodeSet kNeedsBoots{LILY, LAVA, ACID, CLOUD};
// METAL is left out, since it carries a boost only without magnetic boots; forcedAt() tests it on
// its own.
constexpr CodeSet kCarriesBoost{FLOOR, GLOW, WALL_ABOVE};
constexpr CodeSet kTalk{SIGN, SIGN2, SHOP, Tile::NPC, PAINTING, NPC_HEAD_SOLID, NPC_HEAD};

bool isSolid(Code code) {
    return code == WALL || code == SOLID || usedFromBelow(code) || usedFromBeside(code);
}

Dir walledSide(Code code) {
    switch (code) {
        case WALL_BELOW: return Dir::DOWN;
        case WALL_ABOVE: return Dir::UP;
        case WALL_LEFT: return Dir::LEFT;
        case WALL_RIGHT: return Dir::RIGHT;
        default: return Dir::NONE;
    }
}

bool isSideways(Dir dir) {
    return dir == Dir::LEFT || dir == Dir::RIGHT;
}

}  // namespace

bool Tile::usedFromBeside(Code code) {
    return kUsedFromBeside.has(code);
}

// The table follows the order of the enumerators, which must stay consecutive: RAPIDS_LEFT is 64 -
// 62 = 2, so LEFT. The boosters below begin with down instead of up.
Dir Tile::flowOf(Code code) {
    constexpr Dir kFlows[] = {Dir::UP, Dir::DOWN, Dir::LEFT, Dir::RIGHT};
    return code >= RAPIDS_UP && code <= RAPIDS_RIGHT ? kFlows[code - RAPIDS_UP] : Dir::NONE;
}

Dir Tile::boostOf(Code code) {
    constexpr Dir kBoosts[] = {Dir::DOWN, Dir::UP, Dir::LEFT, Dir::RIGHT};
    return code >= BOOST_DOWN && code <= BOOST_RIGHT ? kBoosts[code - BOOST_DOWN] : Dir::NONE;
}

Footwear Footwear::held() {
    return {.leafy = Items::leafyboots.quantity != 0,
            .thermal = Items::thermalboots.quantity != 0,
            .rubber = Items::rubberboots.quantity != 0,
            .winged = Items::wingedboots.quantity != 0,
            .spiked = Items::spikedboots.quantity != 0,
            .magnetic = Items::magneticboots.quantity != 0,
            .raft = Items::raft.quantity != 0,
            .throughWalls = Options::walkThroughWalls};
}

bool Footwear::suits(Code code) const {
    switch (code) {
        case LILY: return leafy;
        case LAVA: return thermal;
        case ACID: return rubber;
        case CLOUD: return winged;
        default: return true;
    }
}

void WalkGrid::put(Cell cell, Code code) {
    // One comparison covers both refusals: heads are 68 to 71 and at() gives 99 off the grid, so
    // index() is not taken of an outside cell.
    if (at(cell) < NPC_HEAD_SOLID) codes_[cell.index()] = code;
}

// Off the grid this is true, as OFF_GRID is not solid; canStand() therefore tests onGrid() itself.
bool WalkGrid::hasStandingRoom(Cell cell) const {
    return !isSolid(at(cell));
}

bool WalkGrid::canStand(Cell cell, const Footwear& feet) const {
    const Code code = at(cell);
    return cell.onGrid() && hasStandingRoom(cell) && code != NPC_HEAD_SOLID && code != FOE_HEAD_SOLID &&
           feet.suits(code) && (!isAfloat(code) || feet.raft);
}

bool WalkGrid::tryNode(Code target, Code source, Dir dir, const Footwear& feet) {
    if (feet.throughWalls) return true;
    if (isSolid(target) || target == NPC_HEAD_SOLID || target == FOE_HEAD_SOLID || !feet.suits(target)) return false;
    if (target == OFF_GRID && source == WATER) return true;
    // Water and rapids are entered only from a PIER or from other water or rapids.
    if (isAfloat(target) && !isAfloat(source) && source != PIER) return false;
    if (target == WATER && !feet.raft) return false;
    // PIER is not in kDryLand, so a raft can land there but not on plain floor.
    if (source == WATER && kDryLand.has(target)) return false;
    if (kRestricted.has(target) && !kRestricted.has(source) && source != RESTRICTED_ENTRY) return false;
    // A wall blocks both ways: from WALL_LEFT a step LEFT fails, and a step RIGHT onto WALL_LEFT
    // fails because opposite(RIGHT) is LEFT.
    return walledSide(source) != dir && walledSide(target) != opposite(dir);
}

bool WalkGrid::allowsStep(Cell from, Dir dir, const Footwear& feet) const {
    const Cell to = from + dir;
    return to.onGrid() && tryNode(at(to), at(from), dir, feet);
}

bool WalkGrid::isEdge(Cell cell, Dir dir, const Footwear& feet) const {
    const Code code = at(cell);
    // A scene's marker is floor that tells a story when trodden on, and may stand where a way leaves the screen.
    if (code == FLOOR || code == WATER || code == SCENE) return true;
    if (kNeedsBoots.has(code)) return feet.suits(code);
    // A walled cell leads out only along its wall: WALL_LEFT on the top row lets the hero leave
    // UP, but in the last column it does not let him leave RIGHT.
    return walledSide(code) != Dir::NONE && isSideways(walledSide(code)) != isSideways(dir);
}

Dir WalkGrid::exitAt(Cell cell, const Footwear& feet) const {
    constexpr int kLastColumn = Constants::gridWidth - 1;
    constexpr int kLastRow = Constants::gridHeight - 1;
    // The top-right and bottom-left corners lead out sideways only; at the other two, up and down win.
    if (cell.y == kLastRow && cell.x != 0 && isEdge(cell, Dir::DOWN, feet)) return Dir::DOWN;
    if (cell.y == 0 && cell.x != kLastColumn && isEdge(cell, Dir::UP, feet)) return Dir::UP;
    if (cell.x == kLastColumn && isEdge(cell, Dir::RIGHT, feet)) return Dir::RIGHT;
    if (cell.x == 0 && isEdge(cell, Dir::LEFT, feet)) return Dir::LEFT;
    return Dir::NONE;
}

ForcedStep WalkGrid::forcedAt(Cell cell, Dir facing, bool boosting, const Footwear& feet) const {
    const Code code = at(cell);
    if (code == ICE && !feet.spiked) return {ForcedStep::SLIDE, facing};
    if (flowOf(code) != Dir::NONE) return {ForcedStep::RAPIDS, flowOf(code)};
    if (boostOf(code) != Dir::NONE) return {ForcedStep::BOOST, boostOf(code)};
    // A boost runs on in the direction faced until a cell with another code ends it. With spiked
    // boots ICE ends it too, as it is not in the set.
    if (boosting && (kCarriesBoost.has(code) || (code == METAL && !feet.magnetic))) return {ForcedStep::BOOST, facing};
    return {};
}

PointerLook WalkGrid::pointerAt(Cell cell, const Footwear& feet) const {
    const Code code = at(cell);
    if (code == WALL || code == SOLID || !feet.suits(code) || (isAfloat(code) && !feet.raft)) {
        return PointerLook::BLOCKED;
    }
    if (kTalk.has(code)) return PointerLook::TALK;
    if (code == DOOR || code == SUPER_TELEPORTER) return PointerLook::ENTER;
    if (usedFromBeside(code) || isHead(code) || code == TELEPORTER || boostOf(code) != Dir::NONE ||
        flowOf(code) != Dir::NONE) {
        return PointerLook::USE;
    }
    // The exit is asked last, so a door or teleporter on the border shows its own look and not
    // LEAVE.
    return exitAt(cell, feet) == Dir::NONE ? PointerLook::WALK : PointerLook::LEAVE;
}

}  // namespace vm
