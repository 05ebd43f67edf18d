// The old ferry store under the millpond island of Hope Harbor, where a chair has got out of its cabinet.
#include "overworld/maps/arcade_rooms.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

constexpr int kFerryCrate = 18;

const MapScript kFerryStore{331, [] {
    enterArcadeRoom();
    arcadeScenes("chair1", "chair2");
    wallArcadeBossPlace();
    special(0).showFrame(arcadeBossAway() ? 2 : 1);
    skinBlocks({{0, kFerryCrate}, {1, kFerryCrate}});
    initSign2(0, "note6");
    initRewardChest(0, {Cards::card49, Equips::babypenguin, {Items::cola, 7}});
}};

}  // namespace

}  // namespace vm::MapData
