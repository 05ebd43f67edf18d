// The Old Archive: its two chains of old games, each won game switching on the next, and the rush machines at the
// ends of the chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "progress/medals.h"
#include "shell/flags.h"

namespace vm {
namespace {

constexpr int kDoorRoom = 315, kGamesHall = 316, kRushRoom = 317;

Flag* const kWon[] = {&Flags::QTX1A_DONE, &Flags::QTX1B_DONE, &Flags::QTX2A_DONE, &Flags::QTX2B_DONE,
                      &Flags::QTX3A_DONE, &Flags::QTX3B_DONE, &Flags::QTX4A_DONE, &Flags::QTX4B_DONE};

bool shown(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(), [name](const Ref<MapObject>& each) {
        return each->name == name && each->active() && each->visible;
    });
}

// The games that can be played now, by marker.
std::vector<int> playable(const Maps& screen, int markers) {
    std::vector<int> open;
    for (int marker = 1; marker <= markers; ++marker) {
        if (shown(screen, fmt::format("foe{}", marker))) open.push_back(marker);
    }
    return open;
}

void forgetEveryGame() {
    for (Flag* won : kWon) won->quantity = 0;
    Maps::foeData.erase(kGamesHall);
    Maps::foeData.erase(kRushRoom);
}

// Each chain opens at its first game, and each game won switches on the next; a game just beaten rests, walled off,
// with its prize beside it.
TEST(DataBunker, EachGameWonSwitchesOnTheNextOfItsChain) {
    dev::GameSession session;
    forgetEveryGame();
    const Maps& fresh = dev::showScreen(session, kGamesHall, Cell{10, 5});
    EXPECT_EQ(playable(fresh, 8), (std::vector{1, 5}));
    EXPECT_EQ(fresh.grid.at({5, 4}), Tile::WALL) << "the second game waits for the first";

    Flags::QTX1A_DONE.quantity = 1;
    Maps::foeData[kGamesHall][1] = Maps::kRespawns;
    const Maps& after = dev::showScreen(session, kGamesHall, Cell{10, 5});
    EXPECT_EQ(playable(after, 8), (std::vector{2, 5}));
    EXPECT_EQ(after.grid.at({3, 4}), Tile::WALL) << "the first game rests";
    EXPECT_TRUE(shown(after, "chest1"));
    EXPECT_FALSE(shown(after, "chest2"));

    // Once it has come back, the first game can be played again beside the second.
    Maps::foeData[kGamesHall].erase(1);
    EXPECT_EQ(playable(dev::showScreen(session, kGamesHall, Cell{10, 5}), 8), (std::vector{1, 2, 5}));
}

// The last game of each chain wakes its rush machine below; the rush machines come back whenever somebody comes in
// at the top.
TEST(DataBunker, TheEndsOfTheChainsWakeTheRushMachines) {
    dev::GameSession session;
    forgetEveryGame();
    EXPECT_TRUE(playable(dev::showScreen(session, kRushRoom, Cell{9, 9}), 2).empty());
    Flags::QTX2B_DONE.quantity = 1;
    EXPECT_EQ(playable(dev::showScreen(session, kRushRoom, Cell{9, 9}), 2), (std::vector{1}));
    Flags::QTX4B_DONE.quantity = 2;  // won on the hardest setting counts as won
    EXPECT_EQ(playable(dev::showScreen(session, kRushRoom, Cell{9, 9}), 2), (std::vector{1, 2}));

    Maps::foeData[kRushRoom][2] = Maps::kRespawns;
    const Maps& beaten = dev::showScreen(session, kRushRoom, Cell{9, 9});
    EXPECT_EQ(playable(beaten, 2), (std::vector{1}));
    EXPECT_TRUE(shown(beaten, "chest3"));
    dev::showScreen(session, kDoorRoom, Cell{10, 5});
    EXPECT_EQ(playable(dev::showScreen(session, kRushRoom, Cell{9, 9}), 2), (std::vector{1, 2}));
}

// All eight games won, one of them on the hardest setting, give the medal.
TEST(DataBunker, AllEightGamesWonGiveTheMedal) {
    dev::GameSession session;
    forgetEveryGame();
    Medals::historyLessons.unlocked = false;
    for (Flag* won : kWon) won->quantity = 1;
    Flags::QTX4B_DONE.quantity = 2;
    dev::showScreen(session, kGamesHall, Cell{10, 5});
    EXPECT_TRUE(Medals::historyLessons.unlocked);
}

}  // namespace
}  // namespace vm
