#pragma once

// What the hidden arcade rooms share: how each one is entered, and the cabinet's boss that waits in twelve of them.
// Each room's own script is in arcade_<place>.cpp, and starts with `enterArcadeRoom`.

#include <optional>
#include <span>
#include <string_view>

#include "items/thing.h"
#include "overworld/cell.h"
#include "runtime/static_text.h"
#include "shell/flags.h"

namespace vm::MapData {

// How a room is entered.
struct ArcadeRoom {
    int map = 0;
    StaticText area;
    std::optional<Cell> minimapMark;  // none: the area's own mark stands; (-1, -1) marks nothing
    StaticText music;           // empty: the area's music plays on
    bool outOfBounds = true;          // finding it earns the medal for going where nobody should
    bool banterReset = true;          // the bosses may say their lines again in this visit's fight
    int expStyle = Flags::SCALE_TO_LEVEL;
};

// The boss of a room, whose battle is its layout's foe marker 0. It comes back after the hero has been to another area.
struct ArcadeBoss {
    int map = 0;
    Flag* defeated = nullptr;
    Cell wallCell;  // solid while the boss is away
};

std::span<const ArcadeRoom> arcadeRooms();
std::span<const ArcadeBoss> arcadeBosses();

// The rows of one room; null for a map that is not an arcade room, or has no boss.
const ArcadeRoom* arcadeRoom(int map);
const ArcadeBoss* arcadeBoss(int map);

// Enters the room of the screen being built: its area, minimap mark, music, medal, banter and pay.
void enterArcadeRoom();

// Stands the boss's wall in its place while it is away.
void wallArcadeBossPlace();

// The boss of this room has been beaten at least once.
bool arcadeBossBeaten();

// The boss has been beaten back into its cabinet, and stays there until the hero has been to another area.
bool arcadeBossAway();

// The room's two scenes: on meeting the boss, once it is built, and after it is first beaten or caught.
void arcadeScenes(std::string_view meeting, std::string_view beaten);

// A reward chest that falls in once the boss has been beaten.
void initRewardChest(int chest, Things contents);

}  // namespace vm::MapData
