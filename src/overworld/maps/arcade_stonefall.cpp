// The maw, down the ladder from the blood cave under the Stonefall: a pit whose rock has grown into a mouth, dark until
// its two torches are lit.
#include "overworld/maps/arcade_rooms.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

const MapScript kTheMaw{326, [] {
    enterArcadeRoom();
    initScene("maw1", 0);
    wallArcadeBossPlace();
    special(0).showFrame(arcadeBossAway() ? 2 : 1);
    // Two torches lift the dark, and that is all they do.
    setDarkLevel(2);
    initRewardChest(0, {Cards::card43, Equips::fatfly, {Items::spike, 4}});
    initRewardChest(2, {Equips::tooth, Items::darkmatter, Items::ruby});
    // The mouth shows itself at its lips.
    initScenes({0, 1}, "maw2", 1);
    initScene("maw3", 2, Flags::MAW_DEFEATED, 1, 2);
}};

}  // namespace

}  // namespace vm::MapData
