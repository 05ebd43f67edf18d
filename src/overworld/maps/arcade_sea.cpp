// The grotto under the reef of the iron ladder, at the foot of the ladder: the sea fills it twice a day, and a mermaid
// who got out of her cabinet sits on the dry shelf at the back, where the water never quite reaches.
#include "overworld/maps/arcade_rooms.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

constexpr int kIronLadder = 309;

const MapScript kMermaidGrotto{320, [] {
    enterArcadeRoom();
    arcadeScenes("mermaid1", "mermaid2");
    wallArcadeBossPlace();
    special(0).showFrame(arcadeBossAway() ? 2 : 1);
    initRewardChest(0, {Equips::deepblue, Cards::card32, Items::sushi});
}};

}  // namespace

}  // namespace vm::MapData
