// The Sump, the wet south of the Murmuring Woods: from the old road west of Elmstead down through black water to the
// raftwright's yard, where the walking nest has sat down in the gate.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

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
}};

const MapScript kOutfall{84, [] {
    setArea(MYSTIC_WOODS);
    offerGlitchDoor(false, {7, 5});
    initPed(0, 85, Items::darkbottle, false);
    initNPC(1, NPCs::maskerC);
    initNPC(0, NPCs::tribe1);
    Medals::unlock(Medals::swamped);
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
    initScene("forestMonolith", 0);
}};

const MapScript kLilyReach{82, [] {
    setArea(MYSTIC_WOODS);
    initNPC(0, NPCs::tribe4);
    initNPC(1, NPCs::tribe3);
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
    initScene("boss3", 0);
    initScene("boss3Beat", 1, Flags::NEST_DEFEATED, 1, 2);
}};

}  // namespace

}  // namespace vm::MapData
