// Under the Humming Stump in the Murmuring Woods: the root run down round the stump's lit taproot, and the hollow at
// the bottom of it where the roots have closed round a cabinet.
#include "overworld/maps/arcade_rooms.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

constexpr int kHummingStump = 77, kRootRun = 329, kRootHollow = 330;

const MapScript kTheRootRun{kRootRun, [] {
    enterArcadeRoom();
    initChest(0, {Items::flower, {Items::root, 2}});
}};

const MapScript kTheRootHollow{kRootHollow, [] {
    enterArcadeRoom();
    arcadeScenes("glob1", "glob2");
    setArcadeBoss();
    special(0).showFrame(arcadeBossAway() ? 2 : 1);
    initRewardChest(0, {Equips::devilssunrise, Cards::card7, Items::opal});
    initChest(1, {{Items::wood, 3}, Items::flower});
    initChest(2, {{Items::root, 2}, Items::topaz});
    initChest(3, {Items::turd, Items::herb, Items::root});
    initChest(4, {{Items::herb, 2}, Items::root});
}};

}  // namespace

}  // namespace vm::MapData
