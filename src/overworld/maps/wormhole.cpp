// The Gullet: the way through to where the stones come from, on rock the Devourer tore out of the world, and the
// mouth at its end where the last fight waits.
#include "capture/foes.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

// The world comes apart a little for the next two screens the party walks.
constexpr int kGlitchScreens = 2;

const MapScript kTornShore{140, [] {
    setArea(WORMHOLE);
    Flags::EVIL_REACHED.quantity = 1;
    markMinimap(-1, -1);
    // The rift home stays open behind them, whatever happens out here.
    setDoors(true, {0});
    Flags::GLITCHINESS.quantity = kGlitchScreens;
    initScene("space0", 0);
    initScenes({0, 1, 2, 3, 4, 5}, "space1", 1);
}};

const MapScript kDriftingRoad{141, [] {
    setArea(WORMHOLE);
    markMinimap(-1, -1);
    initScene("space2", 0);
    initScenes({0, 1}, "space3", 1);
    initScenes({2, 3}, "space4", 2);
}};

// What the party has caught decides what is left to fight: the Devourer in a box leaves only its worm, and the
// gigalith in a box leaves the Devourer alone.
StaticText finalFormation() {
    if (Foes::isCaught2("BossDevourer")) return "finalboss3";
    if (Foes::isCaught2("BossGigalith")) return "finalboss2";
    return "finalboss";
}

const MapScript kTheMouth{142, [] {
    setArea(WORMHOLE);
    BGM::play(BGM::SPACE_AMBIENCE);
    markMinimap(-1, -1);
    battles[0] = {.formation = finalFormation(), .icon = "final", .background = FINAL_BOSS, .music = BGM::FINAL_BATTLE,
                  .event = Flags::FINAL_BOSS, .altWeather = &Weather::ENERGY, .altFormation = {}};
    initScene("space6", 0);
}};

}  // namespace

}  // namespace vm::MapData
