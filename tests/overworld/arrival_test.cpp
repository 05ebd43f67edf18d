// A loaded game puts the hero where he can go on: he stays where he can walk off the screen or work what opens his
// way, and only a hero who could do neither is moved.
#include <gtest/gtest.h>

#include "harness/game_session.h"
#include "harness/maps/arrivals.h"
#include "items/items.h"
#include "overworld/fixture_world.h"
#include "overworld/maps.h"
#include "overworld/objects/treasure.h"

namespace vm {
namespace {

using namespace MapData;

class Arrival : public Walking {};

// Lever 0 opens the gate and lever 1 lowers the spikes.
void gateAndSpikesLevers() {
    initSwitch(0, 1310);
    initSwitch(1, 1311);
    onSwitch([] {
        setDoors(switchOn(1310), {0});
        setSpikes(switchOn(1311), {0});
    });
}

TEST_F(Arrival, OnlyAHeroWhoCanNeitherWalkOffNorWorkHisWayOutIsMoved) {
    const struct {
        const char* what;
        std::initializer_list<std::string_view> rows;
        std::string_view objects;
        std::function<void()> script;
        Cell saved, put;
    } saves[] = {
        {"a pocket in the rock", {"", "#.#................."}, "", {}, {1, 1}, {3, 1}},
        {"by the lever that opens the gate",
         {"", "#...................", "#.."},
         "switch0 2,2; gate0 3,1",
         [] {
             initSwitch(0, 1303);
             onSwitch([] { setDoors(switchOn(1303), {0}); });
         },
         {1, 1},
         {1, 1}},
        // The lever may do anything, but nothing about him can open.
        {"by a lever, with nothing shut about him",
         {"", "#.#.................", "#."},
         "switch0 1,2",
         [] { initSwitch(0, 1303); },
         {1, 1},
         {3, 1}},
        // Shut in by spikes whose lever is outside: the lever beside him must open his way, not only something.
        {"by a lever that opens a gate elsewhere, shut in by spikes that a lever outside lowers",
         {"", "#..", "#.", "#...................", "#....."},
         "switch0 2,1; spikes0 1,2; switch1 3,4; gate0 5,4",
         gateAndSpikesLevers,
         {1, 1},
         {1, 3}},
        {"by a lever whose gate opens only onto another closed room",
         {"", "#....", "#..", "#...................", "#..."},
         "switch0 2,2; gate0 3,1; spikes0 1,2; switch1 3,4",
         gateAndSpikesLevers,
         {1, 1},
         {1, 3}},
        {"by a lever whose gate opens onto a way off",
         {"", "#...................", "#..", "#...................", "#..."},
         "switch0 2,2; gate0 3,1; spikes0 1,2; switch1 3,4",
         gateAndSpikesLevers,
         {1, 1},
         {1, 1}},
        {"behind a tree, with the axe",
         {"", "#..................."},
         "tree0 2,1",
         [] { Items::axe.quantity = 1; },
         {1, 1},
         {1, 1}},
        {"behind a tree, with no axe", {"", "#..................."}, "tree0 2,1", {}, {1, 1}, {3, 1}},
        {"by an unlit torch that lowers the spikes, with the candle",
         {"", "#...................", "#.."},
         "dark; torch0 2,2; spikes0 3,1",
         [] {
             Items::candle.quantity = 1;
             setDarkLevel(1);
             onSuccess([] { setSpikes(true, {0}); });
         },
         {1, 1},
         {1, 1}},
        // A push that clears his way is his to make; one that only shuts him in, or nothing at all, is none.
        {"behind a block that a push clears away",
         {"", "##.#........", "#._.................", "##_#"},
         "push0 2,2",
         {},
         {2, 1},
         {2, 1}},
        {"behind a block that a push only wedges in the way",
         {"", "#.__#.......", "###................."},
         "push0 2,1",
         {},
         {1, 1},
         {3, 2}},
        {"behind a block whose goal opens the gate",
         {"", "#._O#.......", "#.###", "#..................."},
         "push0 2,1; gate0 1,2",
         [] { onSuccess([] { setDoors(true, {0}); }); },
         {1, 1},
         {1, 1}},
        {"behind a block whose goal only drops a chest",
         {"", "#._O#.......", "#.###", "#..................."},
         "push0 2,1; gate0 1,2; chest0 5,1",
         [] {
             hideChest(0);
             onSuccess([] { dropChest(0); });
         },
         {1, 1},
         {1, 3}},
    };
    sketch(kEast, {"", "....", "....", "...."});
    for (const auto& each : saves) {
        SCOPED_TRACE(each.what);
        Items::axe.quantity = Items::candle.quantity = 0;
        Maps::switchData.clear();
        Maps::torchData.clear();
        sketch(kHome, each.rows, each.objects, each.script);
        // Saved where he stood, by the game's own save.
        enter({10, 1});
        stage().run([&] { screen().player->cell = each.saved; });
        saveAndLoad();
        EXPECT_EQ(hero(), each.put);
    }
}

// What the lever beside him would open is learnt by trying the screen's script, which must leave the world as it was:
// nothing opened or dropped, and the levers as they were kept.
TEST_F(Arrival, TryingWhatALeverOpensChangesNothing) {
    sketch(kEast, {"", "....", "....", "...."});
    sketch(kHome, {"", "#..", "#.", "#...................", "#....."},
           "switch0 2,1; spikes0 1,2; switch1 3,4; gate0 5,4; chest0 4,4", [] {
               initSwitch(0, 1310);
               initSwitch(1, 1311);
               hideChest(0);
               onSwitch([] {
                   setDoors(switchOn(1310), {0});
                   setSpikes(switchOn(1311), {0});
                   if (switchOn(1310)) dropChest(0);
               });
           });
    Maps::switchData.clear();
    enter({10, 3});
    stage().run([&] { screen().player->cell = {1, 1}; });
    saveAndLoad();
    ASSERT_EQ(hero(), (Cell{1, 3}));
    EXPECT_FALSE(gateOpen(0));
    EXPECT_FALSE(Maps::entry(Maps::switchData, 1310));
    const Chest* chest = screen().objectsOf<Chest>().front();
    EXPECT_TRUE(chest->waiting());
    EXPECT_FALSE(chest->falling());
}

// The first prison's middle cell and the punishment block's hall: the lever beside him opens a gate elsewhere, or none
// of the way in, and solving the hall's blocks drops a chest. A save in there, which only an edited or damaged file can
// hold, loads him where he can walk off.
TEST(ArrivalOnTheMap, ASaveInARoomThatNothingInReachOpensLoadsWhereHeCanWalkOff) {
    constexpr int kPrisonGate = 4, kLabRoad = 5;
    const struct {
        int map;
        Cell saved;
    } saves[] = {{58, {7, 3}}, {58, {8, 4}}, {139, {8, 6}}};
    dev::GameSession session;
    Maps::switchData.clear();
    Maps::switchData[kPrisonGate] = Maps::switchData[kLabRoad] = false;
    for (const auto& [map, saved] : saves) {
        SCOPED_TRACE(map);
        const Maps& screen = dev::loadSavedOnto(session, map, saved);
        ASSERT_EQ(screen.layout.map, map);
        EXPECT_NE(screen.heroCell(), saved);
        EXPECT_TRUE(dev::canWalkOff(screen, screen.heroCell()));
    }
    Maps::switchData.clear();
}

// A save that gives no cell of the screen stands him on one from which he can simply walk off, not on the cell that
// stands in for it, here shut in with a puzzle whose goal opens nothing.
TEST_F(Arrival, ASaveOffTheGridPutsHimWhereHeCanWalkOff) {
    sketch(kEast, {"", "", "", "", "", "", "", "", "", "...."});
    sketch(kHome, {"", "", "", "", "", "", "", "", "", "##############._O#.."}, "push0 15,9", [] { onSuccess([] {}); });
    enter({18, 9});
    stage().run([&] { screen().player->cell = {-3, 9}; });
    saveAndLoad();
    EXPECT_EQ(hero(), (Cell{18, 9}));
}

// The check of arrivals passes a hero who cannot go on only where nothing outside his ground leads into it in any
// setting of what he can work: then no game played can have left him there. Each way in must spoil that proof.
TEST_F(Arrival, TheCheckSeesEveryWayIntoAGroundThatNoLeverInReachOpens) {
    const auto script = [] {
        initSwitch(0, 1310);
        initSwitch(1, 1311);
        onSwitch([] {
            setDoors(switchOn(1310), {0});
            setSpikes(switchOn(1311), {0});
        });
    };
    const struct {
        const char* what;
        std::initializer_list<std::string_view> rows;
        std::string_view objects;
        bool shutOff;
    } grounds[] = {
        {"a cell whose lever opens a gate elsewhere",
         {"", "#..", "#.", "#...................", "#..."},
         "switch0 2,1; spikes0 1,2; switch1 3,4; gate0 10,3",
         true},
        {"the same, with a teleporter that sends him in",
         {"", "#..", "#.", "#...................", "#..."},
         "switch0 2,1; spikes0 1,2; switch1 3,4; gate0 10,3; teleporter0 6,3; destination0 1,1",
         false},
        {"the same, with a block that could be shoved in from outside",
         {"", "#_.", "#_", "#...................", "#..."},
         "switch0 2,1; push0 1,2; switch1 3,4; gate0 10,3; spikes0 2,4",
         false},
    };
    sketch(kEast, {"", "....", "....", "...."});
    for (const auto& each : grounds) {
        SCOPED_TRACE(each.what);
        Maps::switchData.clear();
        sketch(kHome, each.rows, each.objects, script);
        enter({5, 3});
        const dev::WorkedWay worked = dev::workItsWayOff(session, {1, 1});
        EXPECT_FALSE(worked.off);
        EXPECT_TRUE(worked.everySetting);
        EXPECT_EQ(worked.shutOff, each.shutOff);
    }
}

}  // namespace
}  // namespace vm
