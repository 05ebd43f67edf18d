// The tree tops of the Murmuring Woods, from Mireth's gable in the east to the two hatches in the far west. The
// woods' floor is soured, so the way into them runs along the boughs: the stepladder waits at the western end, and
// with it the bough over her house where her lily boots were left.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

// The wind chimes over Mireth's leaf bed: while they are struck, the tree tops hum their tune.
constexpr int kChimes = 207;

void strikeChimes(bool ringing) {
    special(0).showFrame(ringing ? 2 : 1);
    special(0).setMoving(ringing);
}

const MapScript kGableLanding{70, [] {
    setArea(MYSTIC_WOODS);
    if (switchOn(kChimes)) BGM::play(BGM::FAERIE_BREEZE);
    initPed(0, 82, Items::holybottle, false);
    // The alternative foes put the waiting slimes on the bough's east end rather than its west.
    battles[Options::altFoes ? 2 : 0].ambush = "slime";
    initSwitch(0, kChimes);
    // It runs for the bottle's pedestal too, and asks for the tune again then: the same tune carries on.
    onSwitch([] {
        const bool ringing = switchOn(kChimes);
        if (ringing) {
            BGM::play(BGM::FAERIE_BREEZE, true, true);
        } else {
            BGM::play(BGM::PATH_TO_YGGDRASIL, false, true);
        }
        strikeChimes(ringing);
    });
    // Whoever comes up already carrying a stepladder needs no telling.
    if (isSet(Items::stepladder)) disableCutscene(0);
    initScene("needStepladder", 0);
    initScenes({0}, "leafyBootsGet", 1);
}};

const MapScript kRopeWalk{75, [] {
    setArea(MYSTIC_WOODS);
    BGM::play(switchOn(kChimes) ? BGM::FAERIE_BREEZE : BGM::PATH_TO_YGGDRASIL);
    initPed(0, 81, Items::holybottle, false);
    if (Options::altFoes) {
        battles[3].music = BGM::WINGS_2;
        battles[3].background = QTX1_BEHOLDER;
        battles[3].weather = battles[3].altWeather = nullptr;
    }
    skinBlocks({{0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}});
    initScene("highUp", 0);
}};

const MapScript kWitchsFork{74, [] {
    setArea(MYSTIC_WOODS);
    BGM::play(BGM::PATH_TO_YGGDRASIL);
    // Once the party has been up here, the three on the floor below by the Great Beech stop waiting for them.
    Flags::HAUNTED_WOODS.quantity = 1;
    initScene("hauntedWoods", 0);
}};

const MapScript kCharcoalCamp{73, [] {
    setArea(MYSTIC_WOODS);
    initNPC(0, NPCs::jonathanB);
    initNPC(1, NPCs::jennyB);
}};

const MapScript kTwoHatches{72, [] {
    setArea(MYSTIC_WOODS);
    BGM::play(BGM::PATH_TO_YGGDRASIL);
    initScene("crawling", 0);
    initScenes({0}, "stepladderGet", 1);
}};

}  // namespace

}  // namespace vm::MapData
