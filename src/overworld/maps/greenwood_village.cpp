// Elmstead, Mireth's village: farms to the south, the library and the shops in the middle, her family's house and the
// bamboo to the north. The way into the woods lies through her house.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

// The barn stays shut, its doorway walled, until the farmer has had his help.
void keepBarnShut() {
    if (isSet(Flags::BARN_OPEN)) return;
    blockTheseOff({{10, 2}, {10, 3}});
    withhold({"door0", "door1"});
}

const MapScript kBarnFields{62, [] {
    setArea(GREENWOOD_VILLAGE);
    initNPC(0, NPCs::steve);
    if (Options::customEnabled()) Medals::unlock(Medals::adventureRemix);
    keepBarnShut();
    initSign(0, "sign7");
    initScene("nearGreenwood", 0);
    initScenes({0}, "farmTheft", 1);
}};

const MapScript kFarmhouse{63, [] {
    setArea(GREENWOOD_VILLAGE);
    BGM::play(BGM::BREEZE_FROM_HOME);
    initNPC(0, NPCs::pablo);
    initNPC(1, NPCs::thiefB);
    initPed(0, 12, Items::turnip, false);
    initPed(1, 13, Items::pumpkin, false);
    if (isSet(Items::redjewel)) Medals::unlock(Medals::dimDepths);
    initScenes({0, 1, 2}, "farmHouse", 0);
    initScene("basement6", 1, Items::redjewel, 1);
}};

const MapScript kLibrarySquare{64, [] {
    setArea(GREENWOOD_VILLAGE);
    initNPC(0, NPCs::hikariB);
    initNPC(1, NPCs::karenB);
    initShop(0, RARE_FOOD_SHOP, Items::RARE_FOOD_SHOP);
    initSign(0, "sign9");
    initScene("libraryIntro", 0);
}};

// Until the joiner has his planks the plot is bare timbers: its doorway is walled and its doors lead nowhere.
void keepPlotBare() {
    if (isSet(Flags::HOUSE_BUILT)) return;
    blockTheseOff({{15, 3}, {15, 5}, {15, 6}});
    withhold({"door1", "door2"});
}

const MapScript kSmithyRow{65, [] {
    constexpr int kSmithsSteel = 11;
    setArea(GREENWOOD_VILLAGE);
    initNPC(0, NPCs::randy);
    initPed(0, kSmithsSteel, Items::steel, false);
    // Once taken, the smith knows; putting the steel back does not make her forget.
    onSwitch([] {
        if (!switchOn(kSmithsSteel)) Flags::SMITH_ROBBED.quantity = 1;
    });
    keepPlotBare();
    initSign(0, "catStatue");
    initSign(1, "dontSteal");
    initScenes({0, 1, 2}, "newHouses", 0);
}};

const MapScript kCellarLane{67, [] {
    constexpr int kColumnFromArcade = 10;
    setArea(GREENWOOD_VILLAGE);
    hideChest(2);
    onSuccess([] { dropChest(2); });
    skinBlocks({{0, 3}, {1, 2}, {2, 4}});
    // The general shop sells its wares at the stall under its awning too.
    initShop(0, ITEM_SHOP, Items::ITEM_SHOP_2);
    // Something from the arcade hops by the cellar steps, for a party with a raft that has not yet beaten it.
    showSpecial(0, !isSet(Flags::BOSH_DEFEATED) && isSet(Items::raft) && heroCell().x != kColumnFromArcade);
    initScenes({0}, "houseTheft", 1);
    initScenes({1}, "sentryStatues", 0);
}};

const MapScript kMirethsHouse{68, [] {
    constexpr int kWindOrgan = 206, kMothersFlower = 18;
    setArea(GREENWOOD_VILLAGE);
    BGM::play(switchOn(kWindOrgan) ? BGM::ESTAVIUS : BGM::BREEZE_FROM_HOME);
    initNPC(0, NPCs::sarah);
    initNPC(1, NPCs::lenk);
    hideChest(2);
    initPed(0, kMothersFlower, Items::flower, false);
    initSwitch(0, kWindOrgan);
    onSwitch([] {
        const bool playing = switchOn(kWindOrgan);
        if (playing) {
            BGM::play(BGM::ESTAVIUS, true, true);
        } else {
            BGM::play(BGM::BREEZE_FROM_HOME, false, true);
        }
        special(0).setMoving(playing);
    });
    onSuccess([] { dropChest(2); });
    initScene("mirethsHouse", 0);
    initScene("mirethsHouse2", 1, Items::axe, 1);
    initScenes({0}, "mirethTheft", 2);
}};

const MapScript kAshwood{69, [] {
    setArea(GREENWOOD_VILLAGE);
    BGM::play(BGM::BREEZE_FROM_HOME);
    initNPC(0, NPCs::mioC);
    initNPC(2, NPCs::chikaC);
    initNPC(1, NPCs::misakiC);
    // With the other foes, the mimic lives somewhere hotter, with its own tune and no weather.
    if (Options::altFoes) {
        battles[2].background = Backgrounds::QTX4_RAFFLESIA;
        battles[2].music = BGM::INTO_COMBAT;
        battles[2].altWeather = nullptr;
    }
    skinBlocks({{8, 19}, {9, 12}, {10, 17}, {11, 16}, {12, 11}, {13, 15}});
    initScene("ashwood", 0);
}};

const MapScript kOrbShrine{71, [] {
    constexpr int kRowFromArcade = 1;
    constexpr int kFireOrb = 14, kEarthOrb = 15, kWaterOrb = 16, kWindOrb = 17;
    setArea(GREENWOOD_VILLAGE);
    BGM::play(BGM::BREEZE_FROM_HOME);
    initNPC(0, NPCs::izumi);
    // The slimes come out of the spring only once Minna has shown the party how to catch them.
    if (!isSet(Flags::SLIME_GET)) withhold({"foe3", "foe4", "foe5"});
    hideChest(3);
    // Something from the arcade waits by the hole, for a party in leafy boots that has not yet beaten it.
    showSpecial(0, !isSet(Flags::TOTOM_DEFEATED) && isSet(Items::leafyboots) && heroCell().y != kRowFromArcade);
    // The shrine gives up its chest when the fourth orb is set; taking one back does not take the chest.
    onSwitch([] {
        if (switchOn(kFireOrb) && switchOn(kEarthOrb) && switchOn(kWaterOrb) && switchOn(kWindOrb)) dropChest(3);
    });
    initPed(0, kFireOrb, Items::fireorb, true);
    initPed(1, kEarthOrb, Items::earthorb, true);
    initPed(2, kWaterOrb, Items::waterorb, true);
    initPed(3, kWindOrb, Items::windorb, true);
    if (!Options::titties) disableCutscene(0);
    initScene("mirethShrine", 0);
}};

const MapScript kWarpGreen{66, [] {
    constexpr int kGreenWarp = 7;
    setArea(GREENWOOD_VILLAGE);
    BGM::play(BGM::BREEZE_FROM_HOME);
    Maps::warpData[kGreenWarp] = true;
    initNPC(0, NPCs::pal);
    initNPC(1, NPCs::gal);
    initSign(0, "sign4");
    initScene("needAxe", 0);
}};

}  // namespace

}  // namespace vm::MapData
