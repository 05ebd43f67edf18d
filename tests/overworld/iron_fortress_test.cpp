/*
 * Walks a hero through five fortress screens and checks how levers, a lock, a solved floor and the
 * party's size change their tiles, foes and doorways. The tests share the global party and the
 * switch and puzzle data in Maps, and the fixture sets a party of three before each test. A state
 * set by hand is followed by a fresh arrival, and only then are the tiles read.
 */
#include "fixture_world.h"

namespace vm {
namespace {

using namespace MapData;

constexpr int kCommandersRooms = 52, kStrongRoom = 53, kBoosterHall = 54, kLab = 56, kHall = 57;
constexpr int kCellLock = 6;

class IronFortress : public Walking {
protected:
    IronFortress() {
        useRealScreens({kCommandersRooms, kStrongRoom, kBoosterHall, kLab, kHall});
        // Lirien is held in the fortress, and the warden has joined.
        Game::party = {Players::player1, Players::player5, Players::player4};
    }

    // Enters a screen and reads whatever scene it opens with.
    void arrive(Cell cell, int map) {
        // Reading repeats until no textbox is left, so a scene of several boxes is read to its end
        // before a test looks at the screen.
        enter(cell, map);
        while (hub().textbox) readAll();
        rest();
    }

    static bool inParty(Player* hero) { return std::ranges::count(Game::party, hero) > 0; }
};

TEST_F(IronFortress, TheLabMachineWakesToBothWingLeversAndOnlyThenLetsTheHeroOntoItsDais) {
    arrive({18, 5}, kLab);
    // A lambda and not a stored value, because the four tiles must be read afresh after each
    // lever.
    const auto gangways = [] { return std::tuple(at({4, 5}), at({4, 7}), at({13, 5}), at({13, 7})); };
    const auto closed = std::tuple(Tile::WALL_RIGHT, Tile::WALL_RIGHT, Tile::WALL_LEFT, Tile::WALL_LEFT);
    const auto open = std::tuple(Tile::FLOOR, Tile::FLOOR, Tile::FLOOR, Tile::FLOOR);
    EXPECT_EQ(gangways(), closed);
    go({8, 5});
    // The same walk is made again once the gangways are open and then does turn the switch on, so
    // the two together show that the gangways decide it.
    EXPECT_FALSE(switchOn(kCellLock)) << "the dais's own lever is out of reach while the machine sleeps";

    go({16, 4});
    EXPECT_EQ(gangways(), closed) << "one lever is not enough";
    go({1, 8});
    EXPECT_EQ(gangways(), open);
    go({8, 5});
    EXPECT_TRUE(switchOn(kCellLock));
    expectToLast([&] {
        EXPECT_EQ(gangways(), open);
        EXPECT_EQ(at({16, 2}), Tile::FLOOR) << "the spikes before the cells' corridor are down";
    });

    go({1, 8});
    EXPECT_EQ(gangways(), closed) << "throwing a wing lever back puts the machine to sleep";
}

TEST_F(IronFortress, TheMasterLockFreesLirienInTheStrongRoomAndOpensTheHallsWayThere) {
    arrive({16, 10}, kStrongRoom);
    EXPECT_FALSE(inParty(Players::player2));
    EXPECT_EQ(at({10, 7}), Tile::WALL) << "the spikes before the strong room stand";

    Maps::switchData[kCellLock] = true;
    arrive({16, 10}, kStrongRoom);
    EXPECT_TRUE(inParty(Players::player2)) << "Lirien rejoins as soon as the lock is open";
    EXPECT_EQ(at({10, 7}), Tile::FLOOR);
    // The fixture's three heroes and Lirien make four, so nobody was dropped or added twice.
    EXPECT_EQ(Game::party.size(), 4u);

    arrive({9, 6}, kHall);
    EXPECT_EQ(at({16, 2}), Tile::FLOOR) << "the hall's spikes under the cells' corridor follow the same lock";
}

// A dance floor walked on a visit whose chest never finished falling still gives the chest on the next.
TEST_F(IronFortress, ADanceFloorWalkedEarlierKeepsItsLightsAndDropsItsChest) {
    arrive({10, 9}, kCommandersRooms);
    EXPECT_NE(at({1, 3}), Tile::CHEST) << "the chest waits for the floor";
    Maps::puzzleData[kCommandersRooms] = true;
    arrive({10, 9}, kCommandersRooms);
    EXPECT_EQ(at({1, 3}), Tile::CHEST);
    EXPECT_EQ(special(0).shownFrame(), 2);
}

TEST_F(IronFortress, TheTankWaitsInTheGateOnlyForAPartyOfExactlyFour) {
    for (std::size_t heroes : {3u, 4u, 5u}) {
        SCOPED_TRACE(heroes);
        Game::party = {Players::player1, Players::player5, Players::player4, Players::player2, Players::player3};
        // Keeps the front of the list: three leaves out both player2 and player3, four leaves out
        // only player3.
        Game::party.resize(heroes);
        arrive({9, 6}, kHall);
        const bool waiting = at({9, 9}) == Tile::FOE && at({10, 9}) == Tile::FOE;
        EXPECT_EQ(waiting, heroes == 4);
        // The formation is the same at all three sizes; only the foe tiles depend on the party.
        EXPECT_EQ(battle(3)->formation, "boss2");
    }
}

// The booster hall's way west into the strong room starts on the two markers of its welcome.
TEST_F(IronFortress, TheBoosterHallsWestWayLeadsIntoTheStrongRoomOverItsSceneMarkers) {
    for (const int row : {8, 9}) {
        SCOPED_TRACE(row);
        arrive({3, row}, kBoosterHall);
        go({0, row});
        while (hub().textbox) readAll();
        rest();
        // The welcome can stop the first walk short. The second is made only if the hero is still
        // in the booster hall, since otherwise it would send him across the strong room.
        if (mapNo == kBoosterHall) go({0, row});
        EXPECT_EQ(mapNo, kStrongRoom);
        // The row is kept across the doorway: leaving at 0,8 arrives at 19,8.
        EXPECT_EQ(hero(), (Cell{19, row}));
    }
}

}  // namespace
}  // namespace vm
