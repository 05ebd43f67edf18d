// The Ice Cave: the cyclops's cave mouth, the ice cutters' frozen lake under their shaft, and the far cave that comes
// out in the wastelands.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {


// Col's gramophone on the first screen. Once thawed it plays all through the cave.
constexpr int kGramophone = 202;

void enterIceCave(int minimapColumn, int minimapRow) {
    setArea(ICE_CAVE);
    if (switchOn(kGramophone)) BGM::play(BGM::INNOCENCE);
    markMinimap(minimapColumn, minimapRow);
}

const MapScript kFrozenMouth{18, [] {
    enterIceCave(3, 5);
    initNPC(0, NPCs::arne);
    initNPC(1, NPCs::knut);
    initNPC(2, NPCs::heraldB);
    initSwitch(0, kGramophone);
    onSwitch([] {
        const bool playing = switchOn(kGramophone);
        if (playing) {
            BGM::play(BGM::INNOCENCE, true, true);
        } else {
            BGM::play(BGM::CAVE_AMBIENCE, false, true);
        }
        special(0).setMoving(playing);
        special(0).showFrame(playing ? 2 : 1);
    });
    initScenes({0, 1}, "iceControlsMobile", 0);
}};

const MapScript kCuttersLake{19, [] {
    enterIceCave(3, 4);
    // The ice cutters left a flower on every sill they passed; they are there again each time someone comes through.
    Maps::switchData[18] = Maps::switchData[107] = true;
    Medals::unlock(Medals::slipNSlide);
    initScene("dejavu", 0);
}};

const MapScript kFarCave{20, [] {
    enterIceCave(4, 3);
    initNPC(1, NPCs::wallyB);
    initScene("longCave", 0);
}};

}  // namespace

}  // namespace vm::MapData
