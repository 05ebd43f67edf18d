// The river entry: the two banks of the Opal River east of the wastelands' camp, which count as the wastelands until
// the fortress's tank has fallen.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {


constexpr int kRiverWarp = 8;

void enterRiverBank() {
    setArea(RAINBOW_RIVER);
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
}

const MapScript kRiverLanding{60, [] {
    enterRiverBank();
    initNPC(0, NPCs::weeb);
    Maps::warpData[kRiverWarp] = true;
    // The robots that the boy on the landing wants broken up come out once the party has its raft.
    if (Items::raft.quantity != 1) withhold({"foe1", "foe2", "foe3", "foe4"});
    initKey(0, Items::coralkey);
    initScenes({0}, "hiddenTreasure", 0);
    initScenes({1, 2, 3, 4}, "needRaft", 1);
}};

const MapScript kRiverGlade{61, [] {
    constexpr Cell kFromArcade{7, 4};  // below the cave mouth
    enterRiverBank();
    initNPC(0, NPCs::fizz);
    for (int block = 0; block <= 2; ++block) initKey(block, Items::coralkey);
    // The light in the cave hints at the arcade room behind it, to a party that can get there.
    showSpecial(0, !isSet(Flags::PUMPKUS_DEFEATED) && isSet(Items::spikedboots) && heroCell() != kFromArcade);
}};

}  // namespace

}  // namespace vm::MapData
