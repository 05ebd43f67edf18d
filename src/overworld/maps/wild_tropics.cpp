// The Wild Tropics: the jungle between the harbour and the market road, and the two caves under it.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

// The swipe scene is set up only while questNo is exactly 1; on a visit at any other number it is
// left out.
const MapScript kWaterfall{26, [] {
    setArea(WILD_TROPICS);
    initNPC(0, NPCs::edward);
    initPed(0, 32, Items::earthenware, false);
    Medals::unlock(Medals::wanderingOut);
    if (SaveData::questNo == 1) initScene("swipeDown", 0);
}};

const MapScript kPottery{25, [] {
    setArea(WILD_TROPICS);
    if (!isSet(Flags::DOG_GET)) withhold({"foe0"});
    // Molly stands here until RAPTURE_REACHED is set. After that she appears only if her own flag
    // is set.
    initNPC(0, NPCs::molly, !isSet(Flags::RAPTURE_REACHED) || NPCs::molly.flag);
    initNPC(1, NPCs::bessie);
    initNPC(2, NPCs::bessieB);
    initNPC(3, NPCs::bessieC);
    initScene("firstQuests", 0);
    initScenes({0}, "blockPuzzle", 1);
}};

const MapScript kOldCourt{29, [] {
    setArea(WILD_TROPICS);
    initNPC(0, NPCs::jake);
    initNPC(1, NPCs::jakeB);
    skinBlocks({{6, 11}, {3, 11}, {5, 12}, {4, 13}});
}};

const MapScript kBanyanLedge{30, [] {
    constexpr int kEnoughForASkill = 30;
    setArea(WILD_TROPICS);
    initPed(0, 33, Items::earthenware, false);
    // Either condition alone silences scene 0: tips switched off, or player2 already along.
    if (!Options::showTips || Players::player2->inParty()) disableCutscene(0);
    // One of the two heroes with 30 AP is enough; 29 and 29 do not add up.
    if (Players::player1->AP >= kEnoughForASkill || Players::player5->AP >= kEnoughForASkill) initScene("newSkills", 0);
    initScenes({0, 1, 2}, "dirt", 1);
}};

const MapScript kCrater{31, [] {
    setArea(WILD_TROPICS);
    BGM::play(BGM::RAINY_FOREST_MORNING);
    // Warp 10 is the one the Catwalk's loop skips, so of these two only beacon 1 lights up there.
    Maps::warpData[1] = Maps::warpData[10] = true;
    initNPC(0, NPCs::indy);
    initNPC(1, NPCs::watson);
    initNPC(2, NPCs::jeffC, Options::mature);
    // The two blocked cells and the withheld door belong together: both stay shut until
    // MONOLITH_MOVED is set.
    if (!isSet(Flags::MONOLITH_MOVED)) {
        blockTheseOff({{16, 7}, {17, 7}});
        withhold({"door1"});
    }
    initScene("firstMonolith", 0);
}};

void enterSandCave() {
    setArea(WILD_TROPICS, false);
    BGM::play(BGM::CAVE_AMBIENCE);
    markMinimap(2, 3);
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
}

const MapScript kDragonsBed{166, [] {
    constexpr int kRowFromArcade = 5;
    enterSandCave();
    hideChest(2);
    // All three must hold, and a hero standing in row 5 on arrival keeps the special hidden.
    showSpecial(0, !isSet(Flags::PHOENIX_DEFEATED) && isSet(Items::candle) && heroCell().y != kRowFromArcade);
    setDarkLevel(4);
    // Chest 2 is hidden above and comes back only through this callback. With a dark level of 4,
    // Maps::addLight calls it on the fourth light.
    onSuccess([] { dropChest(2); });
}};

const MapScript kBuriedHall{167, [] {
    enterSandCave();
    if (Options::altFoes) {
        // Only these three fields change; the rest of battle 1 stays as it was.
        battles[1].background = QTX3_PROTECTOR;
        battles[1].music = BGM::HEROES_MARCH;
        battles[1].altWeather = nullptr;
    }
    initNPC(0, NPCs::indyB);
    skinBlocks({{0, 19}, {1, 14}, {2, 12}, {3, 15}, {4, 17}, {5, 17}, {6, 11}});
    initSign2(0, "skull");
}};

}  // namespace

}  // namespace vm::MapData
