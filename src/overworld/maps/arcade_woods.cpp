// Under the Humming Stump in the Murmuring Woods: the root run down round the stump's lit taproot, and the hollow at
// the bottom of it where the roots have closed round a cabinet.
#include "overworld/maps/arcade_rooms.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

constexpr int kHummingStump = 77, kRootRun = 329, kRootHollow = 330;

const MapScript kTheRootRun{kRootRun, [] {
    enterArcadeRoom();
}};

const MapScript kTheRootHollow{kRootHollow, [] {
    enterArcadeRoom();
    arcadeScenes("glob1", "glob2");
    wallArcadeBossPlace();
    special(0).showFrame(arcadeBossAway() ? 2 : 1);
    initRewardChest(0, {Equips::devilssunrise, Cards::card7, Items::opal});
}};

}  // namespace

}  // namespace vm::MapData
