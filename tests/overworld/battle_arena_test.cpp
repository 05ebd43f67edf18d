// The Proving Ring: who goes down to the sand, which gate lets him back up, and what ten bouts won leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/player.h"
#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "progress/medals.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"

namespace vm {
namespace {

constexpr int kLobby = 313, kFloor = 314, kBouts = 10;

std::vector<int> partyNumbers() {
    std::vector<int> numbers;
    for (const Player* hero : Game::party) numbers.push_back(hero->playerNo);
    return numbers;
}

bool shown(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(), [name](const Ref<MapObject>& each) {
        return each->name == name && each->active() && each->visible;
    });
}

const MapObject& object(const Maps& screen, std::string_view name) {
    const auto found = std::ranges::find(screen.objects(), name, [](const Ref<MapObject>& each) { return each->name; });
    return **found;
}

// The gate column of hero N, in the lobby's north wall and the floor's south wall alike.
int gate(int hero) {
    return 3 * hero + 1;
}

void winEveryBout() {
    for (int marker = 0; marker < kBouts; ++marker) Maps::foeData[kFloor][marker] = Maps::kRespawns;
}

void resetArena() {
    Maps::foeData.erase(kFloor);
    for (Flag* done : {&Flags::P1_ARENA_DONE, &Flags::P2_ARENA_DONE, &Flags::P3_ARENA_DONE, &Flags::P4_ARENA_DONE,
                       &Flags::P5_ARENA_DONE, &Flags::P1_ARENA_EPIC, &Flags::P2_ARENA_EPIC, &Flags::P3_ARENA_EPIC,
                       &Flags::P4_ARENA_EPIC, &Flags::P5_ARENA_EPIC, &Flags::ALL_ARENA_DONE}) {
        done->quantity = 0;
    }
}

// The gate a company of five goes down by picks its champion; only his gate leads back, and up in the lobby the
// others fall in behind him.
TEST(BattleArena, TheGateChoosesTheChampionAndOnlyHisLeadsBackUp) {
    dev::GameSession session;
    const struct {
        int hero;
        std::vector<int> rejoined;
    } cases[] = {{1, {1, 2, 5, 3, 4}}, {3, {3, 1, 2, 5, 4}}, {5, {5, 1, 2, 3, 4}}};
    for (const auto& each : cases) {
        resetArena();
        session.setParty({1, 2, 3, 4, 5}, 40);
        const Maps& floor = dev::showScreen(session, kFloor, Cell{gate(each.hero), 10});
        EXPECT_EQ(partyNumbers(), std::vector{each.hero});
        for (int other = 1; other <= 5; ++other) {
            const bool open = other == each.hero;
            EXPECT_EQ(floor.grid.at({gate(other), 11}) == Tile::WALL, !open) << "gate " << other;
            EXPECT_EQ(object(floor, fmt::format("door{}", other)).active(), open) << "gate " << other;
        }
        EXPECT_EQ(MapData::battle(0)->formation, fmt::format("p{}battle1", each.hero));
        EXPECT_EQ(MapData::battle(9)->formation, fmt::format("p{}boss", each.hero));
        EXPECT_EQ(Flags::expStyle, Flags::NO_EXP);

        dev::showScreen(session, kLobby, Cell{gate(each.hero), 3});
        EXPECT_EQ(partyNumbers(), each.rejoined) << "back up from gate " << each.hero;
    }
}

// A company of two to four goes down whole, and fights its leader's gauntlet.
TEST(BattleArena, ASmallerCompanyKeepsTogetherOnTheSand) {
    dev::GameSession session;
    resetArena();
    session.setParty({4, 1, 2}, 40);
    dev::showScreen(session, kFloor, Cell{gate(1), 10});
    EXPECT_EQ(partyNumbers(), (std::vector{4, 1, 2}));
    EXPECT_EQ(MapData::battle(0)->formation, "p4battle1");
    dev::showScreen(session, kLobby, Cell{gate(4), 3});
    EXPECT_EQ(partyNumbers(), (std::vector{4, 1, 2}));
}

// Each gauntlet has its own layout: the set-up moves markers sideways by whole columns.
TEST(BattleArena, EachGauntletMovesItsMarkers) {
    dev::GameSession session;
    resetArena();
    const struct {
        int hero;
        int marker;
        int column;
    } cases[] = {{3, 0, 14}, {1, 4, 4}, {2, 9, 10}, {5, 6, 16}, {4, 5, 10}};
    for (const auto& each : cases) {
        session.setParty({each.hero}, 40);
        const Maps& floor = dev::showScreen(session, kFloor, Cell{gate(each.hero), 10});
        EXPECT_EQ(object(floor, fmt::format("foe{}", each.marker)).cell.x, each.column) << "hero " << each.hero;
    }
}

// Ten bouts won: the champion's chest falls in and his gate is marked done; a visit to the lobby rakes the sand, so
// the ten stand again, and the chest stays where it fell.
TEST(BattleArena, TenBoutsWonLeaveTheChampionsChestAndTheLobbyRakesTheSand) {
    dev::GameSession session;
    resetArena();
    session.setParty({2}, 40);
    winEveryBout();
    const Maps& floor = dev::showScreen(session, kFloor, Cell{gate(2), 10});
    EXPECT_EQ(Flags::P2_ARENA_DONE.quantity, 1);
    EXPECT_TRUE(shown(floor, "chest1"));
    EXPECT_FALSE(shown(floor, "chest0"));

    dev::showScreen(session, kLobby, Cell{gate(2), 3});
    EXPECT_EQ(Maps::countFoesDefeated(kFloor), 0);
    session.setParty({2}, 40);
    const Maps& again = dev::showScreen(session, kFloor, Cell{gate(2), 10});
    EXPECT_TRUE(shown(again, "foe0"));
    EXPECT_TRUE(shown(again, "chest1"));
}

// The medal of a gate wants ten epic wins between two visits to the lobby, which counts them from nothing again.
TEST(BattleArena, TheEpicMedalWantsAWholeGauntletBetweenTwoVisitsUpstairs) {
    dev::GameSession session;
    resetArena();
    Medals::soloSwordsman.unlocked = false;
    // The gate's medal is one of those given only on the hardest difficulty.
    Options::difficulty = Options::EPIC;
    session.setParty({1}, 40);
    Flags::P1_ARENA_EPIC.quantity = 9;
    dev::showScreen(session, kLobby, Cell{gate(1), 3});
    EXPECT_EQ(Flags::P1_ARENA_EPIC.quantity, 0);
    session.setParty({1}, 40);
    Flags::P1_ARENA_EPIC.quantity = 1;
    dev::showScreen(session, kFloor, Cell{gate(1), 10});
    EXPECT_FALSE(Medals::soloSwordsman.unlocked);

    Flags::P1_ARENA_EPIC.quantity = kBouts;
    winEveryBout();
    dev::showScreen(session, kFloor, Cell{gate(1), 10});
    EXPECT_TRUE(Medals::soloSwordsman.unlocked);
    Options::difficulty = Options::NORMAL;
}

// With every gate done, the lobby's two chests fall in and the gladiators' medal is given.
TEST(BattleArena, EveryGateDoneOpensTheLobbysChests) {
    dev::GameSession session;
    resetArena();
    session.setParty({1, 2, 3, 4, 5}, 40);
    const Maps& before = dev::showScreen(session, kLobby, Cell{9, 10});
    EXPECT_FALSE(shown(before, "chest0"));
    for (Flag* done : {&Flags::P1_ARENA_DONE, &Flags::P2_ARENA_DONE, &Flags::P3_ARENA_DONE, &Flags::P4_ARENA_DONE,
                       &Flags::P5_ARENA_DONE}) {
        done->quantity = 1;
    }
    const Maps& after = dev::showScreen(session, kLobby, Cell{9, 10});
    EXPECT_TRUE(shown(after, "chest0"));
    EXPECT_TRUE(shown(after, "chest1"));
    EXPECT_EQ(Flags::ALL_ARENA_DONE.quantity, 1);
    EXPECT_TRUE(Medals::gladiators.unlocked);
}

}  // namespace
}  // namespace vm
