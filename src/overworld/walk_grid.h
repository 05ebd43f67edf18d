#pragma once

#include <array>
#include <cstdint>

#include "overworld/cell.h"

// What stands on each cell of a map screen, and the rules of walking over it. The game and the map checker share them.
namespace vm {

namespace Tile {

enum Code : std::uint8_t {
    FLOOR = 0,
    WALL = 1,
    WALL_BELOW = 2,
    SIGN = 3,
    PUSH_SPACE = 4,
    CHEST = 5,
    METAL = 6,
    HELPER = 7,  // the healing bunny or a warp cat
    PUSH_BLOCK = 8,
    KEY_BLOCK = 9,
    LILY = 10,
    LAVA = 11,
    CLOUD = 12,
    SWITCH = 13,
    SOLID = 14,
    TORCH = 15,
    WALL_LEFT = 16,
    WALL_ABOVE = 17,
    WALL_RIGHT = 20,
    ROCK = 21,
    TREE = 22,
    PEDESTAL = 23,
    ICE_BLOCK = 25,
    LADDER = 26,
    SIGN2 = 30,
    SHOP = 31,
    NPC = 32,
    FOE = 33,
    USABLE = 34,
    ANIMAL = 35,
    SCENE = 36,
    HIDDEN_FOE = 37,
    RESTRICTED = 38,
    RESTRICTED2 = 39,
    RESTRICTED_ENTRY = 40,
    ICE = 41,
    DESTINATION = 42,
    TELEPORTER = 43,
    GLOW = 44,
    DOOR = 45,
    BOOST_DOWN = 50,
    BOOST_UP = 51,
    BOOST_LEFT = 52,
    BOOST_RIGHT = 53,
    CRYSTAL = 54,
    SNOW = 55,
    DIRT = 56,
    ACID = 57,
    SUPER_TELEPORTER = 58,
    PAINTING = 59,
    WATER = 60,
    PIER = 61,
    RAPIDS_UP = 62,
    RAPIDS_DOWN = 63,
    RAPIDS_LEFT = 64,
    RAPIDS_RIGHT = 65,
    // The cell above a figure: a click on it counts for the figure. Nothing overwrites these.
    NPC_HEAD_SOLID = 68,
    FOE_HEAD_SOLID = 69,
    NPC_HEAD = 70,
    FOE_HEAD = 71,
    OFF_GRID = 99,
};

// An object that is used from any cell beside it.
bool usedFromBeside(Code code);

// An object that is read from the cell below it.
constexpr bool usedFromBelow(Code code) {
    return code == SIGN || code == PAINTING;
}
constexpr bool isHead(Code code) {
    return code >= NPC_HEAD_SOLID && code <= FOE_HEAD;
}

// The direction in which rapids or a booster carry the hero; NONE for anything else.
Dir flowOf(Code code);
Dir boostOf(Code code);

// Water or rapids: the hero rides the raft there.
inline bool isAfloat(Code code) {
    return code == WATER || flowOf(code) != Dir::NONE;
}

}  // namespace Tile

// The key items that change where and how the hero can walk.
struct Footwear {
    bool leafy = false;
    bool thermal = false;
    bool rubber = false;
    bool winged = false;
    bool spiked = false;
    bool magnetic = false;
    bool raft = false;
    bool throughWalls = false;

    // What the party holds now.
    static Footwear held();

    // False for lily pads, lava, acid and clouds without their boots.
    bool suits(Tile::Code code) const;

    auto operator<=>(const Footwear&) const = default;
};

// The look of the pointer over a cell.
enum class PointerLook { WALK, BLOCKED, TALK, USE, LEAVE, ENTER };

// A step that the ground forces on the hero.
struct ForcedStep {
    enum Kind { NONE, SLIDE, RAPIDS, BOOST };
    Kind kind = NONE;
    Dir dir = Dir::NONE;
};

class WalkGrid {
public:
    Tile::Code at(Cell cell) const { return cell.onGrid() ? codes_[cell.index()] : Tile::OFF_GRID; }

    // Writes a code, unless the cell is off the grid or lies above a figure.
    void put(Cell cell, Tile::Code code);

    // Tells whether nothing solid stands on a cell.
    bool hasStandingRoom(Cell cell) const;

    // Whether a hero with these boots, and his raft if he has it, can stand on a cell at all.
    bool canStand(Cell cell, const Footwear& feet) const;

    // The step rule, by codes and by cell. The second refuses a step off the grid.
    static bool tryNode(Tile::Code target, Tile::Code source, Dir dir, const Footwear& feet);
    bool allowsStep(Cell from, Dir dir, const Footwear& feet) const;

    // Gives the side by which a walk to this cell leaves the screen, or NONE.
    Dir exitAt(Cell cell, const Footwear& feet) const;

    // Gives the step that a cell forces on a hero who has just come onto it; the step rule may still refuse it.
    ForcedStep forcedAt(Cell cell, Dir facing, bool boosting, const Footwear& feet) const;

    PointerLook pointerAt(Cell cell, const Footwear& feet) const;

    auto operator<=>(const WalkGrid&) const = default;

private:
    bool isEdge(Cell cell, Dir dir, const Footwear& feet) const;

    std::array<Tile::Code, Constants::gridSquares> codes_{};
};

}  // namespace vm
