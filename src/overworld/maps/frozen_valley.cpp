// Rimedale, the frozen valley below the Opal Gate: three rows of snowfield, lake and the palace of ice, the old
// stones that fell here before, and the water golem who has stood at its south-east ford ever since. Every screen
// keeps one bowl of popcorn on a stand, for the king who lost them.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;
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
}};

const MapScript kPalaceUndercroft{107, [] {
    enterValley();
    BGM::play(SNOWDRIFT_ON_THE_CLOUDS);
    glitchDoor(isSet(Flags::GOLEM_DEFEATED) && !Options::customEnabled());
    popcornStand(140);
    initNPC(0, NPCs::maskerA);
    initNPC(1, NPCs::maskerB);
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
