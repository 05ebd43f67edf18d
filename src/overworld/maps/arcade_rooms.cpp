// The hidden arcade rooms: each is found behind a secret way out of an ordinary screen, and twelve of them keep a
// cabinet whose game has got out and stands in front of it. What they all do on entry is here, in two tables.
#include "overworld/maps/arcade_rooms.h"

#include <algorithm>

#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

constexpr Cell kNoMark{-1, -1};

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

const ArcadeBoss kBosses[] = {
    {320, "ArcadeMermaid", "mermaid", MERMAID, BGM::ARCADE, Flags::MERMAID, &Weather::RAIN, &Flags::MERMAID_DEFEATED,
     {4, 5}},
    {321, "ArcadeSnek", "snek", SNEK, BGM::ARCADE, Flags::SNEK, &Weather::FOG, &Flags::SNEK_DEFEATED, {9, 3}},
    {322, "ArcadeTotom", "totom", TOTOM, BGM::ARCADE, Flags::TOTOM, &Weather::BLOSSOM, &Flags::TOTOM_DEFEATED, {10, 3}},
    {323, "ArcadeRobo", "robo", ROBO, BGM::ARCADE, Flags::ROBO, &Weather::RADIATION, &Flags::ROBO_DEFEATED, {5, 2}},
    {324, "ArcadePhoenix", "phoenix", PHOENIX, BGM::ARCADE, Flags::PHOENIX, &Weather::SANDSTORM,
     &Flags::PHOENIX_DEFEATED, {6, 3}},
    {326, "ArcadeMaw", "maw", MAW, BGM::NO_X1B, Flags::MAW, &Weather::WINDY, &Flags::MAW_DEFEATED, {2, 5}},
    {328, "ArcadeGuoye", "guoye", GUOYE, BGM::ARCADE, Flags::GUOYE, &Weather::FOG, &Flags::GUEYE_DEFEATED, {11, 3}},
    {330, "ArcadeGlob", "glob", GLOB, BGM::ARCADE, Flags::GLOB, &Weather::ACID, &Flags::GLOB_DEFEATED, {9, 4}},
    {331, "ArcadeChair", "chair", CHAIR, BGM::ARCADE, Flags::CHAIR, &Weather::EARTHQUAKE, &Flags::CHAIR_DEFEATED,
     {13, 5}},
    {332, "ArcadeBosh", "bosh", BOSH, BGM::ARCADE, Flags::BOSH, &Weather::LEAVES, &Flags::BOSH_DEFEATED, {9, 5}},
    {333, "ArcadePumpkus", "pumpkus", PUMPKUS, BGM::ARCADE, Flags::PUMPKUS, &Weather::LAVAFLOW,
     &Flags::PUMPKUS_DEFEATED, {11, 3}},
    {335, "ArcadeTreagure", "treagure", TREAGURE, BGM::ARCADE, Flags::TREAGURE, &Weather::SACRED,
     &Flags::TRAEGURE_DEFEATED, {16, 2}},
};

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

void enterArcadeRoom() {
    const ArcadeRoom& room = *arcadeRoom(mapNo);
    setArea(room.area);
    if (room.minimapMark) markMinimap(room.minimapMark->x, room.minimapMark->y);
    if (!room.music.empty()) BGM::play(room.music);
    if (room.outOfBounds) Medals::unlock(Medals::outOfBounds);
    if (room.banterReset) Text::resetArcadeText();
    Flags::expStyle = room.expStyle;
}

void setArcadeBoss() {
    const ArcadeBoss& boss = *arcadeBoss(mapNo);
    battles[0] = {.formation = boss.formation,
                  .icon = boss.icon,
                  .background = boss.background,
                  .music = boss.music,
                  .event = boss.event,
                  .respawn = true,
                  .altWeather = boss.altWeather};
    // Beaten, the boss has gone back into its game until the hero has been elsewhere; its marker keeps itself away.
    if (arcadeBossAway()) blockTheseOff({boss.wallCell});
}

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

void initRewardChest(int chest, Things contents) {
    hideChest(chest);
    if (arcadeBossBeaten()) dropChest(chest);
    initChest(chest, std::move(contents));
}

}  // namespace vm::MapData
