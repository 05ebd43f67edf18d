// The Sump, the wet south of the Murmuring Woods: from the old road west of Elmstead down through black water to the
// raftwright's yard, where the walking nest has sat down in the gate.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;
using BGM::NYMPHIS_FAE;
using BGM::TERTIARY_BATTLE;

// The Outfall and Stone Hollow each hide a doorway out of the world. Neither opens while the nest holds the yard;
// after her, the custom modes decide which of the two it is.
void offerGlitchDoor(bool withCustomModes, Cell doorway) {
    const bool open = isSet(Flags::NEST_DEFEATED) && Options::customEnabled() == withCustomModes;
    showSpecial(0, open);
    if (!open) {
        setFloor({doorway});
        withhold({"door0"});
    }
    doorLinks = {{0, {145, {14, 7}, 2, "glitch"}}};
}

const MapScript kSumpEdge{85, [] {
    setArea(MYSTIC_WOODS);
    initPed(0, 80, Items::holybottle, false);
    initNPC(0, NPCs::rami);
    battleDefaults = {.background = GREEN_WOODS_BOSS, .music = NYMPHIS_FAE};
    battles[0] = {.formation = "swamp7", .icon = "SlimeMud", .altIcon = "BushGreen", .weather = &Weather::OVERGROWTH, .altWeather = &Weather::LEAVES, .ambush = "jump"};
    battles[1] = {.formation = "forest1", .icon = "BearBrown", .respawn = true, .weather = &Weather::OVERGROWTH, .altWeather = &Weather::LEAVES};
    battles[2] = {.formation = "forest2", .icon = "BushGreen", .altIcon = "ChomperSeaweed", .weather = &Weather::OVERGROWTH, .altWeather = &Weather::LEAVES};
}};

const MapScript kOutfall{84, [] {
    setArea(MYSTIC_WOODS);
    offerGlitchDoor(false, {7, 5});
    initPed(0, 85, Items::darkbottle, false);
    initNPC(1, NPCs::maskerC);
    initNPC(0, NPCs::tribe1);
    Medals::unlock(Medals::swamped);
    battleDefaults = {.background = SWAMP, .music = TERTIARY_BATTLE};
    battles[0] = {.formation = "swamp1", .icon = "DollLirien", .altIcon = "CreepThorny", .weather = &Weather::ACID, .altWeather = &Weather::AIRSTRIKES};
    battles[1] = {.formation = "swamp2", .icon = "BushRed", .altIcon = "BushDark", .weather = &Weather::ACID, .altWeather = &Weather::AIRSTRIKES};
    battles[2] = {.formation = "swamp3", .icon = "SquidPurple", .weather = &Weather::ACID, .altWeather = &Weather::AIRSTRIKES};
    initScenes({0, 1}, "sewage", 0);
}};

const MapScript kStoneHollow{83, [] {
    constexpr int kHollowWarp = 4;
    setArea(MYSTIC_WOODS);
    Maps::warpData[kHollowWarp] = true;
    offerGlitchDoor(true, {8, 3});
    initPed(0, 86, Items::darkbottle, false);
    initNPC(0, NPCs::mioB);
    initNPC(1, NPCs::misakiB);
    initNPC(2, NPCs::chikaB);
    initNPC(3, NPCs::necron);
    battleDefaults = {.background = SWAMP, .music = TERTIARY_BATTLE};
    battles[0] = {.formation = "swamp6", .icon = "SlimeBigMud", .altIcon = "SlimeBigChocolate", .respawn = true, .weather = &Weather::ENERGY, .altWeather = &Weather::AIRSTRIKES};
    battles[1] = {.formation = "swamp5", .icon = "DollWhiskett", .altIcon = "DollTovrek", .weather = &Weather::ENERGY, .altWeather = &Weather::AIRSTRIKES};
    battles[2] = {.formation = "swamp4", .icon = "MirrorHaunted", .altIcon = "FallenBeheaded", .respawn = true, .weather = &Weather::ENERGY, .altWeather = &Weather::AIRSTRIKES};
    initScene("forestMonolith", 0);
}};

const MapScript kLilyReach{82, [] {
    setArea(MYSTIC_WOODS);
    initNPC(0, NPCs::tribe4);
    initNPC(1, NPCs::tribe3);
    battleDefaults = {.background = ORANGE_WOODS, .music = TERTIARY_BATTLE};
    battles[0] = {.formation = "swamp8", .icon = "SquidPurple", .background = SWAMP, .respawn = true, .weather = &Weather::ACID, .altWeather = &Weather::FOG};
    battles[1] = {.formation = "swamp9", .icon = "MirrorWise", .altIcon = "MirrorHaunted", .weather = &Weather::ACID, .altWeather = &Weather::FOG};
    battles[2] = {.formation = "swamp11", .icon = "BearPanda", .altIcon = "BearBlack", .respawn = true};
    battles[3] = {.formation = "swamp10", .icon = "SlimeChocolate", .altIcon = "BushDark", .respawn = true};
    battles[4] = {.formation = "swamp12", .icon = "mimic", .event = Flags::MIMIC};
    if (Options::altFoes) {
        battles[4].music = BGM::WINGS_2;
        battles[4].background = QTX1_SLIMES;
    }
    initScenes({0, 1}, Options::titties ? "needLeafyBoots" : "needLeafyBootsShort", 0);
}};

const MapScript kRaftwrightYard{81, [] {
    setArea(MYSTIC_WOODS);
    // The nest's marker is gone for good once she has fallen, even in a save from before this screen kept it.
    if (isSet(Flags::NEST_DEFEATED)) Game::clearBossBattle(0);
    initNPC(0, NPCs::drifty);
    battleDefaults = {.background = GREEN_WOODS_BOSS, .music = NYMPHIS_FAE};
    battles[0] = {.formation = "boss3", .icon = "BossNestCat", .music = BGM::BLADE_AND_SWITCH, .weather = &Weather::LEAVES, .altWeather = &Weather::GEYSERS};
    battles[1] = {.formation = "boss3B", .icon = "CatWizard", .weather = &Weather::LEAVES, .altWeather = &Weather::GEYSERS};
    battles[2] = {.formation = "boss3C", .icon = "CatWarrior", .weather = &Weather::LEAVES, .altWeather = &Weather::GEYSERS};
    initScene("boss3", 0);
    initScene("boss3Beat", 1, Flags::NEST_DEFEATED, 1, 2);
}};

}  // namespace

}  // namespace vm::MapData
