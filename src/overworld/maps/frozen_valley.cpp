// Rimedale, the frozen valley below the Opal Gate: three rows of snowfield, lake and the palace of ice, the old
// stones that fell here before, and the water golem who has stood at its south-east ford ever since. Every screen
// keeps one bowl of popcorn on a stand, for the king who lost them.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;
using BGM::RETURN_OF_SNOW_QUEEN;
using BGM::SNOWDRIFT_ON_THE_CLOUDS;

// The draught switch of the icicle organ in the palace: while it is on, the organ's tune fills the palace and the
// lake above it.
constexpr int kOrgan = 208;

// The golem, on the ford east out of the valley.
constexpr int kGolemMarker = 4;

void enterValley() {
    setArea(FROZEN_VALLEY);
}

void playOrganIfOn() {
    if (switchOn(kOrgan)) BGM::play(BGM::SNOW_SISTERS);
}

// Nine stands of popcorn, one a screen, by their switch ids.
void popcornStand(int id) {
    initPed(0, id, Items::popcorn, false);
}

const MapScript kFallenStone{102, [] {
    enterValley();
    popcornStand(133);
    battleDefaults = {.background = VALLEY, .music = RETURN_OF_SNOW_QUEEN};
    battles[0] = {.formation = "tundra4", .icon = "BitWater", .respawn = true, .weather = &Weather::HAIL, .altWeather = &Weather::GEYSERS};
    battles[1] = {.formation = "tundra2", .icon = "BoulderCoral", .altIcon = "BoulderDirt", .weather = &Weather::HAIL, .altWeather = &Weather::GEYSERS};
    battles[2] = {.formation = "tundra3", .icon = "FlybotBlue", .weather = &Weather::HAIL, .altWeather = &Weather::GEYSERS};
    battles[3] = {.formation = "tundra1", .icon = "WormScaly", .altIcon = "CreepIcicle", .weather = &Weather::HAIL, .altWeather = &Weather::GEYSERS};
    hideChest(3);
    skinBlocks({{0, 4}});
    onSuccess([] { dropChest(3); });
    initSign(0, "sign6");
    initScene("ruins1", 0);
}};

const MapScript kKingsCamp{105, [] {
    enterValley();
    BGM::play(SNOWDRIFT_ON_THE_CLOUDS);
    initNPC(0, NPCs::king);
    battleDefaults = {.background = VALLEY, .music = RETURN_OF_SNOW_QUEEN};
    battles[0] = {.formation = "tundra7", .icon = "BitIce", .altIcon = "BitWater", .respawn = true, .weather = &Weather::RAIN, .altWeather = &Weather::SNOW};
    battles[1] = {.formation = "tundra5", .icon = "CreepIcicle", .altIcon = "CreepGreen", .respawn = true, .weather = &Weather::RAIN, .altWeather = &Weather::SNOW};
    battles[2] = {.formation = "tundra6", .icon = "BearBrown", .altIcon = "DogFriend", .weather = &Weather::HAIL, .altWeather = &Weather::GEYSERS};
    battles[3] = {.formation = "tundra8", .icon = "WormScaly", .altIcon = "BearBrown", .respawn = true, .weather = &Weather::HAIL, .altWeather = &Weather::GEYSERS};
    hideChest(3);
    onSuccess([] { dropChest(3); });
    Medals::unlock(Medals::arcticExpedition);
    initSign2(0, "mvalley");
    initScene("campsite", 0);
}};

const MapScript kIcePalace{104, [] {
    constexpr int kPalaceWarp = 5;
    enterValley();
    playOrganIfOn();
    Maps::warpData[kPalaceWarp] = true;
    popcornStand(134);
    initNPC(0, NPCs::santa);
    initNPC(1, NPCs::stephanie);
    battleDefaults = {.background = SNOW_TEMPLE, .music = RETURN_OF_SNOW_QUEEN};
    battles[0] = {.formation = "snow2", .icon = "SlimeBigIcecream", .respawn = true, .weather = &Weather::SNOW, .altWeather = &Weather::UNDEAD};
    battles[1] = {.formation = "snow1", .icon = "SlimeIcecream", .altIcon = "DogFriend", .weather = &Weather::SNOW, .altWeather = &Weather::UNDEAD};
    hideChest(3);
    onSuccess([] { dropChest(3); });
    initSwitch(0, kOrgan);
    // The popcorn stand runs it too, so that taking the popcorn starts the organ's tune again from the top.
    onSwitch([] {
        const bool playing = switchOn(kOrgan);
        if (playing) {
            BGM::play(BGM::SNOW_SISTERS, true, true);
        } else {
            BGM::play(SNOWDRIFT_ON_THE_CLOUDS, false, true);
        }
        special(0).showFrame(playing ? 2 : 1);
        special(0).setMoving(playing);
    });
    initChest(0, {{Items::steel, 5}, Equips::wreckingrod, {Items::steel, 5}});
    initChest(1, {Items::gold, Items::kevlar, Items::cpu});
    initChest(2, {{Items::silver, 2}, {Items::snowball, 3}, {Items::silk, 3}});
    initChest(3, {Equips::hornedhelmet, {Items::fur, 6}});
    for (int chest = 4; chest <= 7; ++chest) initChest(chest, {Items::rune2});
    initScene("ruins2", 0);
}};

const MapScript kSkatersLake{101, [] {
    enterValley();
    playOrganIfOn();
    popcornStand(135);
    battleDefaults = {.background = SNOW, .music = RETURN_OF_SNOW_QUEEN};
    battles[0] = {.formation = "snow3", .icon = "BearGrolar", .altIcon = "MirrorAngel", .weather = &Weather::SNOW, .altWeather = &Weather::UNDEAD};
    battles[1] = {.formation = "snow4", .icon = "WraithIce", .respawn = true, .weather = &Weather::SNOW, .altWeather = &Weather::UNDEAD};
    battles[2] = {.formation = "snow5", .icon = "DogFriend", .altIcon = "BearGrolar", .background = VALLEY, .respawn = true, .weather = &Weather::HAIL, .altWeather = &Weather::GEYSERS};
    battles[3] = {.formation = "snow6", .icon = "mimic", .background = VALLEY, .music = BGM::SECONDARY_BATTLE, .event = Flags::MIMIC, .weather = &Weather::RAIN, .altWeather = &Weather::SNOW};
    if (Options::altFoes) {
        battles[3].music = BGM::YOULL_NEVER_GUESS;
        battles[3].background = QTX1_SLIMES;
        battles[3].weather = battles[3].altWeather = nullptr;
    }
    initSign2(0, "snowlegs");
    initScene("slippery", 0);
}};

const MapScript kChildrensPond{89, [] {
    enterValley();
    initNPC(0, NPCs::gina);
    initNPC(1, NPCs::tina);
    popcornStand(136);
    battleDefaults = {.background = VALLEY_BOSS, .music = RETURN_OF_SNOW_QUEEN};
    battles[0] = {.formation = "snow11", .icon = "DogWolf", .altIcon = "DogFriend", .respawn = true, .weather = &Weather::RAIN, .altWeather = &Weather::GEYSERS};
    battles[1] = {.formation = "snow10", .icon = "CreepBlue", .background = ICE_PIER, .weather = &Weather::RAIN, .altWeather = &Weather::GEYSERS};
    battles[2] = {.formation = "snow12", .icon = "FallenDrowned", .altIcon = "FallenLost", .weather = &Weather::HAIL, .altWeather = &Weather::GEYSERS};
    initScene("children", 0);
}};

const MapScript kRunestones{103, [] {
    // A party coming up the ladders from under the stones arrives on this row, and has seen what the eye is for.
    constexpr int kRowFromArcade = 5;
    enterValley();
    BGM::play(SNOWDRIFT_ON_THE_CLOUDS);
    popcornStand(137);
    initNPC(0, NPCs::alva);
    initNPC(1, NPCs::gray);
    battleDefaults = {.background = SNOW, .music = RETURN_OF_SNOW_QUEEN};
    battles[0] = {.formation = "snow13", .icon = "HandSkeleton", .altIcon = "HandZombie", .respawn = true, .weather = &Weather::UNDEAD, .altWeather = &Weather::THUNDERSTORM};
    battles[1] = {.formation = "snow15", .icon = "WraithIce", .respawn = true, .weather = &Weather::UNDEAD, .altWeather = &Weather::SNOW};
    battles[2] = {.formation = "snow16", .icon = "BearGrolar", .altIcon = "MonolithViking", .weather = &Weather::UNDEAD, .altWeather = &Weather::ELECTRIC};
    battles[3] = {.formation = "snow14", .icon = "BitHoly", .weather = &Weather::SNOW, .altWeather = &Weather::ELECTRIC};
    // The eye over the ladders watches for a party that could get down to what it belongs to.
    showSpecial(0, !isSet(Flags::GUEYE_DEFEATED) && isSet(Items::spikedboots) && heroCell().y != kRowFromArcade);
    initSign2(0, "djin1");
    initSign2(1, "djin1");
    initSign2(2, "djin2");
    initSign2(3, "djin2");
}};

// The glitch doors of the palace's lower rooms open once the golem has gone: one for a game in a custom mode and
// the other for one in none.
void glitchDoor(bool open) {
    showSpecial(0, open);
    if (!open) withhold({"door0"});
    doorLinks = {{0, {143, {9, 10}, 2, "glitch"}}};
}

const MapScript kCairnField{106, [] {
    enterValley();
    BGM::play(SNOWDRIFT_ON_THE_CLOUDS);
    popcornStand(138);
    glitchDoor(isSet(Flags::GOLEM_DEFEATED) && Options::customEnabled());
    initNPC(0, NPCs::anon);
    battleDefaults = {.background = SNOW, .music = RETURN_OF_SNOW_QUEEN};
    battles[0] = {.formation = "ruins4", .icon = "MammothWar", .altIcon = "MammothCamel", .respawn = true, .altWeather = &Weather::ELECTRIC};
    battles[1] = {.formation = "ruins3", .icon = "SlimeBigIcecream", .altIcon = "HydraIce", .altWeather = &Weather::ELECTRIC};
    battles[2] = {.formation = "ruins2", .icon = "MammothWooly", .altIcon = "SlimeBigIcecream", .respawn = true};
    battles[3] = {.formation = "ruins5", .icon = "DogMage", .background = SNOW_TEMPLE, .respawn = true};
    battles[4] = {.formation = "ruins1", .icon = "mimic", .background = SNOW_TEMPLE, .music = BGM::SECONDARY_BATTLE, .event = Flags::MIMIC, .altWeather = &Weather::ENERGY};
    if (Options::altFoes) {
        battles[4].music = BGM::INTO_COMBAT;
        battles[4].background = QTX4_PRAETORIAN;
        battles[4].weather = battles[4].altWeather = nullptr;
    }
    initSign2(0, "ghost1");
    initSign2(1, "ghost2");
}};

const MapScript kFishersField{100, [] {
    enterValley();
    BGM::play(SNOWDRIFT_ON_THE_CLOUDS);
    popcornStand(139);
    initNPC(0, NPCs::ika);
    battleDefaults = {.background = SNOW, .music = RETURN_OF_SNOW_QUEEN};
    battles[0] = {.formation = "snow9", .icon = "DogWolf", .altIcon = "DogMage", .respawn = true, .weather = &Weather::SNOW, .altWeather = &Weather::THUNDERSTORM};
    battles[1] = {.formation = "snow8", .icon = "MonolithViking", .weather = &Weather::SNOW, .altWeather = &Weather::ELECTRIC};
    battles[2] = {.formation = "snow7", .icon = "FallenLost", .respawn = true, .weather = &Weather::SNOW, .altWeather = &Weather::THUNDERSTORM};
    battles[3] = {.formation = "snow9B", .icon = "BatSnow", .altIcon = "DogWolf", .weather = &Weather::SNOW, .altWeather = &Weather::ELECTRIC, .ambush = "fly"};
    battles[4] = {.formation = "snow8B", .icon = "MammothWooly", .altIcon = "Defender2", .weather = &Weather::SNOW, .altWeather = &Weather::GEYSERS};
    battles[5] = {.formation = "snow8C", .icon = "BitHoly", .altIcon = "MammothWooly", .music = BGM::BLOSSOM, .weather = &Weather::SNOW, .altWeather = &Weather::GEYSERS};
}};

const MapScript kPalaceUndercroft{107, [] {
    enterValley();
    BGM::play(SNOWDRIFT_ON_THE_CLOUDS);
    glitchDoor(isSet(Flags::GOLEM_DEFEATED) && !Options::customEnabled());
    popcornStand(140);
    initNPC(0, NPCs::maskerA);
    initNPC(1, NPCs::maskerB);
    battleDefaults = {.background = SNOW_TEMPLE, .music = RETURN_OF_SNOW_QUEEN};
    battles[0] = {.formation = "ruins6", .icon = "FallenLost", .respawn = true, .weather = &Weather::LOW_GRAVITY, .altWeather = &Weather::GLITCH};
    battles[1] = {.formation = "ruins7", .icon = "FlybotBlue", .altIcon = "FlybotYellow", .weather = &Weather::LOW_GRAVITY, .altWeather = &Weather::GLITCH};
    battles[2] = {.formation = "ruins8", .icon = "MonolithViking", .weather = &Weather::LOW_GRAVITY, .altWeather = &Weather::GLITCH};
    battles[3] = {.formation = "ruins9", .icon = "Defender2", .altIcon = "Defender1", .altWeather = &Weather::GLITCH};
    initChest(0, {Items::ice, Items::spikedboots, Items::ice});
    initChest(1, {{Items::iron, 37}, {Items::steel, 15}, {Items::pipe, 13}});
    initChest(2, {Items::mushroom, {Items::cpu, 2}, Items::kevlar});
    initChest(3, {{Items::bru, 6}, {Items::beer, 6}, {Items::cola, 6}});
    for (int chest = 4; chest <= 5; ++chest) initChest(chest, {Items::rune2});
    initScene("ruins3", 0);
}};

const MapScript kGolemsFord{108, [] {
    enterValley();
    popcornStand(141);
    initNPC(0, NPCs::jekyl);
    // Died or caught, he stands at the ford no more.
    if (isSet(Flags::GOLEM_DEFEATED)) Game::clearBossBattle(kGolemMarker);
    battleDefaults = {.background = VALLEY_BOSS};
    battles[0] = {.formation = "penguins1", .icon = "BitIce", .respawn = true, .weather = &Weather::GEYSERS, .altWeather = &Weather::THUNDERSTORM};
    battles[1] = {.formation = "penguins2", .icon = "BitPoison", .weather = &Weather::GEYSERS, .altWeather = &Weather::THUNDERSTORM};
    battles[2] = {.formation = "penguins3", .icon = "BitHoly", .respawn = true, .weather = &Weather::GEYSERS, .altWeather = &Weather::THUNDERSTORM};
    battles[3] = {.formation = "penguins4", .icon = "BitWater", .music = RETURN_OF_SNOW_QUEEN, .weather = &Weather::GEYSERS, .altWeather = &Weather::THUNDERSTORM};
    battles[kGolemMarker] = {.formation = "boss4", .icon = "BossGolemWater", .music = BGM::BLADE_AND_SWITCH, .altWeather = &Weather::THUNDERSTORM};
    initChest(1, {Equips::explorersjacket, {Items::silk, 6}, {Items::satin, 2}});
    initChest(2, {Items::coralkey, Items::donut, Items::grapes});
    initChest(3, {Items::keycard, Items::topaz, Items::kevlar});
    initChest(4, {Equips::blueelephant, Items::gamechild, {Items::fur, 7}});
    for (int chest = 5; chest <= 8; ++chest) initChest(chest, {Items::geode});
    initScene("gettingWarmer", 0);
    initScene("boss4Beat", 1, Flags::GOLEM_DEFEATED, 1, 2);
}};

}  // namespace

}  // namespace vm::MapData
