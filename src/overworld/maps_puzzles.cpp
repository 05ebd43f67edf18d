// The puzzle checks of a map screen.
#include <algorithm>

#include "overworld/maps.h"
#include "overworld/objects/push_block.h"

namespace vm {

std::map<int, Cell> Maps::blockCells() const {
    std::map<int, Cell> cells;
    for (const Pushblock* block : objectsOf<Pushblock>()) cells[block->plan.index] = block->cell;
    return cells;
}

void Maps::checkBlocks() {
    if (!success || !goalsCovered(grid, blockPuzzle)) return;
    std::map<int, Cell> onGoals = blockCells();
    // Blocks that stand on no goal are dropped, so a spare block's resting place is not saved with
    // the solution.
    std::erase_if(onGoals, [this](const auto& block) { return std::ranges::count(blockPuzzle, block.second) == 0; });
    blockData[layout.map] = onGoals;
    success();
}

void Maps::checkSwitches() {
    if (switchEvent) switchEvent();
}

void Maps::solveGlowTiles() {
    if (success) success();
    playSound("puzzlewin");
    puzzleData[layout.map] = true;
}

void Maps::addLight() {
    // The test is for equality, so lights beyond the last one do not call success again.
    if (++lightness == darkLevel && success) success();
    showDarkness();
}

void Maps::showDarkness() {
    // One light of four leaves an alpha of 0.75, four leave 0, and more are held at 0. A dark
    // level of 0 gives 1 and avoids the division.
    if (darkness_) darkness_->alpha = darkLevel > 0 ? std::max(0.0, 1 - 1.0 * lightness / darkLevel) : 1;
}

void Maps::centerDarkness(Point on) {
    if (darkness_) darkness_->setPosition(on.x, on.y);
}

}  // namespace vm
