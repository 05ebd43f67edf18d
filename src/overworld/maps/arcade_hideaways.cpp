// Arcade rooms hidden under Elmstead, the Humming Stump and the runestones of Rimedale: the hollow under Ashwood's
// bank, the cellar nobody owns, the root run and the hollow at the bottom of it, and the ice hall under the stones
// with the place beyond it that is on no chart.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

constexpr int kRootRun = 329, kRootHollow = 330;

const MapScript kTheRootRun{kRootRun, [] {
    setArea(MYSTIC_WOODS);
    markMinimap(5, 1);
    BGM::play(BGM::TREE_AMBIENCE);
    initChest(0, {Items::flower, {Items::root, 2}});
    doorLinks = {{0, {77, {18, 4}, 3, "ladder"}}, {1, {kRootHollow, {11, 5}, 1, "ladder"}}};
}};

}  // namespace

}  // namespace vm::MapData
