// The arcade rooms under Elmstead, the Humming Stump and the runestones, gone into and come out of as a player does.
#include "fixture_world.h"
#include "overworld/world_state.h"

namespace vm {
namespace {

using namespace MapData;

constexpr int kCellarLane = 67, kOrbShrine = 71, kHummingStump = 77, kRunestones = 103;
constexpr int kBankHollow = 322, kIceHall = 327, kOffTheChart = 328, kRootRun = 329, kRootHollow = 330,
              kFloodCellar = 332;

class ArcadeInland : public Walking {
protected:
    ArcadeInland() {
        useRealScreens({kCellarLane, kOrbShrine, kHummingStump, kRunestones, kBankHollow, kIceHall, kOffTheChart,
                        kRootRun, kRootHollow, kFloodCellar});
        Game::party = {Players::player1, Players::player2, Players::player3, Players::player4, Players::player5};
        // What each road screen's lure waits for.
        Items::leafyboots.quantity = 1;
        Items::raft.quantity = 1;
        Items::spikedboots.quantity = 1;
    }

    ~ArcadeInland() override {
        Items::leafyboots.quantity = 0;
        Items::raft.quantity = 0;
        Items::spikedboots.quantity = 0;
        Options::altFoes = false;
    }

    // Walks onto a cell and lets whatever it starts play out, scenes included.
    void through(Cell cell) {
        go(cell);
        while (hub().textbox) readAll();
        rest();
    }

    void arrive(Cell cell, int map) {
        enter(cell, map);
        while (hub().textbox) readAll();
        rest();
    }

    // The stump stands there whatever happens, and is lit up to lure; the others' lures come and go.
    static bool lureShown() { return mapNo == kHummingStump ? special(0).shownFrame() == 2 : special(0).visible; }
};

// Each room belongs to the place it hides in, or to none: the room off the chart marks nothing on the minimap and
// plays only its own tune, and the two ways through count as neither a find nor a fight of the arcade's.
TEST_F(ArcadeInland, EachRoomBelongsToThePlaceItHidesIn) {
    const struct {
        int map;
        Cell arrival;
        std::string_view area, music;
        Cell mark;
        bool find;
        int pay;
    } rooms[] = {
        {kBankHollow, {10, 9}, GREENWOOD_VILLAGE, BGM::CAVE_AMBIENCE, {10, 0}, true, Flags::SCALE_TO_LEVEL},
        {kFloodCellar, {4, 6}, GREENWOOD_VILLAGE, BGM::BREEZE_FROM_HOME, {10, 2}, true, Flags::SCALE_TO_LEVEL},
        {kRootRun, {7, 6}, MYSTIC_WOODS, BGM::TREE_AMBIENCE, {5, 1}, false, Flags::NORMAL},
        {kRootHollow, {16, 9}, MYSTIC_WOODS, BGM::TREE_AMBIENCE, {5, 1}, true, Flags::SCALE_TO_LEVEL},
        {kIceHall, {9, 10}, FROZEN_VALLEY, BGM::CAVE_AMBIENCE, {0, 8}, false, Flags::SCALE_TO_LEVEL},
        {kOffTheChart, {10, 9}, UNKNOWN_LOCATION, BGM::HOUSE_THEME, {-1, -1}, true, Flags::SCALE_TO_LEVEL},
    };
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.map);
        // Coming from the top of the village, whose tune the cellar carries on.
        arrive({6, 3}, kOrbShrine);
        Medals::outOfBounds.unlocked = false;
        arrive(room.arrival, room.map);
        EXPECT_EQ(MapData::area, room.area);
        EXPECT_EQ(BGM::currentTrack, room.music);
        EXPECT_EQ(Maps::minimapCoords, room.mark);
        EXPECT_EQ(Medals::outOfBounds.unlocked, room.find);
        EXPECT_EQ(Flags::expStyle, room.pay);
    }
}

// Each secret way leads down to a cell beside the room's way back, and the way back comes out beside the secret
// way again, where the lure that drew the party in stays away: it has been seen to.
TEST_F(ArcadeInland, EachSecretWayLeadsInAndComesOutBesideItself) {
    const struct {
        std::string_view what;
        int road;
        Cell start, way;
        int room;
        Cell inside, back, outside;
    } ways[] = {
        {"the hole in Ashwood's bank", kOrbShrine, {6, 3}, {5, 2}, kBankHollow, {10, 9}, {10, 8}, {5, 1}},
        {"the cellar steps", kCellarLane, {12, 5}, {11, 3}, kFloodCellar, {4, 6}, {3, 6}, {10, 4}},
        {"the hole by the stump", kHummingStump, {17, 5}, {18, 3}, kRootRun, {7, 6}, {7, 5}, {18, 4}},
        {"the west ladder", kRunestones, {8, 6}, {8, 5}, kIceHall, {3, 4}, {3, 3}, {9, 5}},
        {"the east ladder", kRunestones, {11, 6}, {11, 5}, kIceHall, {9, 10}, {9, 9}, {10, 5}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        arrive(way.start, way.road);
        EXPECT_TRUE(lureShown()) << "nothing draws the eye to the way in";
        through(way.way);
        ASSERT_EQ(mapNo, way.room);
        EXPECT_EQ(hero(), way.inside);
        EXPECT_EQ(at(way.back), Tile::DOOR);
        through(way.back);
        ASSERT_EQ(mapNo, way.road);
        EXPECT_EQ(hero(), way.outside);
        EXPECT_FALSE(lureShown()) << "the lure is back for a party that has just come out";
    }
}

// Past the horned stone the old door stands open, and the round room's stair comes back up to the top of the way;
// the root run's second hole goes down to the hollow and back.
TEST_F(ArcadeInland, ThePassagesGoOnAndComeBack) {
    Maps::foeData[kIceHall][0] = Maps::kDone;
    const struct {
        std::string_view what;
        int from;
        Cell start, way;
        int to;
        Cell inside, back, outside;
    } passages[] = {
        {"down from the ice hall", kIceHall, {9, 10}, {16, 2}, kOffTheChart, {10, 9}, {10, 10}, {16, 3}},
        {"down from the root run", kRootRun, {7, 6}, {13, 6}, kRootHollow, {16, 9}, {16, 8}, {12, 6}},
    };
    for (const auto& passage : passages) {
        SCOPED_TRACE(passage.what);
        arrive(passage.start, passage.from);
        through(passage.way);
        ASSERT_EQ(mapNo, passage.to);
        EXPECT_EQ(hero(), passage.inside);
        through(passage.back);
        ASSERT_EQ(mapNo, passage.from);
        EXPECT_EQ(hero(), passage.outside);
    }
    Maps::foeData.erase(kIceHall);
}

// The west ladder lands on the valley folk's ledge, which looks down on the hall and has no way down to it: the way
// on is reached by the east ladder only. The stone at the foot of the way stands in it until it is knocked over.
TEST_F(ArcadeInland, TheIceHallsWayOnIsReachedByTheEastLadderPastItsGuard) {
    arrive({3, 4}, kIceHall);
    through({16, 2});
    EXPECT_EQ(mapNo, kIceHall);
    EXPECT_LE(hero().y, 4) << "off the ledge";

    arrive({9, 10}, kIceHall);
    EXPECT_TRUE(gateOpen(0));
    EXPECT_EQ(at({16, 6}), Tile::FOE);
    EXPECT_EQ(at({15, 5}), Tile::WALL);
    EXPECT_EQ(at({17, 5}), Tile::WALL);
}

// With the other foes, the horned stone fights to another tune.
TEST_F(ArcadeInland, TheHornedStoneFightsToTheOptionsTune) {
    for (const bool other : {false, true}) {
        Options::altFoes = other;
        arrive({9, 10}, kIceHall);
        ASSERT_TRUE(battles.contains(0));
        EXPECT_EQ(battles.at(0).music, other ? BGM::MECHANICAL_CONDAMNATION : BGM::RETURN_OF_SNOW_QUEEN);
        EXPECT_FALSE(battles.at(0).respawn);
    }
}

// A boss beaten back into its cabinet leaves its cell walled until it comes out again; its reward chests stand in the
// room from the first win, and not before.
TEST_F(ArcadeInland, ABeatenBossLeavesItsCellWalledAndItsRewardsBehind) {
    const struct {
        int map;
        Cell arrival, bossCell;
        Flag& defeated;
        std::vector<Cell> rewards;
    } rooms[] = {
        {kBankHollow, {10, 9}, {10, 3}, Flags::TOTOM_DEFEATED, {{12, 3}}},
        {kOffTheChart, {10, 9}, {11, 3}, Flags::GUEYE_DEFEATED, {{9, 2}, {13, 2}}},
        {kRootHollow, {16, 9}, {9, 4}, Flags::GLOB_DEFEATED, {{11, 4}}},
        {kFloodCellar, {4, 6}, {9, 5}, Flags::BOSH_DEFEATED, {{7, 3}, {12, 3}}},
    };
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.map);
        Maps::chestData.erase(room.map);
        arrive(room.arrival, room.map);
        for (Cell chest : room.rewards) EXPECT_NE(at(chest), Tile::CHEST) << "a reward before the win";

        room.defeated.quantity = 1;
        Maps::foeData[room.map][0] = Maps::kRespawns;
        arrive(room.arrival, room.map);
        EXPECT_EQ(at(room.bossCell), Tile::WALL);
        for (Cell chest : room.rewards) EXPECT_EQ(at(chest), Tile::CHEST);

        room.defeated.quantity = 0;
        Maps::foeData.erase(room.map);
        Maps::chestData.erase(room.map);
    }
}

}  // namespace
}  // namespace vm
