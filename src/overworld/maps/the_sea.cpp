// The Outer Sea, south of Russet Pines by raft. Its currents carry the raft from screen to screen by their own rules,
// so that only one way through reaches the last islands: the island of the two shops, Archive Point with its
// switches and the door under the hill, and the beach before the Proving Ring.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

// Out at sea, where nobody lives and nothing is fought.
void openWater() {
    setArea(THE_SEA);
}

const MapScript kPineSound{300, [] {
    openWater();
    initScene("sea1", 0);
    initSign(0, "seaSign1");
}};

const MapScript kGullSkerries{302, openWater};
const MapScript kWreckShoal{304, openWater};
const MapScript kKelpNarrows{306, openWater};

const MapScript kSealRocks{303, [] {
    openWater();
    initScene("sea2", 0);
}};

const MapScript kTheNeedles{305, openWater};

// Whoever rests on the cay long enough finds what the castaway buried, as the raft pushes off.
const MapScript kCastawayCay{301, [] {
    openWater();
    hideChest(0);
    dropChestAfterRest(0);
    initSign(0, "seaSign2");
    initScenes({0, 1}, "sea6", 0);
}};

const MapScript kMaelstrom{307, [] {
    openWater();
    initScene("sea3", 0);
}};

const MapScript kLighthouseRock{308, openWater};

// The ladder goes down to the mermaid's hall under the sea.
const MapScript kIronLadder{309, [] {
    openWater();
    BGM::play(BGM::ANIMA);
    initScene("sea4", 0);
}};

// The islands' fights are for sport: nobody grows stronger from them.
void islandBattles() {
    Flags::expStyle = Flags::NO_EXP;
}

const MapScript kLastIslands{310, [] {
    constexpr int kIslandsWarp = 11;
    openWater();
    initScene("sea5", 0);
    Maps::warpData[kIslandsWarp] = true;
    islandBattles();
    initNPC(0, NPCs::hal);
    initNPC(1, NPCs::val);
    Medals::unlock(Medals::unchartedIslands);
    initShop(0, FOOD_SHOP, Items::FOOD_SHOP);
    initShop(1, ITEM_SHOP, Items::ITEM_SHOP_3);
    initSign(0, "seaSign3");
}};

const MapScript kRingBeach{311, [] {
    openWater();
    initSign(0, dungeonSign());
}};

// The gate before the iron door opens to the first switch and stays open; the other two each drop a chest.
const MapScript kArchivePoint{312, [] {
    constexpr int kGateSwitch = 1300, kBrickSwitch = 1301, kToySwitch = 1302;
    openWater();
    initScene("bunker1", 0);
    islandBattles();
    hideChest(0);
    hideChest(1);
    initSwitch(0, kGateSwitch);
    initSwitch(1, kBrickSwitch);
    initSwitch(2, kToySwitch);
    onSwitch([] {
        if (switchOn(kGateSwitch)) setDoors(true, {0});
        if (switchOn(kBrickSwitch)) dropChest(0);
        if (switchOn(kToySwitch)) dropChest(1);
    });
    initSign(0, dungeonSign());
}};

}  // namespace

}  // namespace vm::MapData
