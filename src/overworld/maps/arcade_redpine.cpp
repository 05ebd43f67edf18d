// The snake's hollow, behind the crack in the cliff at Russet Pines: an arcade cabinet whose game has got out.
#include "overworld/maps/arcade_rooms.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

const MapScript kSnakeHollow{321, [] {
    enterArcadeRoom();
    arcadeScenes("snek1", "snek2");
    wallArcadeBossPlace();
    special(0).showFrame(arcadeBossAway() ? 2 : 1);
    initRewardChest(0, {Cards::card26, Items::opal, Items::pizza});
    initRewardChest(1, {Items::scales, Cards::card38, Items::rune});
}};

}  // namespace

}  // namespace vm::MapData
