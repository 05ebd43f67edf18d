// The pumpkin cave behind the light over the river glade. Until the fortress's tank has fallen the river counts as
// the wastelands, and so does this cave.
#include "overworld/maps/arcade_rooms.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

const MapScript kPumpkinCave{333, [] {
    enterArcadeRoom();
    arcadeScenes("pumpkus1", "pumpkus2");
    wallArcadeBossPlace();
    special(0).showFrame(arcadeBossAway() ? 2 : 1);
    initRewardChest(0, {{Items::pumpkin, 2}, Cards::card3, {Items::pumpkin, 4}});
    initRewardChest(1, {Equips::headband, {Items::pumpkin, 5}, {Items::watermelon, 3}});
}};

}  // namespace

}  // namespace vm::MapData
