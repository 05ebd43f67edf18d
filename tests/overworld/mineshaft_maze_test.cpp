// The Roundabout Mine: the chart of its rooms and how they meet across the wrap, the one screen that builds whichever
// room the hero is in, the count of rooms that the party talks about, the chest medal and the side rooms' ladders.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "fixture_world.h"
#include "harness/game_session.h"
#include "harness/maps/explorer.h"
#include "harness/maps/story.h"
#include "overworld/map_data.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/maps/mineshaft_maze.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/scenery.h"
#include "progress/medals.h"
#include "shell/debug.h"
#include "shell/flags.h"

namespace vm {
namespace {

using MapData::MazeRoom;
using MapData::mazeRoom;
using MapData::mazeRooms;

constexpr int kUp = 0, kDown = 1, kLeft = 2, kRight = 3;
constexpr int kOpen = 0, kSetBack = 3;

int wrap(int value) {
    return (value + World::kMazeSize) % World::kMazeSize;
}

// The side of the room beyond, which faces this one.
struct Beyond {
    const MazeRoom* room;
    int facing;
};

Beyond beyond(const MazeRoom& room, int side) {
    const int dx[] = {0, 0, -1, 1}, dy[] = {-1, 1, 0, 0}, opposite[] = {kDown, kUp, kRight, kLeft};
    return {mazeRoom(wrap(room.column + dx[side]), wrap(room.row + dy[side])), opposite[side]};
}

// What the chart promises: open ways meet open ways (or rubble set back, a dead end a step in), closed ones meet closed
// ones or solid rock, the wrap is crossed in only two places, and every room can be walked to from the ladders.
TEST(MineshaftMaze, EveryRoomMeetsItsNeighboursAndLeadsToTheLadders) {
    ASSERT_EQ(mazeRooms().size(), 66U);
    std::set<std::pair<int, int>> acrossTheWrap;
    for (const MazeRoom& room : mazeRooms()) {
        for (int side = 0; side < 4; ++side) {
            SCOPED_TRACE(testing::Message() << "room " << room.column << "," << room.row << " side " << side);
            const Beyond next = beyond(room, side);
            if (room.sides[side] != kOpen) {
                if (next.room && room.sides[side] != kSetBack) {
                    EXPECT_NE(next.room->sides[next.facing], kOpen);
                }
                continue;
            }
            ASSERT_NE(next.room, nullptr);
            const int facing = next.room->sides[next.facing];
            EXPECT_TRUE(facing == kOpen || facing == kSetBack);
            const bool wraps = (side == kUp && room.row == 0) || (side == kDown && room.row == 8) ||
                               (side == kLeft && room.column == 0) || (side == kRight && room.column == 8);
            if (wraps) acrossTheWrap.insert({room.column, room.row});
        }
    }
    EXPECT_EQ(acrossTheWrap, (std::set<std::pair<int, int>>{{5, 0}, {5, 8}, {0, 2}, {8, 2}}));

    std::set<const MazeRoom*> joined{mazeRoom(4, 4)};
    for (std::deque open(joined.begin(), joined.end()); !open.empty(); open.pop_front()) {
        for (int side = 0; side < 4; ++side) {
            const Beyond next = beyond(*open.front(), side);
            const bool walkable = open.front()->sides[side] == kOpen && next.room->sides[next.facing] == kOpen;
            if (walkable && joined.insert(next.room).second) open.push_back(next.room);
        }
    }
    EXPECT_EQ(joined.size(), mazeRooms().size());
}

// Walked into from the last camp, the maze gives up every chest of its rooms and its side rooms, room by room across
// the wrap, with nobody stranded in a dead end.
TEST(MineshaftMaze, FromTheCampEveryChestOfTheMineCanBeReached) {
    dev::Explorer explorer({50, {4, 6}});
    explorer.explore();
    for (int chest = 0; chest < 7; ++chest)
        EXPECT_TRUE(explorer.reached.contains({World::kMaze, "chest" + std::to_string(chest)})) << chest;
    for (int side : {208, 210}) {
        EXPECT_TRUE(explorer.puzzlesSolved.contains(side)) << side;
        for (const char* chest : {"chest0", "chest1"})
            EXPECT_TRUE(explorer.reached.contains({side, chest})) << side << chest;
    }
    for (int chest = 0; chest < 6; ++chest)
        EXPECT_TRUE(explorer.reached.contains({209, "chest" + std::to_string(chest)})) << chest;
    for (const std::string& problem : explorer.problems)
        EXPECT_EQ(problem.find("mineshaft_maze/"), std::string::npos) << problem;
}

class MazeScreen : public testing::Test {
protected:
    void TearDown() override {
        MapData::MX = MapData::MY = 4;
        MapData::mazeRoomsEntered = 0;
        Maps::chestData.erase(World::kMaze);
        Maps::sceneData.erase(World::kMaze);
    }

    const Maps& room(int column, int row, Cell hero = {10, 6}) {
        MapData::MX = column;
        MapData::MY = row;
        return dev::showScreen(session, World::kMaze, hero);
    }

    // The names of the foes, ladders and chests on the screen.
    static std::set<std::string> holdings(const Maps& screen) {
        std::set<std::string> shown;
        for (const Ref<MapObject>& object : screen.objects()) {
            if (object->active() && object->plan.kind != "npc") shown.insert(object->name);
        }
        return shown;
    }

    dev::GameSession session;
};

// The one screen shows only what its room holds, and shuts only the sides that its room shuts.
TEST_F(MazeScreen, EachRoomShowsItsOwnThingsAndShutsItsOwnSides) {
    const struct {
        int column, row;
        std::set<std::string> holds;
        std::set<Dir> open;
    } rooms[] = {
        {4, 4, {"door0", "door4", "door5"}, {Dir::UP, Dir::DOWN, Dir::LEFT, Dir::RIGHT}},
        {8, 3, {"chest0"}, {Dir::DOWN}},
        {6, 2, {"foe0", "door2"}, {Dir::DOWN, Dir::LEFT}},  // the left is rubble set back
        {8, 6, {"foe1", "door1"}, {Dir::LEFT}},
        {3, 8, {"door3"}, {Dir::UP}},
        {0, 0, {}, {Dir::UP, Dir::DOWN, Dir::LEFT, Dir::RIGHT}},  // solid rock, only reached through walls
    };
    const Cell edges[] = {{9, 0}, {9, 11}, {0, 6}, {19, 6}};
    const Dir ways[] = {Dir::UP, Dir::DOWN, Dir::LEFT, Dir::RIGHT};
    for (const auto& each : rooms) {
        SCOPED_TRACE(testing::Message() << "room " << each.column << "," << each.row);
        const Maps& screen = room(each.column, each.row);
        EXPECT_EQ(holdings(screen), each.holds);
        for (int side = 0; side < 4; ++side)
            EXPECT_EQ(screen.grid.at(edges[side]) != Tile::WALL, each.open.contains(ways[side])) << "side " << side;
    }
}

// The warp hub's door comes down on one cell of whatever room the hero was last in, and a loaded game on another:
// no room may put its clutter there.
TEST_F(MazeScreen, TheWarpDoorAndTheLoadingCellStandFreeInEveryRoom) {
    for (const MazeRoom& each : mazeRooms()) {
        const Maps& screen = room(each.column, each.row, {10, 5});
        for (Cell cell : {Cell{10, 5}, Cell{9, 6}})
            EXPECT_EQ(screen.grid.at(cell), Tile::FLOOR) << "room " << each.column << "," << each.row;
    }
}

// Rubble set back from the edge lets a hero who comes in from the next room walk up to it, and no further.
TEST_F(MazeScreen, RubbleSetBackIsADeadEndAStepIn) {
    const Maps& screen = room(6, 2, {0, 6});  // its left side is rubble set back
    EXPECT_NE(screen.grid.at({1, 6}), Tile::WALL);
    EXPECT_NE(screen.grid.at({2, 6}), Tile::WALL);
    EXPECT_EQ(screen.grid.at({3, 6}), Tile::WALL);
    EXPECT_EQ(screen.grid.at({2, 8}), Tile::WALL);
}

// A game loaded in the mine puts the hero in the room of the ladders, on the cell beside them.
TEST_F(MazeScreen, ALoadedGameStartsAgainInTheRoomOfTheLadders) {
    const Maps& screen = room(-1, -1, {3, 6});
    EXPECT_EQ(MapData::MX, 4);
    EXPECT_EQ(MapData::MY, 4);
    EXPECT_EQ(screen.heroCell(), (Cell{9, 6}));
    EXPECT_TRUE(holdings(screen).contains("door0"));
}

// The party talks at the fifth, twelfth, twenty-fifth, fortieth and fifty-fifth build since the ladder, and only then.
TEST_F(MazeScreen, ThePartyTalksAtTheCountedRooms) {
    session.setParty({1, 2, 3, 4, 5});
    const int talks[] = {5, 12, 25, 40, 55};
    for (int build = 1; build <= 55; ++build) {
        Debug::showCutscenes = Debug::showMinorCutscenes = true;
        session.enterMap(World::kMaze, 10, 6);
        for (int id = 0; id < 5; ++id) {
            EXPECT_EQ(Maps::entry(Maps::sceneData, World::kMaze, id), build >= talks[id])
                << "scene " << id << " after " << build << " rooms";
        }
    }
}

// The medal comes with the first room built after the seventh chest is opened.
TEST_F(MazeScreen, TheChestMedalWaitsForAllSevenChests) {
    Medals::tunnelVision.unlocked = false;
    for (int chest = 0; chest < 6; ++chest) Maps::chestData[World::kMaze][chest] = Maps::kDone;
    room(4, 4);
    EXPECT_FALSE(Medals::tunnelVision.unlocked);
    Maps::chestData[World::kMaze][6] = Maps::kDone;
    room(4, 4);
    EXPECT_TRUE(Medals::tunnelVision.unlocked);
    Medals::tunnelVision.unlocked = false;
}

// Every ladder up from a side room comes back into the room that it went down from, and the exit's three lead home.
TEST_F(MazeScreen, TheLaddersComeBackToTheirOwnRooms) {
    const struct {
        int map;
        int column, row;
    } sideRooms[] = {{208, 6, 2}, {209, 3, 8}, {210, 8, 6}};
    for (const auto& side : sideRooms) {
        MapData::MX = MapData::MY = 0;
        dev::showScreen(session, side.map);
        EXPECT_EQ(MapData::MX, side.column) << side.map;
        EXPECT_EQ(MapData::MY, side.row) << side.map;
        EXPECT_EQ(MapData::doorLink(0)->map, World::kMaze);
    }
    room(4, 4);
    for (int door : {0, 4, 5}) EXPECT_EQ(MapData::doorLink(door)->map, 50) << door;

    // They come up out of the camp's own shaft, facing down into it, not across the camp from it.
    const Cell cameUp = MapData::doorLink(0)->cell;
    const Maps& camp = dev::showScreen(session, 50, cameUp);
    const auto shaft =
        std::ranges::find(camp.objects(), "door0", [](const Ref<MapObject>& each) { return each->name; });
    ASSERT_NE(shaft, camp.objects().end());
    EXPECT_EQ((*shaft)->cell, cameUp + Dir::DOWN);
}

// The giga tank is fought from whichever of its four markers the hero walks up to, and once it has fallen none of them
// stands.
TEST_F(MazeScreen, TheFallenGigaTankLeavesNoneOfItsFourMarkers) {
    constexpr int kGigaTankHall = 209;
    for (int fought = 1; fought <= 4; ++fought) {
        SCOPED_TRACE(testing::Message() << "fought at foe" << fought);
        Maps::foeData.erase(kGigaTankHall);
        Flags::SUPER_TANK_DEFEATED.quantity = 0;
        const Maps& before = dev::showScreen(session, kGigaTankHall, Cell{11, 3});
        EXPECT_TRUE(holdings(before).contains("foe" + std::to_string(fought)));
        Maps::foeData[kGigaTankHall][fought] = Maps::kDone;
        Flags::SUPER_TANK_DEFEATED.quantity = 1;
        const Maps& after = dev::showScreen(session, kGigaTankHall, Cell{11, 3});
        for (int marker = 1; marker <= 4; ++marker)
            EXPECT_FALSE(holdings(after).contains("foe" + std::to_string(marker))) << marker;
        EXPECT_TRUE(holdings(after).contains("foe0")) << "the tank's guard is a fight of its own";
    }
    Flags::SUPER_TANK_DEFEATED.quantity = 0;
    Maps::foeData.erase(kGigaTankHall);
}

// The pump turns and the lift cage hangs down once their rooms' blocks are on their marks, and go on doing so when the
// hero comes back.
TEST_F(MazeScreen, TheSolvedSideRoomsKeepWhatTheirPuzzlesChanged) {
    const auto pumpTurns = [](const Maps& screen) { return screen.specials(2).front()->shownFrame() == 2; };
    const auto cageDown = [](const Maps& screen) { return screen.specials(0).front()->visible; };
    const struct {
        int map;
        std::map<int, Cell> onMarks;
        std::function<bool(const Maps&)> changed;
    } rooms[] = {{208, {{0, {5, 9}}, {1, {14, 2}}}, pumpTurns}, {210, {{0, {3, 5}}, {1, {14, 5}}}, cageDown}};
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.map);
        Maps::blockData.erase(room.map);
        EXPECT_FALSE(room.changed(dev::showScreen(session, room.map)));
        Maps::blockData[room.map] = room.onMarks;
        EXPECT_TRUE(room.changed(dev::showScreen(session, room.map)));
        Maps::blockData.erase(room.map);
    }
}

// Walked by the pointer: off the top of the maze is its bottom, off its right its left, but only where the chart leaves
// a way; and a passage closed by rubble set back can be walked into from the next room as far as the rubble.
class MazeWalk : public Walking {
protected:
    void SetUp() override { useRealScreens({World::kMaze}); }
    void TearDown() override {
        MapData::MX = MapData::MY = 4;
        MapData::mazeRoomsEntered = 0;
    }
};

TEST_F(MazeWalk, TheWrapLeadsAcrossAndTheSetBackRubbleStopsTheHero) {
    const struct {
        int column, row;
        Cell from, to;
        int toColumn, toRow;
        Cell arrival;
    } walks[] = {
        {5, 0, {9, 2}, {9, 0}, 5, 8, {9, 11}},
        {8, 2, {17, 6}, {19, 6}, 0, 2, {0, 6}},
        {5, 2, {17, 6}, {19, 6}, 6, 2, {0, 6}},
    };
    for (const auto& walk : walks) {
        SCOPED_TRACE(testing::Message() << "from room " << walk.column << "," << walk.row);
        MapData::MX = walk.column;
        MapData::MY = walk.row;
        enter(walk.from, World::kMaze);
        go(walk.to);
        EXPECT_EQ(MapData::MX, walk.toColumn);
        EXPECT_EQ(MapData::MY, walk.toRow);
        EXPECT_EQ(hero(), walk.arrival);
    }
    // Room 6,2 is closed on the left by rubble set back from the edge: two steps in, and no further.
    go({2, 6});
    EXPECT_EQ(hero(), (Cell{2, 6}));
    go({4, 6});
    EXPECT_EQ(hero(), (Cell{2, 6}));
    EXPECT_EQ(MapData::MX, 6);
}

// A game saved deep in the maze starts again, when loaded, in the room of the ladders beside them.
TEST_F(MazeWalk, AGameSavedInTheMazeLoadsInTheRoomOfTheLadders) {
    MapData::MX = MapData::MY = 2;
    enter({15, 6}, World::kMaze);
    saveAndLoad();
    EXPECT_EQ(MapData::MX, 4);
    EXPECT_EQ(MapData::MY, 4);
    EXPECT_EQ(hero(), (Cell{9, 6}));
    EXPECT_EQ(MapData::mazeRoomsEntered, 1) << "a load starts the count again";
}

}  // namespace
}  // namespace vm
