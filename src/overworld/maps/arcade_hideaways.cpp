// Arcade rooms hidden under Elmstead, the Humming Stump and the runestones of Rimedale: the hollow under Ashwood's
// bank, the cellar nobody owns, the root run and the hollow at the bottom of it, and the ice hall under the stones
// with the place beyond it that is on no chart.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

constexpr int kRunestones = 103, kIceHall = 327, kOffTheChart = 328;
constexpr int kRootRun = 329, kRootHollow = 330;

// The west ladder comes down onto the ledge and the east one into the hall; each goes back up to its own.
const MapScript kTheIceHall{kIceHall, [] {
    setArea(FROZEN_VALLEY);
    markMinimap(0, 8);
    BGM::play(BGM::CAVE_AMBIENCE);
    initScene("guoye1", 0);
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
    // The stone at the foot of the way down stays down once it has been knocked over.
    battles[0] = {.formation = "guoyefiller", .icon = "MonolithViking", .background = Backgrounds::ICE_CAVE,
                  .music = Options::altFoes ? BGM::MECHANICAL_CONDAMNATION : BGM::RETURN_OF_SNOW_QUEEN,
                  .weather = &Weather::SACRED, .altWeather = &Weather::STALACTITES};
    // The old door at the top of the way opens for whoever comes in.
    setDoors(true, {0});
    initChest(0, {Cards::card40, {Items::snowball, 4}});
    initChest(1, {{Items::snowball, 6}, Items::sapphire, {Items::gems, 2}});
    const DoorLink down{kOffTheChart, {12, 7}, 1, "none"};
    doorLinks = {{0, down}, {1, {kRunestones, {9, 5}, 4, "ladder"}}, {2, {kRunestones, {10, 5}, 4, "ladder"}}, {3, down}};
}};

const MapScript kTheRootRun{kRootRun, [] {
    setArea(MYSTIC_WOODS);
    markMinimap(5, 1);
    BGM::play(BGM::TREE_AMBIENCE);
    initChest(0, {Items::flower, {Items::root, 2}});
    doorLinks = {{0, {77, {18, 4}, 3, "ladder"}}, {1, {kRootHollow, {11, 5}, 1, "ladder"}}};
}};

}  // namespace

}  // namespace vm::MapData
