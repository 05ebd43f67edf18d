// The old punishment block under the fortress wall, past the dead trunk at the gate: the robot's cabinet at the back
// of the hall, and a lever that trades one set of spikes for the other.
#include "overworld/maps/arcade_rooms.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

constexpr int kBlockLever = 1303;

const MapScript kPunishmentBlock{323, [] {
    enterArcadeRoom();
    arcadeScenes("robo1", "robo2");
    wallArcadeBossPlace();
    special(0).showFrame(arcadeBossAway() ? 2 : 1);
    initNPC(1, NPCs::son);
    // Thrown, the lever lowers the east cells' spikes and the corridor's; back, it lowers the hall's two.
    initSwitch(0, kBlockLever);
    onSwitch([] {
        setSpikes(switchOn(kBlockLever), {0, 2, 4, 5});
        setSpikes(!switchOn(kBlockLever), {1, 3});
    });
    hideChest(1);
    onSuccess([] { dropChest(1); });
    initRewardChest(0, {Cards::card47, Equips::ninjagear, Items::cpu});
}};

}  // namespace

}  // namespace vm::MapData
