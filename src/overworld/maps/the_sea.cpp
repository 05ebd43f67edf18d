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
    initChest(0, {{Items::herb, 3}, Items::turd, {Items::wood, 2}});
    initChest(1, {{Items::turd, 2}, Items::moonpearl, Items::turd});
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
    initChest(0, {Items::seashell, Cards::card24, Items::seashell});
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
    initChest(0, {{Items::root, 2}, {Items::herb, 5}, Items::cloudberries});
    initChest(1, {{Items::cloudberries, 2}, {Items::herb, 3}});
}};

// The islands' fights are for sport: nobody grows stronger from them.
void islandBattles() {
    Flags::expStyle = Flags::NO_EXP;
    battleDefaults = {.background = Backgrounds::NEW_ISLANDS, .music = BGM::PETALS_OF_BLADE};
}

const MapScript kLastIslands{310, [] {
    constexpr int kIslandsWarp = 11;
    openWater();
    initScene("sea5", 0);
    Maps::warpData[kIslandsWarp] = true;
    islandBattles();
    battles[0] = {.formation = "sea2", .icon = "SquidPink", .weather = &Weather::GEYSERS, .altWeather = &Weather::WINDY};
    initNPC(0, NPCs::hal);
    initNPC(1, NPCs::val);
    Medals::unlock(Medals::unchartedIslands);
    initShop(0, FOOD_SHOP, Items::FOOD_SHOP);
    initShop(1, ITEM_SHOP, Items::ITEM_SHOP_3);
    initSign(0, "seaSign3");
    initChest(0, {{Items::dragonfruit, 3}, Items::burger, {Items::cloudberries, 2}});
    initChest(1, {{Items::energy, 6}, {Items::cola, 6}, {Items::bru, 6}});
    initChest(2, {{Items::ice, 2}});
    initChest(3, {{Items::wood, 2}, Items::cloudberries});
    initChest(4, {{Items::herb, 4}, {Items::cloudberries, 2}, Items::root});
}};

const MapScript kRingBeach{311, [] {
    openWater();
    initSign(0, dungeonSign());
    initChest(0, {{Items::ruby, 2}, {Items::silk, 3}, Items::satin});
    initChest(1, {{Items::beer, 6}, {Items::garlic, 11}, Items::orangejuice});
    initChest(2, {{Items::wood, 3}, {Items::steel, 2}});
    initChest(3, {{Items::turd, 2}});
    initChest(4, {Items::titanium, {Items::iron, 2}});
}};

// The gate before the iron door opens to the first switch and stays open; the other two each drop a chest.
const MapScript kArchivePoint{312, [] {
    constexpr int kGateSwitch = 1300, kBrickSwitch = 1301, kToySwitch = 1302;
    openWater();
    initScene("bunker1", 0);
    islandBattles();
    battles[0] = {.formation = "sea3", .icon = "ChomperLeafy", .weather = &Weather::GEYSERS,
                  .altWeather = &Weather::WINDY};
    battles[1] = {.formation = "sea1", .icon = "MonolithViking", .respawn = true, .weather = &Weather::GEYSERS,
                  .altWeather = &Weather::WINDY};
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
    initChest(0, {{Items::brick, 12}, Items::turd, {Items::brick, 3}});
    initChest(1, {Items::gamechild, {Items::spring, 3}, {Items::plastic, 6}});
    initChest(2, {{Items::buckle, 6}, Items::grail, {Items::silk, 2}});
    initChest(3, {{Items::root, 2}, Items::cloudberries, {Items::herb, 2}});
    initChest(4, {{Items::herb, 3}, Items::cloudberries});
}};

}  // namespace

}  // namespace vm::MapData
