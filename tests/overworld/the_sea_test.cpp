// The Outer Sea: its currents, the island that the warp hub remembers, the switches of Archive Point and the chest
// that the castaway left on his cay.
#include <deque>
#include <map>
#include <vector>

#include "fixture_world.h"
#include "overworld/objects/map_object.h"
#include "overworld/world_matrix.h"
#include "overworld/world_state.h"

namespace vm {
namespace {

using namespace MapData;

constexpr int kWarpHub = 17, kPinePond = 115, kPineSound = 300, kCastawayCay = 301, kIslands = 310, kArchivePoint = 312;
constexpr int kGateSwitch = 1300, kBrickSwitch = 1301, kToySwitch = 1302;

int beyond(int map, Dir edge) {
    return World::mapAt(World::placeBeyond(*World::placeOf(map), edge));
}

// Searched screen by screen from the sound below the pines, the currents bring the raft to the islands in nine
// screens by one way only; the sound itself leads back into itself sideways and up to the town.
TEST(TheSea, OneWayOfNineScreensReachesTheIslands) {
    EXPECT_EQ(beyond(kPineSound, Dir::LEFT), kPineSound);
    EXPECT_EQ(beyond(kPineSound, Dir::RIGHT), kPineSound);
    EXPECT_EQ(beyond(kPineSound, Dir::UP), kPinePond);
    EXPECT_EQ(beyond(kPinePond, Dir::DOWN), kPineSound);

    struct Reached {
        int screens;
        int ways;
        std::vector<Dir> route;
    };
    std::map<int, Reached> reached{{kPineSound, {0, 1, {}}}};
    std::deque<int> next{kPineSound};
    while (!next.empty()) {
        const int map = next.front();
        next.pop_front();
        if (map == kIslands || map == kPinePond) continue;
        for (Dir edge : kDirections) {
            const int to = beyond(map, edge);
            const Reached& from = reached.at(map);
            auto [found, isNew] = reached.try_emplace(to, Reached{from.screens + 1, 0, from.route});
            if (isNew) {
                found->second.route.push_back(edge);
                next.push_back(to);
            }
            if (found->second.screens == from.screens + 1) found->second.ways += from.ways;
        }
    }
    ASSERT_TRUE(reached.contains(kIslands));
    EXPECT_EQ(reached.at(kIslands).screens, 9);
    EXPECT_EQ(reached.at(kIslands).ways, 1);
    EXPECT_EQ(reached.at(kIslands).route, (std::vector{Dir::DOWN, Dir::LEFT, Dir::DOWN, Dir::RIGHT, Dir::RIGHT,
                                                       Dir::DOWN, Dir::LEFT, Dir::DOWN, Dir::DOWN}));
}

class TheSeaWalked : public Walking {
protected:
    TheSeaWalked() {
        useRealScreens({kPinePond, kPineSound, kCastawayCay, kIslands, kArchivePoint});
        Game::party = {Players::player1, Players::player2, Players::player3, Players::player4, Players::player5};
        Items::raft.quantity = 1;
    }

    ~TheSeaWalked() override {
        Items::raft.quantity = 0;
        for (int id : {kGateSwitch, kBrickSwitch, kToySwitch}) Maps::switchData.erase(id);
        Maps::chestData.erase(kCastawayCay);
        Maps::chestData.erase(kArchivePoint);
    }

    void arrive(Cell cell, int map) {
        enter(cell, map);
        while (hub().textbox) readAll();
        rest();
    }

    static bool shown(std::string_view name) {
        return std::ranges::any_of(screen().objects(), [name](const Ref<MapObject>& each) {
            return each->name == name && each->active() && each->visible;
        });
    }
};

// The raft goes down the creek from the pond screen's jetty and out onto the sound below, and rides on until the
// hero shows whole.
TEST_F(TheSeaWalked, TheRaftLeavesTownByTheCreek) {
    arrive({9, 8}, kPinePond);
    go({9, 10});
    EXPECT_TRUE(MapPlayer::watered);
    go({9, 11});
    while (hub().textbox) readAll();
    rest();
    EXPECT_EQ(mapNo, kPineSound);
    EXPECT_EQ(hero(), (Cell{9, 2}));
    EXPECT_TRUE(MapPlayer::watered);
}

// Setting foot on the island tells the warp hub of it, and earns its medal, whichever way the hero came.
TEST_F(TheSeaWalked, TheIslandOpensItsWarpAndItsMedal) {
    Maps::warpData.erase(11);
    Medals::unchartedIslands.unlocked = false;
    arrive({4, 9}, kIslands);
    EXPECT_TRUE(Maps::entry(Maps::warpData, 11));
    EXPECT_TRUE(Medals::unchartedIslands.unlocked);
    const std::optional<World::Spot> warp = World::warpTarget(kWarpHub, 11);
    ASSERT_TRUE(warp);
    EXPECT_EQ(warp->map, kIslands);
    EXPECT_EQ(at(warp->cell), Tile::FLOOR) << "the warp lands on the sand";
    Maps::warpData = {{0, true}};
}

// The first switch opens the gate before the iron door, and turning it back leaves the gate open; the other two each
// drop a chest, and nothing hides a chest again.
TEST_F(TheSeaWalked, ThePointsSwitchesOpenTheGateAndDropTheChests) {
    arrive({17, 6}, kArchivePoint);
    EXPECT_FALSE(gateOpen(0));
    EXPECT_FALSE(shown("chest0"));
    EXPECT_FALSE(shown("chest1"));

    Maps::switchData[kGateSwitch] = true;
    screen().switchEvent();
    session.step(30);
    EXPECT_TRUE(gateOpen(0));
    Maps::switchData[kGateSwitch] = false;
    screen().switchEvent();
    session.step(30);
    EXPECT_TRUE(gateOpen(0)) << "for the rest of the visit";

    Maps::switchData[kBrickSwitch] = true;
    screen().switchEvent();
    session.step(30);
    EXPECT_TRUE(shown("chest0"));
    EXPECT_FALSE(shown("chest1"));
    Maps::switchData[kToySwitch] = true;
    Maps::switchData[kBrickSwitch] = false;
    screen().switchEvent();
    session.step(30);
    EXPECT_TRUE(shown("chest0"));
    EXPECT_TRUE(shown("chest1"));
}

// The castaway's chest falls in only for a party that has sat on the cay a while and then pushes off; a short stop
// is not enough.
TEST_F(TheSeaWalked, TheCastawaysChestFallsForThoseWhoRestThenPushOff) {
    arrive({15, 6}, kCastawayCay);
    go({14, 6});
    go({12, 7});
    while (hub().textbox) readAll();
    go({14, 6});
    go({15, 6});
    session.step(60);
    EXPECT_FALSE(shown("chest0")) << "after a short stop";

    go({14, 6});
    go({12, 7});
    session.step(900);
    EXPECT_FALSE(shown("chest0")) << "while he is still ashore";
    go({14, 6});
    go({15, 6});
    session.step(60);
    EXPECT_TRUE(shown("chest0"));
}

}  // namespace
}  // namespace vm
