// The Opal River's stone heads: the secret chest by each stand, and the gate that six heads open.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "items/items.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/scenery.h"
#include "progress/medals.h"
#include "shell/flags.h"

namespace vm {
namespace {

constexpr int kColdReach = 90, kOpalGate = 91, kFirstGateStand = 50;

bool present(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(),
                               [name](const Ref<MapObject>& each) { return each->name == name && each->active(); });
}

void setGateStands(std::initializer_list<bool> heads) {
    int stand = kFirstGateStand;
    for (bool head : heads) Maps::switchData[stand++] = head;
}

// The chest by a stand comes and goes with the head on it, unopened, and stays gone once it has been opened.
TEST(RainbowRiver, TheSecretByAStandIsThereOnlyWhileItsHeadIsHome) {
    dev::GameSession session;
    Maps::switchData[44] = true;
    Maps& screen = dev::showScreen(session, kColdReach, Cell{3, 8});
    const Cell spot{6, 10};
    EXPECT_TRUE(present(screen, "chest7"));
    EXPECT_EQ(screen.grid.at(spot), Tile::CHEST);

    for (bool home : {false, true, false}) {
        Maps::switchData[44] = home;
        screen.checkSwitches();
        EXPECT_EQ(present(screen, "chest7"), home);
        EXPECT_EQ(MapData::special(0).visible, home);
        EXPECT_EQ(screen.grid.at(spot), home ? Tile::CHEST : Tile::WALL);
    }
    EXPECT_FALSE(Maps::entry(Maps::chestData, kColdReach, 7));

    Maps::switchData[44] = true;
    Maps::chestData[kColdReach][7] = Maps::kDone;
    Maps& again = dev::showScreen(session, kColdReach, Cell{3, 8});
    EXPECT_FALSE(present(again, "chest7"));
    EXPECT_FALSE(MapData::special(0).visible);
    EXPECT_EQ(again.grid.at(spot), Tile::WALL);
    Maps::chestData.erase(kColdReach);
}

// Three heads on alternate stands answer the gate's riddle; all six open it and let the party south for good.
TEST(RainbowRiver, SixHeadsOpenTheGateAndAlternateThreeDropItsReward) {
    dev::GameSession session;
    Flags::TUNDRA_REACHED.quantity = 0;
    Medals::codeBreaker.unlocked = false;
    const Cell gate{9, 9};
    const struct {
        std::initializer_list<bool> heads;
        bool riddle, open, valley;
    } cases[] = {
        {{true, false, true, false, true, false}, true, false, false},
        {{false, true, false, true, false, true}, true, false, false},
        {{true, true, true, false, false, false}, false, false, false},
        {{true, true, true, true, true, true}, false, true, true},
        {{true, true, true, true, true, false}, false, false, true},
    };
    for (const auto& each : cases) {
        Maps::chestData.erase(kOpalGate);
        setGateStands({false, false, false, false, false, false});
        Maps& screen = dev::showScreen(session, kOpalGate, Cell{4, 7});
        setGateStands(each.heads);
        screen.checkSwitches();
        dev::settleScreen(session);
        EXPECT_EQ(Medals::codeBreaker.unlocked, each.riddle);
        EXPECT_EQ(present(screen, "chest4"), each.riddle);
        EXPECT_EQ(screen.grid.at(gate) == Tile::FLOOR, each.open);
        EXPECT_EQ(Flags::TUNDRA_REACHED.quantity != 0, each.valley);
        const int home = static_cast<int>(std::ranges::count(each.heads, true));
        EXPECT_DOUBLE_EQ(MapData::special(0).alpha, home / 15.0);
        Medals::codeBreaker.unlocked = false;
    }
    Flags::TUNDRA_REACHED.quantity = 0;
    setGateStands({false, false, false, false, false, false});
    Maps::chestData.erase(kOpalGate);
}

// The old path west is heaped with ice until the gate has been opened.
TEST(RainbowRiver, ThePathWestOpensWithTheGate) {
    dev::GameSession session;
    for (bool valley : {false, true}) {
        Flags::TUNDRA_REACHED.quantity = valley;
        Maps& screen = dev::showScreen(session, kColdReach, Cell{3, 8});
        for (int row : {8, 9, 10}) EXPECT_EQ(screen.grid.at({0, row}) == Tile::WALL, !valley) << "row " << row;
    }
    Flags::TUNDRA_REACHED.quantity = 0;
}

}  // namespace
}  // namespace vm
