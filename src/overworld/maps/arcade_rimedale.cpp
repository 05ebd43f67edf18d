// Under the runestones of Rimedale: the ice hall at the foot of the two ladders, and beyond its guard and its door,
// the round room that is on nobody's chart, where a cabinet's eye looks up at the sky.
#include "overworld/maps/arcade_rooms.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

constexpr int kRunestones = 103, kIceHall = 327, kOffTheChart = 328;

// The west ladder comes down onto the valley folk's ledge and the east one into the hall; each goes back up beside
// its own hole. The old doors at the top of the hall's way down, and at the foot of the round room's stair, open
// for whoever comes.
const MapScript kTheIceHall{kIceHall, [] {
    enterArcadeRoom();
    initScene("guoye1", 0);
    // With the other foes about, the horned stone fights to the fortress's march.
    if (Options::altFoes) battles[0].music = BGM::MECHANICAL_CONDAMNATION;
    setDoors(true, {0});
    const DoorLink down{kOffTheChart, {10, 9}, 1, "none"};
    doorLinks = {{0, down},
                 {1, {kRunestones, {9, 5}, 4, "ladder"}},
                 {2, {kRunestones, {10, 5}, 4, "ladder"}},
                 {3, down}};
}};

const MapScript kOffTheChartRoom{kOffTheChart, [] {
    enterArcadeRoom();
    arcadeScenes("guoye2", "guoye3");
    wallArcadeBossPlace();
    special(0).showFrame(arcadeBossAway() ? 2 : 1);
    setDoors(true, {0});
    initRewardChest(0, {Items::starfragment, Equips::amethystearings, Items::darkmatter});
    initRewardChest(1, {Items::yoghurt, Items::espresso, {Items::coffee, 7}});
}};

}  // namespace

}  // namespace vm::MapData
