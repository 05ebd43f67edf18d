// Marrow Deep's puzzles as the stands, the levers and the story leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/scenery.h"
#include "progress/medals.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm {
namespace {

constexpr int kFourStands = 193, kNinjaNest = 190, kSwitchHall = 194, kSunkVault = 192, kSpikeHall = 195;
constexpr int kFirstMiddleStand = 151, kFirstCodeSwitch = 160, kSpikeSwitchWest = 169, kSpikeSwitchEast = 170;

std::vector<int> lowered(const Maps& screen) {
    std::vector<int> down;
    for (const Ref<MapObject>& each : screen.objects()) {
        if (each->plan.kind == "spikes" && screen.grid.at(each->cell) != Tile::WALL) down.push_back(each->plan.index);
    }
    std::ranges::sort(down);
    return down;
}

bool present(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(), [name](const Ref<MapObject>& each) {
        return each->name == name && each->active() && each->visible;
    });
}

void setCode(const std::array<bool, 9>& code) {
    for (int n = 0; n < 9; ++n) Maps::switchData[kFirstCodeSwitch + n] = code[n];
}

// The ladder to the nest opens while all four stands hold their heap, at once when the party walks in with them
// full, and shuts again as soon as one is lifted.
TEST(DeathlyHollows, TheMiddleGateAnswersAllFourStands) {
    dev::GameSession session;
    for (int stand = 0; stand < 4; ++stand) Maps::switchData[kFirstMiddleStand + stand] = true;
    Maps& middle = dev::showScreen(session, kFourStands, Cell{9, 3});
    EXPECT_TRUE(MapData::gateOpen(0)) << "four full stands as the party walks in";

    for (int lifted = 0; lifted < 4; ++lifted) {
        Maps::switchData[kFirstMiddleStand + lifted] = false;
        middle.switchEvent();
        dev::settleScreen(session);
        EXPECT_FALSE(MapData::gateOpen(0)) << "stand " << lifted << " lifted";
        Maps::switchData[kFirstMiddleStand + lifted] = true;
        middle.switchEvent();
        dev::settleScreen(session);
        EXPECT_TRUE(MapData::gateOpen(0)) << "stand " << lifted << " filled again";
    }
    Maps::switchData[kFirstMiddleStand + 2] = false;
    dev::showScreen(session, kFourStands, Cell{9, 3});
    EXPECT_FALSE(MapData::gateOpen(0)) << "three stands as the party walks in";
    for (int stand = 0; stand < 4; ++stand) Maps::switchData[kFirstMiddleStand + stand] = false;
}

// Each row of the nine levers opens its own gate or drops the buried hoard; a gate opened on this visit stays open
// whatever the levers do next, and only the rows that stand as the hall is built count on the next visit.
TEST(DeathlyHollows, TheSwitchHallOpensWhatEachCodeNames) {
    dev::GameSession session;
    constexpr std::array<bool, 9> kAllOn{true, true, true, true, true, true, true, true, true};
    constexpr std::array<bool, 9> kWest{false, false, false, true, true, false, false, true, false};
    constexpr std::array<bool, 9> kEast{true, true, true, false, true, true, true, false, true};
    constexpr std::array<bool, 9> kHoard{true, false, true, true, false, false, true, false, true};
    const struct {
        std::array<bool, 9> code;
        bool west, east, hoard;
    } cases[] = {
        {kAllOn, false, false, false},
        {kWest, true, false, false},
        {kEast, false, true, false},
        {kHoard, false, false, true},
    };
    for (const auto& each : cases) {
        Maps::chestData.erase(kSwitchHall);
        Medals::codeBreaker.unlocked = false;
        setCode(each.code);
        const Maps& hall = dev::showScreen(session, kSwitchHall, Cell{1, 6});
        EXPECT_EQ(MapData::gateOpen(0), each.west) << each.code[0] << each.code[1] << each.code[2];
        EXPECT_EQ(MapData::gateOpen(1), each.east);
        EXPECT_EQ(present(hall, "chest5"), each.hoard);
        EXPECT_EQ(Medals::codeBreaker.unlocked, each.hoard);
        for (int stone = 0; stone < 8; ++stone) {
            EXPECT_EQ(MapData::special(stone).shownFrame(), each.code[stone] ? 2 : 1) << "stone " << stone;
        }
    }

    // Set during the visit, the west row opens its gate, and the east row then opens the other beside it.
    setCode(kAllOn);
    Maps& hall = dev::showScreen(session, kSwitchHall, Cell{1, 6});
    setCode(kWest);
    hall.switchEvent();
    dev::settleScreen(session);
    EXPECT_TRUE(MapData::gateOpen(0));
    setCode(kEast);
    hall.switchEvent();
    dev::settleScreen(session);
    EXPECT_TRUE(MapData::gateOpen(0)) << "no row shuts a gate";
    EXPECT_TRUE(MapData::gateOpen(1));
    dev::showScreen(session, kSwitchHall, Cell{1, 6});
    EXPECT_FALSE(MapData::gateOpen(0)) << "coming back with the east row set";
    EXPECT_TRUE(MapData::gateOpen(1));

    // The hoard falls once: coming back with its row still set leaves the chest as it was and awards nothing new.
    setCode(kHoard);
    Maps::chestData.erase(kSwitchHall);
    dev::showScreen(session, kSwitchHall, Cell{1, 6});
    EXPECT_EQ(Maps::chestData[kSwitchHall][5], Maps::kDropped);
    Maps::chestData[kSwitchHall][5] = Maps::kDone;
    Medals::codeBreaker.unlocked = false;
    const Maps& again = dev::showScreen(session, kSwitchHall, Cell{1, 6});
    EXPECT_EQ(Maps::chestData[kSwitchHall][5], Maps::kDone);
    EXPECT_TRUE(present(again, "chest5")) << "the opened chest still stands where it fell";

    setCode(kAllOn);
    Maps::chestData.erase(kSwitchHall);
    Medals::codeBreaker.unlocked = false;
}

// The spike hall's four sets stand raised as the party comes in, whatever its two levers say; the first use of a
// lever or the pedestal sets all four from the levers.
TEST(DeathlyHollows, TheSpikeHallWaitsForALeverBeforeItsSpikesMove) {
    dev::GameSession session;
    const struct {
        bool west, east;
        std::vector<int> down;
    } cases[] = {
        {false, false, {0, 2}},
        {true, false, {1, 2}},
        {false, true, {0, 3}},
        {true, true, {1, 3}},
    };
    for (const auto& each : cases) {
        Maps::switchData[kSpikeSwitchWest] = each.west;
        Maps::switchData[kSpikeSwitchEast] = each.east;
        Maps& hall = dev::showScreen(session, kSpikeHall, Cell{0, 4});
        EXPECT_TRUE(lowered(hall).empty()) << each.west << each.east;
        hall.switchEvent();
        dev::settleScreen(session);
        EXPECT_EQ(lowered(hall), each.down) << each.west << each.east;
    }
    Maps::switchData[kSpikeSwitchWest] = Maps::switchData[kSpikeSwitchEast] = false;
}

// Without the option the vault's painted lid is marked seen, so that turning the option on later never shows it.
TEST(DeathlyHollows, ThePaintedLidStaysUnseenOnceTheOptionWasOff) {
    dev::GameSession session;
    Maps::sceneData.erase(kSunkVault);
    Options::titties = false;
    dev::showScreen(session, kSunkVault, Cell{3, 0});
    EXPECT_TRUE(Maps::sceneData[kSunkVault][0]);
    Options::titties = true;
    const Maps& vault = dev::showScreen(session, kSunkVault, Cell{3, 0});
    EXPECT_FALSE(vault.busy > 0) << "no scene opens";
    Maps::sceneData.erase(kSunkVault);
}

// Once the great nest has fallen its marker is beaten for good before the markers register, so it is never shown.
TEST(DeathlyHollows, TheFallenNestIsGoneForGood) {
    dev::GameSession session;
    Maps::foeData.erase(kNinjaNest);
    Flags::SUPER_NEST_DEFEATED.quantity = 1;
    const Maps& nest = dev::showScreen(session, kNinjaNest, Cell{15, 4});
    EXPECT_EQ(Maps::foeData[kNinjaNest][0], Maps::kDone);
    EXPECT_FALSE(present(nest, "foe0"));
    EXPECT_TRUE(present(nest, "foe1"));
    Flags::SUPER_NEST_DEFEATED.quantity = 0;
    Maps::foeData.erase(kNinjaNest);
    Maps::sceneData.erase(kNinjaNest);
}

}  // namespace
}  // namespace vm
