#pragma once

#include <optional>
#include <span>

#include "overworld/walk_grid.h"

// How blocks move. The game and the map checker share these rules.
namespace vm {

// The cells of a block, counted from its top left one. The shapes are constants: a span of one never dangles.
using BlockShape = std::span<const Cell>;

BlockShape shapeOfSkin(int skin);
bool isWoodenSkin(int skin);

struct Block {
    Cell cell;
    BlockShape shape = shapeOfSkin(1);
    bool ice = false;  // slides until it is stopped

    bool covers(Cell other) const;

    // Tells whether every cell that the block would newly cover is push space.
    bool canMove(const WalkGrid& grid, Dir dir) const;

    // Writes the block into the grid, or leaves push space where it stood.
    void putDown(WalkGrid& grid) const;
    void lift(WalkGrid& grid) const;

    // Moves the block one cell, or an ice block until it is stopped, and rewrites the grid under it.
    void push(WalkGrid& grid, Dir dir);
};

// Tells whether there are goals and a block stands on each.
bool goalsCovered(const WalkGrid& grid, std::span<const Cell> goals);

}  // namespace vm
