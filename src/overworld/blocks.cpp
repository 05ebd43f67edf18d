/*
 * Works out the cells that a block fills and moves it over the walk grid, where the block is also
 * written as tiles. A skin number selects a fixed shape, and adding the block's own cell to each
 * offset gives the cells it covers. A caller asks canMove first and then calls push, which takes
 * the block off the grid, shifts it and writes it back.
 */
#include "overworld/blocks.h"

#include <algorithm>

namespace vm {

BlockShape shapeOfSkin(int skin) {
    static constexpr Cell kSingle[] = {{0, 0}};
    static constexpr Cell kTall[] = {{0, 0}, {0, 1}}, kWide[] = {{0, 0}, {1, 0}};
    static constexpr Cell kHookRight[] = {{0, 0}, {1, 0}, {1, 1}}, kHookLeft[] = {{0, 0}, {1, 0}, {0, 1}};
    static constexpr Cell kSquare[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    static constexpr Cell kPillar[] = {{0, 0}, {0, 1}, {0, 2}}, kBeam[] = {{0, 0}, {1, 0}, {2, 0}};
    // clang-format off
    switch (skin) {
        case 11: return kTall;
        case 12: case 21: case 27: case 28: case 30: case 32: case 33: case 34: return kWide;
        case 13: return kHookRight;
        case 14: return kHookLeft;
        case 15: case 22: case 23: return kSquare;
        case 16: return kPillar;
        case 17: return kBeam;
        default: return kSingle;
    }
    // clang-format on
}

bool isWoodenSkin(int skin) {
    return skin == 10 || skin == 18 || skin == 20 || skin == 21 || skin == 26 || skin >= 31;
}

bool Block::covers(Cell other) const {
    return std::ranges::any_of(shape, [&](Cell part) { return cell + part == other; });
}

bool Block::canMove(const WalkGrid& grid, Dir dir) const {
    return std::ranges::all_of(shape, [&](Cell part) {
        // A cell that the block itself fills counts as free: a wide block at x 3 and 4 moving
        // right needs push space at x 5 alone.
        const Cell next = cell + part + dir;
        return grid.at(next) == Tile::PUSH_SPACE || covers(next);
    });
}

void Block::putDown(WalkGrid& grid) const {
    for (Cell part : shape) grid.put(cell + part, ice ? Tile::ICE_BLOCK : Tile::PUSH_BLOCK);
}

void Block::lift(WalkGrid& grid) const {
    for (Cell part : shape) grid.put(cell + part, Tile::PUSH_SPACE);
}

void Block::push(WalkGrid& grid, Dir dir) {
    // Lifting comes first because it clears the tiles at the current cell, which the loop changes.
    lift(grid);
    // The first step is taken unchecked. Ice at x 2 with push space at 3 and 4 and a wall at 5
    // stops at 4.
    do {
        cell = cell + dir;
    } while (ice && canMove(grid, dir));
    putDown(grid);
}

bool goalsCovered(const WalkGrid& grid, std::span<const Cell> goals) {
    // Without the empty test, all_of would call a puzzle with no goals solved.
    return !goals.empty() && std::ranges::all_of(goals, [&](Cell goal) {
        return grid.at(goal) == Tile::PUSH_BLOCK || grid.at(goal) == Tile::ICE_BLOCK;
    });
}

}  // namespace vm
