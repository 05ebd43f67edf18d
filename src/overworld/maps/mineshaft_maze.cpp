// The Roundabout Mine under the last camp: one screen that shows any of the rooms of a nine by nine maze whose edges
// wrap round, and three side rooms down its ladders, one of them the giga tank's.
#include "overworld/maps/mineshaft_maze.h"

#include <fmt/format.h>

#include "overworld/map_player.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

constexpr int kGigaTankRoom = 209;
constexpr int kChests = 7, kFoes = 6, kDoors = 6;
constexpr int kRoomProp = 15, kAmbience = 16, kMonolith = 17, kRockPile = 14;
// The builds since the ladder at which the party talks about the mine, with their scenes.
constexpr std::pair<int, std::string_view> kCountScenes[] = {
    {5, "maze1"}, {12, "maze2"}, {25, "maze3"}, {40, "maze4"}, {55, "maze5"}};

}  // namespace

// Row by row, as a miner's chart would have them: the sides up, down, left and right, the five pieces of decor, the
// three labelled clips and what else the room holds.
const std::vector<MazeRoom>& mazeRooms() {
    static const std::vector<MazeRoom> rooms{
        {1, 0, {2, 0, 1, 0}, {1, 1, 2, 2, 1}, "shovelRight"},
        {2, 0, {1, 0, 3, 2}, {2, 1, 4, 3, 2}, "buckler"},
        {3, 0, {1, 0, 1, 1}, {1, 1, 2, 4, 1}, "coffins", "", "", {.foe = 2}},
        {4, 0, {2, 0, 1, 1}, {1, 1, 1, 5, 4}},
        {5, 0, {0, 0, 1, 1}, {1, 1, 2, 2, 3}, "", "ash2"},
        {6, 0, {2, 0, 1, 0}, {1, 3, 2, 3, 1}, "bottle"},
        {7, 0, {1, 1, 0, 2}, {1, 1, 2, 1, 2}, "bigWoodLeft"},
        {1, 1, {0, 0, 1, 3}, {1, 1, 2, 3, 2}, "", "fly2"},
        {2, 1, {0, 0, 0, 0}, {2, 1, 4, 5, 4}, "woodRight"},
        {3, 1, {0, 0, 0, 0}, {1, 3, 2, 3, 2}, "bigWoodLeft2"},
        {4, 1, {0, 0, 0, 0}, {2, 2, 4, 4, 1}, "", "light"},
        {5, 1, {0, 0, 0, 0}, {1, 1, 1, 1, 2}, "", "ash"},
        {6, 1, {0, 2, 0, 0}, {3, 1, 5, 2, 3}, "spikes"},
        {7, 1, {1, 0, 0, 1}, {1, 1, 2, 3, 4}, "chain", "fly", "", {.chest = 1}},
        {0, 2, {2, 0, 0, 0}, {3, 1, 2, 3, 1}, "bucketShovel"},
        {1, 2, {0, 0, 0, 0}, {1, 2, 5, 5, 3}, "box"},
        {2, 2, {0, 0, 0, 0}, {1, 1, 1, 5, 4}, "spike", "", "", {.foe = 3}},
        {3, 2, {0, 0, 0, 2}, {1, 3, 2, 4, 1}, "barrels"},
        {4, 2, {0, 0, 2, 0}, {3, 1, 1, 2, 2}, "woodRight"},
        {5, 2, {0, 0, 0, 0}, {1, 1, 2, 3, 1}, "bigWoodRight"},
        {6, 2, {1, 0, 3, 1}, {1, 1, 1, 1, 3}, "ladderLeft", "ash", "", {.foe = 0, .doors = {2}}},
        {7, 2, {0, 0, 1, 0}, {1, 1, 4, 5, 2}},
        {8, 2, {1, 1, 0, 0}, {1, 1, 2, 2, 1}, "buckler"},
        {0, 3, {0, 1, 1, 1}, {1, 1, 1, 2, 2}, "", "", "", {.chest = 5}},
        {1, 3, {0, 0, 1, 0}, {1, 1, 2, 3, 7}, "barrelRight"},
        {2, 3, {0, 0, 0, 1}, {1, 1, 1, 2, 2}, "boxes"},
        {3, 3, {0, 0, 1, 3}, {1, 1, 2, 3, 4}, "", "", "", {.chest = 4}},
        {4, 3, {0, 0, 0, 1}, {1, 1, 3, 1, 1}, "woodLeft"},
        {5, 3, {0, 0, 1, 0}, {1, 1, 2, 5, 4}, "", "ash"},
        {6, 3, {0, 0, 0, 0}, {1, 3, 1, 2, 9}, "", "ash2", "", {.foe = 5}},
        {7, 3, {0, 0, 0, 1}, {1, 1, 4, 3, 3}, "", "ash"},
        {8, 3, {1, 0, 1, 1}, {1, 1, 5, 4, 2}, "", "", "", {.chest = 0}},
        {0, 4, {1, 1, 1, 0}, {1, 1, 3, 3, 1}, "shovelRight", "", "", {.chest = 2}},
        {1, 4, {0, 0, 0, 3}, {1, 3, 2, 3, 6}},
        {2, 4, {0, 1, 0, 0}, {2, 1, 2, 2, 3}, "", "ash"},
        {3, 4, {0, 2, 0, 0}, {1, 1, 2, 1, 5}, "barrelRight"},
        {4, 4, {0, 0, 0, 0}, {1, 1, 1, 5, 3}, "exit", "", "", {.doors = {0, 4, 5}}},
        {5, 4, {0, 1, 0, 2}, {1, 3, 3, 4, 2}, "bucket"},
        {6, 4, {0, 1, 2, 0}, {2, 1, 5, 2, 4}, "", "ash"},
        {7, 4, {0, 0, 0, 0}, {1, 2, 2, 3, 1}, "barrels"},
        {8, 4, {0, 2, 0, 1}, {1, 1, 2, 2, 3}},
        {1, 5, {0, 2, 1, 0}, {1, 1, 2, 2, 2}, "woodRight"},
        {2, 5, {1, 0, 0, 0}, {1, 3, 1, 2, 1}, "bigWoodLeft"},
        {3, 5, {2, 0, 0, 2}, {3, 1, 3, 4, 4}},
        {4, 5, {0, 0, 2, 0}, {1, 1, 2, 3, 2}},
        {5, 5, {1, 0, 0, 0}, {1, 1, 4, 1, 1}, "", "fly2"},
        {6, 5, {1, 0, 0, 0}, {1, 2, 2, 3, 11}},
        {7, 5, {0, 0, 0, 1}, {1, 1, 1, 5, 4}, "spike"},
        {1, 6, {2, 0, 2, 3}, {2, 1, 2, 4, 1}, "bucketShovel"},
        {2, 6, {0, 0, 0, 1}, {3, 1, 1, 5, 6}, "", "fly"},
        {3, 6, {0, 2, 1, 2}, {1, 1, 2, 4, 1}, "", "", "", {.chest = 3}},
        {4, 6, {0, 1, 2, 0}, {1, 1, 2, 1, 2}, "", "fly"},
        {5, 6, {0, 0, 0, 1}, {1, 1, 1, 2, 4}, "shovelRight"},
        {6, 6, {0, 0, 1, 0}, {1, 1, 5, 1, 2}},
        {7, 6, {0, 0, 0, 0}, {1, 3, 2, 3, 10}, "bigWoodRight"},
        {8, 6, {1, 1, 0, 1}, {1, 1, 4, 4, 3}, "ladderRight", "", "monolithRight", {.foe = 1, .doors = {1}}},
        {1, 7, {0, 2, 1, 0}, {1, 1, 4, 5, 2}},
        {2, 7, {0, 0, 0, 0}, {3, 3, 2, 4, 1}, "", "light", "", {.foe = 4}},
        {3, 7, {2, 0, 0, 2}, {3, 1, 2, 2, 3}, "barrelLeft"},
        {4, 7, {1, 1, 1, 0}, {1, 1, 2, 1, 2}, "", "", "monolithLeft", {.chest = 6}},
        {5, 7, {0, 0, 0, 0}, {1, 1, 2, 3, 4}, "box"},
        {6, 7, {0, 2, 0, 0}, {1, 3, 3, 5, 2}, "bucket"},
        {7, 7, {0, 1, 0, 1}, {1, 1, 2, 2, 1}, "barrelLeft"},
        {2, 8, {0, 2, 1, 1}, {1, 1, 2, 4, 2}},
        {3, 8, {0, 1, 1, 1}, {1, 1, 2, 5, 8}, "", "", "", {.doors = {3}}},
        {5, 8, {0, 0, 1, 1}, {1, 1, 3, 4, 3}, "", "ash"},
    };
    return rooms;
}

const MazeRoom* mazeRoom(int column, int row) {
    const auto& rooms = mazeRooms();
    const auto found = std::ranges::find_if(rooms, [&](const MazeRoom& room) {
        return room.column == column && room.row == row;
    });
    return found == rooms.end() ? nullptr : &*found;
}

namespace {

std::string numbered(std::string_view kind, int number) {
    return fmt::format("{}{}", kind, number);
}

void buildRoom(const MazeRoom& room) {
    const auto [up, down, left, right] = room.sides;
    setPaths(up, down, left, right);
    const auto [a, b, c, d, e] = room.decor;
    setDecor(a, b, c, d, e);
    if (!room.prop.empty()) setClutter(kRoomProp, room.prop);
    if (!room.ambience.empty()) special(kAmbience).showTag(std::string(room.ambience));
    if (!room.monolith.empty()) special(kMonolith).showTag(std::string(room.monolith));
    if (room.holds.foe >= 0) release({numbered("foe", room.holds.foe)});
    for (int door : room.holds.doors) release({numbered("door", door)});
    if (room.holds.chest >= 0) release({numbered("chest", room.holds.chest)});
}

// Each side room's ladder comes back up into the room that it goes down from.
void comeBackInto(int column, int row) {
    MX = column;
    MY = row;
}

const MapScript kMaze{World::kMaze, [] {
    setArea(MINESHAFT_MAZE);
    BGM::play(BGM::FORTRESS_THEME);
    // A game loaded in the mine starts again in the room of the ladders.
    if (MX == -1 && MY == -1) {
        MX = MY = 4;
        map->player->cell = {9, 6};
    }
    Flags::expStyle = Flags::NO_EXP;

    // Every room shares the one layout: what belongs to other rooms stays off the screen and off the grid.
    for (int foe = 0; foe < kFoes; ++foe) withhold({numbered("foe", foe)});
    for (int door = 0; door < kDoors; ++door) withhold({numbered("door", door)});
    for (int chest = 0; chest < kChests; ++chest) withhold({numbered("chest", chest)});
    if (const MazeRoom* room = mazeRoom(MX, MY)) buildRoom(*room);
    setRockPile(kRockPile);

    // The maze's chests never fall in, so every entry is an opened chest.
    int opened = 0;
    for (int chest = 0; chest < kChests; ++chest)
        opened += Maps::entry(Maps::chestData, World::kMaze, chest) == Maps::kDone;
    if (opened == kChests) Medals::unlock(Medals::tunnelVision);

    initChest(0, {Equips::shootingstar, {Items::turd, 2}, {Items::gems, 3}});
    initChest(1, {{Items::turd, 2}, Items::mint});
    initChest(2, {Items::turd, Items::nut, {Items::steel, 2}});
    initChest(3, {{Items::turd, 2}, Equips::earthswhisper, {Items::root, 2}});
    initChest(4, {Items::turnip, Items::nut, {Items::turd, 2}});
    initChest(5, {Items::grapes, {Items::turd, 3}, Items::turd});
    initChest(6, {Items::yoghurt, {Items::turd, 2}, Items::riceball});

    const DoorLink toCamp{50, {4, 6}, 4, "ladder"};
    doorLinks = {{0, toCamp},
                 {1, {210, {18, 4}, 1, "ladder"}},
                 {2, {208, {10, 6}, 1, "ladder"}},
                 {3, {kGigaTankRoom, {11, 3}, 1, "ladder"}},
                 {4, toCamp},
                 {5, toCamp}};

    ++mazeRoomsEntered;
    for (int id = 0; id < std::ssize(kCountScenes); ++id) {
        const auto [count, key] = kCountScenes[id];
        // The map checker hears of every one of them, though a build plays one at most.
        if (onTextNamed) onTextNamed(key);
        if (mazeRoomsEntered == count) initScene(key, id);
    }
}};

const MapScript kGigaTankHall{kGigaTankRoom, [] {
    setArea(MINESHAFT_MAZE);
    BGM::play(BGM::BLADE_AND_SWITCH);
    initNPC(0, NPCs::nasim);
    comeBackInto(3, 8);
    // Whichever of its markers the fight began at, the fallen tank is gone from all four.
    if (isSet(Flags::SUPER_TANK_DEFEATED)) {
        for (int part = 1; part <= 4; ++part) Game::clearBossBattle(part);
    }
    if (Options::altFoes) {
        battles[5].background = QTX3_JACK;
        battles[5].music = BGM::WINGS_2;
    }
    Flags::expStyle = Flags::NO_EXP;
    Medals::checkDungeons();
    doorLinks = {{0, {World::kMaze, {10, 5}, 1, "ladder"}}};
    initScene("maze8", 0);
    initScene("maze9", 1, Flags::SUPER_TANK_DEFEATED, 1, 2);
}};

// The two puzzle rooms differ only in who waits there, where the ladder comes back up, and what the puzzle changes.
// A solved room keeps showing what its puzzle changed.
void puzzleRoom(NPC& soldier, Cell room, int doorBack, std::function<void(bool)> showSolved, std::string_view scene) {
    setArea(MINESHAFT_MAZE);
    BGM::play(BGM::MACHINE_AMBIENCE);
    initNPC(0, soldier);
    comeBackInto(room.x, room.y);
    hideChest(0);
    hideChest(1);
    showSolved(blocksSolved());
    onSuccess([showSolved] {
        dropChest(0);
        dropChest(1);
        showSolved(true);
    });
    doorLinks = {{0, {World::kMaze, {doorBack, 5}, 1, "ladder"}}};
    initScene(scene, 0);
}

// The pump turns once both plates are weighed down.
const MapScript kPumpRoom{208, [] {
    puzzleRoom(NPCs::gust, {6, 2}, 8, [](bool solved) { special(2).showFrame(solved ? 2 : 1); }, "maze6");
}};

// The lift cage comes down once both carts are back on their marks.
const MapScript kWinchRoom{210, [] {
    puzzleRoom(NPCs::krogan, {8, 6}, 11, [](bool solved) { showSpecial(0, solved); }, "maze7");
}};

}  // namespace

}  // namespace vm::MapData
