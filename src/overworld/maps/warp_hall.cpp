// The Catwalk, above the world: the twelve warp statues and their beacons, the seasonal travellers, the bard,
// the old watcher, and the hatch down into the mine.
#include "overworld/maps/script.h"
#include "text/set_strings.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

constexpr int kWarps = 12;
// The temple's beacon keeps its own counsel: nothing on the terrace lights it.
constexpr int kUnlitBeacon = 10;

const MapScript kCatwalk{World::kWarpHub, [] {
    SetStrings::setBardText();
    setArea(WARP_ZONE);
    BGM::play(BGM::HOUSE_THEME);
    markMinimap(-1, -1);
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
    // Two phantoms in the sparring ring, who grow with whoever steps in, and are no warm-up.
    battleDefaults = {.music = BGM::PETALS_OF_BLADE};
    battles[0] = {.formation = "qtx1test", .icon = "SketchGlaurung", .background = PAPER, .respawn = true,
                  .altFormation = {}};
    battles[1] = {.formation = "arenaTest", .icon = "CatSkeleton", .background = SUPER_WHISKETT, .respawn = true,
                  .altFormation = {}};
    initSign2(0, "sparringRing");
    initNPC(0, NPCs::bunni);
    initNPC(1, NPCs::amy);
    initNPC(2, NPCs::sally);
    initNPC(3, NPCs::jack);
    initNPC(4, NPCs::odin);
    initNPC(5, NPCs::odinB);
    // The bard's song is of the whole party; with only one or two along there is nobody to sing it to.
    initNPC(6, NPCs::bard, !Options::onePlayerMode && !Options::twoPlayerMode);
    initNPC(7, NPCs::lunar);
    for (int warp = 0; warp < kWarps; ++warp) {
        if (warp != kUnlitBeacon && Maps::entry(Maps::warpData, warp)) special(warp).showFrame(2);
    }
    doorLinks = {{0, {World::kMaze, {10, 5}, 1, "ladder"}}};
    initScene("warpZone", 0);
}};

}  // namespace

}  // namespace vm::MapData
