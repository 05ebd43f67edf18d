// The Wild Tropics: the jungle between the harbour and the market road, and the two caves under it.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;
using BGM::NYMPHIS_FAE;

const MapScript kWaterfall{26, [] {
    setArea(WILD_TROPICS);
    battleDefaults = {.background = JUNGLE, .music = NYMPHIS_FAE};
    battles[0] = {.formation = "jungle2", .icon = "BushGreen", .altIcon = "BushMud"};
    battles[1] = {.formation = "jungle3", .icon = "CreepThorny", .altIcon = "CreepGreen", .respawn = true};
    battles[2] = {.formation = "jungle4", .icon = "BoulderDirt", .altIcon = "CreepRed", .respawn = true};
    battles[3] = {.formation = "jungle1", .icon = "WormPutrid", .altIcon = "SlimeMud", .respawn = true};
    initNPC(0, NPCs::edward);
    initPed(0, 32, Items::earthenware, false);
    Medals::unlock(Medals::wanderingOut);
    if (SaveData::questNo == 1) initScene("swipeDown", 0);
}};

const MapScript kPottery{25, [] {
    setArea(WILD_TROPICS);
    if (!isSet(Flags::DOG_GET)) withhold({"foe0"});
    battleDefaults = {.background = JUNGLE};
    battles[0] = {.formation = "dog", .icon = "DogFriend", .event = Flags::DOG_BATTLE};
    battles[1] = {.formation = "jungle5", .icon = "BoulderDirt", .altIcon = "CreepRed", .music = NYMPHIS_FAE, .respawn = true};
    initNPC(0, NPCs::molly, !isSet(Flags::RAPTURE_REACHED) || NPCs::molly.flag);
    initNPC(1, NPCs::bessie);
    initNPC(2, NPCs::bessieB);
    initNPC(3, NPCs::bessieC);
    initScene("firstQuests", 0);
    initScenes({0}, "blockPuzzle", 1);
}};

const MapScript kOldCourt{29, [] {
    setArea(WILD_TROPICS);
    battleDefaults = {.background = JUNGLE, .music = NYMPHIS_FAE};
    battles[0] = {.formation = "jungle6", .icon = "IdolStone", .altWeather = &Weather::SUNNY};
    battles[1] = {.formation = "jungle7", .icon = "BushGreen", .altIcon = "BushMud", .respawn = true, .weather = &Weather::RAIN, .altWeather = &Weather::LEAVES};
    initNPC(0, NPCs::jake);
    initNPC(1, NPCs::jakeB);
    skinBlocks({{6, 11}, {3, 11}, {5, 12}, {4, 13}});
}};

const MapScript kBanyanLedge{30, [] {
    constexpr int kEnoughForASkill = 30;
    setArea(WILD_TROPICS);
    battleDefaults = {.background = JUNGLE, .music = NYMPHIS_FAE};
    battles[0] = {.formation = "jungle8", .icon = "BatBlood", .altIcon = "BatBone", .respawn = true, .altWeather = &Weather::SUNNY};
    battles[1] = {.formation = "jungle9", .icon = "CreepThorny", .altIcon = "CreepBlue", .weather = &Weather::RAIN};
    battles[2] = {.formation = "jungle11", .icon = "ChomperLeafy", .altIcon = "BearBrown", .weather = &Weather::RAIN};
    battles[3] = {.formation = "jungle10", .icon = "IdolWood", .altIcon = "BatBlood", .respawn = true, .weather = &Weather::RAIN, .altWeather = &Weather::LEAVES};
    battles[4] = {.formation = "jungle11B", .icon = "WormPutrid", .altIcon = "WormScaly", .weather = &Weather::RAIN, .altWeather = &Weather::LEAVES, .ambush = "slime"};
    initPed(0, 33, Items::earthenware, false);
    if (!Options::showTips || Players::player2->inParty()) disableCutscene(0);
    if (Players::player1->AP >= kEnoughForASkill || Players::player5->AP >= kEnoughForASkill) initScene("newSkills", 0);
    initScenes({0, 1, 2}, "dirt", 1);
}};

const MapScript kCrater{31, [] {
    setArea(WILD_TROPICS);
    BGM::play(BGM::RAINY_FOREST_MORNING);
    Maps::warpData[1] = Maps::warpData[10] = true;
    battleDefaults = {.background = JUNGLE, .music = NYMPHIS_FAE};
    battles[0] = {.formation = "jungle12", .icon = "ChomperLeafy", .altIcon = "BearBrown", .weather = &Weather::RAIN, .altWeather = &Weather::RADIATION};
    battles[1] = {.formation = "jungle13", .icon = "CreepThorny", .altIcon = "CreepRed", .respawn = true, .weather = &Weather::ENERGY, .altWeather = &Weather::RADIATION};
    battles[2] = {.formation = "jungle14", .icon = "BatBlood", .altIcon = "BatBone", .weather = &Weather::ENERGY, .altWeather = &Weather::RADIATION, .ambush = "fly"};
    initNPC(0, NPCs::indy);
    initNPC(1, NPCs::watson);
    initNPC(2, NPCs::jeffC, Options::mature);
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
    battleDefaults = {.background = DESERT_CAVE, .music = NYMPHIS_FAE};
    battles[0] = {.formation = "sandcave3", .icon = "IdolGem", .altIcon = "FishJet", .altWeather = &Weather::CURSED};
    battles[1] = {.formation = "sandcave4", .icon = "BoulderMarble", .altIcon = "IdolMetal", .altWeather = &Weather::CURSED};
    hideChest(2);
    showSpecial(0, !isSet(Flags::PHOENIX_DEFEATED) && isSet(Items::candle) && heroCell().y != kRowFromArcade);
    setDarkLevel(4);
    onSuccess([] { dropChest(2); });
}};

const MapScript kBuriedHall{167, [] {
    enterSandCave();
    battleDefaults = {.background = DESERT_CAVE, .music = NYMPHIS_FAE};
    battles[0] = {.formation = "sandcave1", .icon = "IdolGem", .altIcon = "IdolMetal", .altWeather = &Weather::SUNNY};
    battles[1] = {.formation = "sandcave2", .icon = "mimic", .event = Flags::MIMIC, .altWeather = &Weather::SUNNY};
    if (Options::altFoes) {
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
