/*
 * Puts a pushable block on the grid, answers the hero's push with a timed slide and holds the
 * block to its goal once its puzzle is solved. Position and grid change in pairs: lift takes the
 * block's cells off the grid, and restOn puts them down again at the new cell and sorts the rows.
 * A slide holds maps_.busy from the push until the block rests, and only then are the blocks
 * checked.
 */
#include "overworld/objects/push_block.h"

#include <algorithm>

#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/painter/terrain_painter.h"

namespace vm {

namespace {

constexpr int kPushTicks = 10, kIceTicks = 5;

}  // namespace

std::optional<Cell> Pushblock::solvedCell() const {
    const auto puzzle = Maps::blockData.find(mapNo());
    if (puzzle == Maps::blockData.end() || !puzzle->second.contains(plan.index)) return std::nullopt;
    return puzzle->second.at(plan.index);
}

bool Pushblock::settle() {
    picture = block().ice ? drawing("iceblock") : findMapPicture("block" + std::to_string(skin));
    if (!picture) picture = blockPicture(block().shape, isWoodenSkin(skin));

    Cell at = solvedCell().value_or(cell);
    // The entry is taken out as it is read, so a loaded position serves one settling, and it wins
    // over the goal.
    if (const auto loaded = Maps::blockDataLoad.extract(plan.index)) at = loaded.mapped();
    // A save may have been tampered with.
    const bool fits =
        at.onGrid() && std::ranges::all_of(block().shape, [&](Cell part) { return (at + part).onGrid(); });
    // Where it began is push space, unless another block has been put down there already.
    for (Cell part : block().shape) {
        const Tile::Code code = maps_.grid.at(cell + part);
        if (code != Tile::PUSH_BLOCK && code != Tile::ICE_BLOCK) maps_.grid.put(cell + part, Tile::PUSH_SPACE);
    }
    restOn(fits ? at : cell);
    return true;
}

void Pushblock::restOn(Cell at) {
    cell = at;
    standOn(cell);
    // With its last part one row below its cell, a block sorts 0.49 of a row further forward; two
    // rows give 0.98.
    depth += block().shape.back().y * kCellHeight * 0.49;
    block().putDown(maps_.grid);
    maps_.sortRows();
}

void Pushblock::moveTo(Cell to) {
    block().lift(maps_.grid);
    restOn(to);
}

void Pushblock::use() {
    const Dir dir = hero().facing;
    hero().reachOut();
    if (fixed() || !block().canMove(maps_.grid, dir)) return;
    Maps::playSound(block().ice ? "iceblock2" : isWoodenSkin(skin) ? "pushWood" : "pushBlock");
    ++maps_.busy;
    slide(dir);
}

void Pushblock::slide(Dir dir) {
    const Cell to = cell + dir;
    const int ticks = block().ice ? kIceTicks : kPushTicks;
    block().lift(maps_.grid);
    tween(x, to.footX(), ticks);
    tween(y, to.footY(), ticks).then([this, to, dir] {
        // A solved block of several cells is not fixed() and can still be pushed, but it lands
        // back on its goal.
        const std::optional<Cell> home = solvedCell();
        restOn(home && home->onGrid() ? *home : to);
        // Ice slides on from the cell it has just reached. Returning here skips the release below,
        // so one push gives up its hold on the screen once, however many cells it crosses.
        if (block().ice && block().canMove(maps_.grid, dir)) return slide(dir);
        if (block().ice) Maps::playSound("iceblock");
        --maps_.busy;
        maps_.checkBlocks();
        maps_.highlight();
    });
}

}  // namespace vm
