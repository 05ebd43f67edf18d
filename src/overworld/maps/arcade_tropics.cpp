// The phoenix's oven, under the first sand cave of the tropics, past the turn that only a candle shows.
#include "overworld/maps/arcade_rooms.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

const MapScript kPhoenixOven{324, [] {
    enterArcadeRoom();
    arcadeScenes("phoenix1", "phoenix2");
    wallArcadeBossPlace();
    special(0).showFrame(arcadeBossAway() ? 2 : 1);
    initRewardChest(0, {Cards::card23, Equips::regalturtle, Items::chicken});
}};

}  // namespace

}  // namespace vm::MapData
