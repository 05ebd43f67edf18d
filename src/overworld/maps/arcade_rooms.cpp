// The hidden arcade rooms: each is found behind a secret way out of an ordinary screen, and twelve of them keep a
// cabinet whose game has got out and stands in front of it. What they all do on entry is here, in two tables.
#include "overworld/maps/arcade_rooms.h"

#include <algorithm>

#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

// Finds the current map's row in two constant tables and applies it to the room being built. The
// first table gives the area, mark, music, medal, banter and experience style; the second gives
// the boss's defeat flag and wall cell. Room scripts call enterArcadeRoom first and the boss
// helpers after it, with the global mapNo choosing the row. The lookups return null for a map
// without a row and most helpers dereference the result directly, so a script's map must be listed
// before it uses them.
constexpr Cell kNoMark{-1, -1};

// Fields left out take the defaults in ArcadeRoom: map 323 names no music, so no track is started
// for it, and map 320 names no mark, which skips markMinimap, whereas kNoMark calls it with (-1,
// -1).
const ArcadeRoom kRooms[] = {
    {.map = 320, .area = THE_SEA, .music = BGM::CAVE_AMBIENCE},
    {.map = 321, .area = REDPINE_TOWN, .minimapMark = kNoMark, .music = BGM::EVIL_AMBIENCE},
    {.map = 322, .area = GREENWOOD_VILLAGE, .minimapMark = Cell{10, 0}, .music = BGM::CAVE_AMBIENCE},
    {.map = 323, .area = IRON_FORTRESS, .minimapMark = Cell{7, 5}},
    {.map = 324, .area = WILD_TROPICS, .minimapMark = Cell{2, 3}, .music = BGM::CAVE_AMBIENCE},
    {.map = 326, .area = THE_RAPTURE, .minimapMark = Cell{8, 7}, .music = BGM::WALKING_BONES},
    {.map = 327, .area = FROZEN_VALLEY, .minimapMark = Cell{0, 8}, .music = BGM::CAVE_AMBIENCE, .outOfBounds = false,
     .banterReset = false},
    {.map = 328, .area = UNKNOWN_LOCATION, .minimapMark = kNoMark, .music = BGM::HOUSE_THEME},
    {.map = 329, .area = MYSTIC_WOODS, .minimapMark = Cell{5, 1}, .music = BGM::TREE_AMBIENCE, .outOfBounds = false,
     .banterReset = false, .expStyle = Flags::NORMAL},
    {.map = 330, .area = MYSTIC_WOODS, .minimapMark = Cell{5, 1}, .music = BGM::TREE_AMBIENCE},
    {.map = 331, .area = HOPE_HARBOR, .minimapMark = Cell{2, 2}},
    {.map = 332, .area = GREENWOOD_VILLAGE, .minimapMark = Cell{10, 2}},
    {.map = 333, .area = RAINBOW_RIVER, .minimapMark = kNoMark},
    {.map = 335, .area = GRAND_GALLERY, .minimapMark = Cell{0, 0}, .outOfBounds = false},
    {.map = 336, .area = GRAND_GALLERY, .minimapMark = Cell{2, 0}, .outOfBounds = false, .banterReset = false,
     .expStyle = Flags::NO_EXP},
};

// Maps 327, 329 and 336 have a room row but no boss row, so their scripts must keep off
// arcadeScenes and initRewardChest, which need the flag held here.
const ArcadeBoss kBosses[] = {
    {320, &Flags::MERMAID_DEFEATED, {4, 5}},
    {321, &Flags::SNEK_DEFEATED, {9, 3}},
    {322, &Flags::TOTOM_DEFEATED, {10, 3}},
    {323, &Flags::ROBO_DEFEATED, {5, 2}},
    {324, &Flags::PHOENIX_DEFEATED, {6, 3}},
    {326, &Flags::MAW_DEFEATED, {2, 5}},
    {328, &Flags::GUEYE_DEFEATED, {11, 3}},
    {330, &Flags::GLOB_DEFEATED, {9, 4}},
    {331, &Flags::CHAIR_DEFEATED, {13, 5}},
    {332, &Flags::BOSH_DEFEATED, {9, 5}},
    {333, &Flags::PUMPKUS_DEFEATED, {11, 3}},
    {335, &Flags::TRAEGURE_DEFEATED, {16, 2}},
};

// The first matching row wins, so a map should be listed once. The pointer leads into the constant
// table and stays valid.
template <class Row>
const Row* rowOf(std::span<const Row> rows, int map) {
    const auto found = std::ranges::find(rows, map, &Row::map);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

std::span<const ArcadeRoom> arcadeRooms() {
    return kRooms;
}

std::span<const ArcadeBoss> arcadeBosses() {
    return kBosses;
}

const ArcadeRoom* arcadeRoom(int map) {
    return rowOf(arcadeRooms(), map);
}

const ArcadeBoss* arcadeBoss(int map) {
    return rowOf(arcadeBosses(), map);
}

// The area comes first, so that a room's own mark and music are laid over what the area brings.
void enterArcadeRoom() {
    const ArcadeRoom& room = *arcadeRoom(mapNo);
    setArea(room.area);
    if (room.minimapMark) markMinimap(room.minimapMark->x, room.minimapMark->y);
    if (!room.music.empty()) BGM::play(room.music);
    if (room.outOfBounds) Medals::unlock(Medals::outOfBounds);
    if (room.banterReset) Text::resetArcadeText();
    Flags::expStyle = room.expStyle;
}

void wallArcadeBossPlace() {
    // Beaten, the boss has gone back into its game until the hero has been elsewhere; its marker keeps itself away.
    if (arcadeBossAway()) blockTheseOff({arcadeBoss(mapNo)->wallCell});
}

// This reads the foe's respawn state, not the defeat flag: a boss that has come back is no longer
// away, yet arcadeBossBeaten still holds.
bool arcadeBossAway() {
    return Maps::entry(Maps::foeData, mapNo, 0) == Maps::kRespawns;
}

bool arcadeBossBeaten() {
    return isSet(*arcadeBoss(mapNo)->defeated);
}

void arcadeScenes(std::string_view meeting, std::string_view beaten) {
    initScene(meeting, 0);
    initScene(beaten, 1, *arcadeBoss(mapNo)->defeated, 1, 2);
}

// Hidden first and dropped at once if the flag is already set, so the chest is there again on
// later visits.
void initRewardChest(int chest, Things contents) {
    hideChest(chest);
    if (arcadeBossBeaten()) dropChest(chest);
    initChest(chest, std::move(contents));
}

}  // namespace vm::MapData
