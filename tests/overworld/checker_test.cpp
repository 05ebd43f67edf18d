#include "fixture_world.h"
#include "harness/maps/map_checker.h"

namespace vm {
namespace {

using namespace MapData;
using Problems = std::set<std::string>;

constexpr std::string_view kCorridor = "#...................";

class Checker : public FixtureWorld {
protected:
    static Problems check() {
        dev::MapFindings findings;
        dev::checkScreens(findings);
        dev::checkWorld(findings, {kHome, {1, 1}}, true);
        return findings.problems;
    }

    static void oneChest() { initChest(0, {Items::wood}); }

    static void chestForThePuzzle() {
        oneChest();
        hideChest(0);
        onSuccess([] { dropChest(0); });
    }
};

TEST_F(Checker, PassesASoundWorldOfKeysToolsSwitchesAndPuzzles) {
    sketch(kHome, {"", kCorridor, "#.#..**#.", "#._O#**"},
           "ped0 1,3; key0 10,1; dirt0 12,1; spikes0 14,1; switch0 8,2; foe0 16,1; chest0 3,2", [] {
               initPed(0, 0, Items::shovel, false);
               initKey(0, Items::goldkey);
               initSwitch(0, 2);
               onSwitch([] { setSpikes(switchOn(2), {0}); });
               battles[0] = {.formation = "lirien", .icon = "lirz"};
               initChest(0, {Items::goldkey});
               hideChest(0);
               onSuccess([] { dropChest(0); });
           });
    sketch(kEast, {"", "..._O", "...#."}, "behind shovel goldkey lirien; push0 2,1; chest0 0,2", chestForThePuzzle);
    // The first screen's goal has no block, so its glow tiles are what drops the chest.
    EXPECT_EQ(check(), Problems{});
}

// Five flower stands, whose code drops the key to the last chest; the party finds three flowers and the code needs
// them.
TEST_F(Checker, TriesEveryLayoutOfManyStands) {
    const auto terrace = [](int flowersNeeded) {
        return [flowersNeeded] {
            for (int stand = 0; stand < 5; ++stand) initPed(stand, 10 + stand, Items::flower, true);
            initChest(0, {{Items::flower, 3}});
            initChest(1, {Items::goldkey});
            initChest(2, {Items::wood});
            initKey(0, Items::goldkey);
            hideChest(1);
            onSwitch([flowersNeeded] {
                const bool code = switchOn(10) && !switchOn(11) && switchOn(12) && !switchOn(13) && switchOn(14);
                if (code && (flowersNeeded == 3 || switchOn(11))) dropChest(1);
            });
        };
    };
    constexpr std::string_view kStands = "ped0 2,1; ped1 4,1; ped2 6,1; ped3 8,1; ped4 10,1";
    constexpr std::string_view kChests = "; chest0 3,1; chest1 11,1; key0 14,2; chest2 16,2";
    sketch(kHome, {"", "#...........", "#................"}, std::string(kStands) + std::string(kChests), terrace(3));
    EXPECT_EQ(check(), Problems{});
    sketch(kHome, {"", "#...........", "#................"}, std::string(kStands) + std::string(kChests), terrace(4));
    EXPECT_EQ(check(), Problems{"map22: chest2 cannot be reached"});
}

TEST_F(Checker, CatchesAWalledInChest) {
    sketch(kHome, {"", "#..#.."}, "chest0 5,1", oneChest);
    EXPECT_EQ(check(), Problems{"map22: chest0 cannot be reached"});
}

TEST_F(Checker, CatchesAMismatchedExit) {
    sketch(kHome, {"", kCorridor, kCorridor});
    sketch(kEast, {"", "..", "#."});
    EXPECT_EQ(check(), Problems{"map22: the exit at 19,2 does not meet 0,2 of map 23"});
}

TEST_F(Checker, CatchesUnsolvablePuzzles) {
    sketch(kHome, {"", "#.._.O", "#....."}, "push0 2,1; chest0 1,2", chestForThePuzzle);
    EXPECT_EQ(check(), Problems{"map22: its puzzle cannot be solved"});
    sketch(kHome, {"", "#.***", "#.#*#"}, "chest0 1,2", chestForThePuzzle);
    EXPECT_EQ(check(), Problems{"map22: its puzzle cannot be solved"});
}

TEST_F(Checker, CatchesABypassedGate) {
    const auto script = [] { initPed(0, 0, Items::shovel, false); };
    sketch(kEast, {"", ".."}, "behind shovel");
    sketch(kHome, {"", kCorridor, "#."}, "ped0 1,2; dirt0 5,1", script);
    EXPECT_EQ(check(), Problems{});
    sketch(kHome, {"", kCorridor, "#.##..."}, "ped0 1,2; dirt0 5,1", script);
    EXPECT_EQ(check(), Problems{"map23: the screen can be reached without \"shovel\""});
}

// The warp hub (a side road) leads round the dirt to the screen behind it: the road's gate holds on the road, but the
// hub's own claim is proven in the whole world, where the hub stands open.
TEST_F(Checker, ProvesTheRoadsGatesOnTheRoadAlone) {
    constexpr int kHub = 17;
    sketch(kHome, {"", kCorridor, "#."}, "ped0 1,2; dirt0 5,1; door0 3,1", [] {
        initPed(0, 0, Items::shovel, false);
        doorLinks = {{0, {kHub, {2, 1}}}};
    });
    sketch(kHub, {"", "#...."}, "door0 1,1; door1 3,1", [] {
        doorLinks = {{0, {kHome, {2, 1}}}, {1, {kEast, {1, 1}}}};
    });
    sketch(kEast, {"", ".."}, "behind shovel");
    EXPECT_EQ(check(), Problems{});
    sketch(kHub, {"", "#...."}, "behind shovel; door0 1,1; door1 3,1", [] {
        doorLinks = {{0, {kHome, {2, 1}}}, {1, {kEast, {1, 1}}}};
    });
    EXPECT_EQ(check(), Problems{"map17: the screen can be reached without \"shovel\""});
}

// Without spiked boots the hero slides past the one cell that turns down towards the east; the stand gives him a pair.
TEST_F(Checker, CatchesAScreenThatNeedsWhatItClaimsNotTo) {
    const auto ice = [this](std::string_view claim) {
        sketch(kHome, {"", "#..///#", "#.##.###", "####................"}, "ped0 1,2",
               [] { initPed(0, 0, Items::spikedboots, false); });
        sketch(kEast, {"", "", "", ".."}, claim);
    };
    ice("without leafyboots");
    EXPECT_EQ(check(), Problems{});
    ice("without spikedboots");
    EXPECT_EQ(check(), Problems{"map23: the screen cannot be reached without \"spikedboots\""});
}

TEST_F(Checker, CatchesAHeroWhoCannotGetBack) {
    sketch(kHome, {"", "#..."}, "door0 3,1", [] { doorLinks = {{0, {150, {1, 1}}}}; });
    sketch(150, {"", "#.."});
    EXPECT_EQ(check(), Problems{"map150: a hero who arrives on 1,1 is stranded"});
}

// A hero who walks in by an edge onto a door goes straight through it; the check says so, and plays on.
TEST_F(Checker, CatchesAnEdgeThatLandsOnADoor) {
    sketch(kHome, {"", kCorridor});
    sketch(kEast, {"", "...."}, "door0 0,1", [] { doorLinks = {{0, {150, {2, 1}}}}; });
    sketch(150, {"", "#..."});
    EXPECT_TRUE(check().contains("map23: a hero set down on 0,1 is carried straight on to map 150"));
}

TEST_F(Checker, CatchesAPushThatShutsTheHeroIn) {
    sketch(kHome, {"", "....", "#_#.", "#..."}, "push0 1,3; push1 3,2", {});
    EXPECT_EQ(check(), Problems{});
    sketch(kHome, {"", "._..", "#.#.", "#..."}, "push0 1,2");
    EXPECT_EQ(check(), Problems{"map22: the hero can be shut in at 1,3"});
}

TEST_F(Checker, CatchesAFoeBeyondBlocksThatGoBack) {
    sketch(kHome, {"", "....", "#.__.", "##.#", "##.."}, "push0 2,2; foe0 3,4",
           [] { battles[0] = {.formation = "lirien", .icon = "lirz"}; });
    EXPECT_TRUE(check().contains("map22: the blocks shut in a hero who has fought foe0"));
}

// A foe who stands again each time his screen is built, as the temple's doubles do late in the story, is fought once
// and the search comes to an end, with the way that he guards still shut.
TEST_F(Checker, FightsAFoeWhoStandsAgainOnlyOnce) {
    sketch(kHome, {"", kCorridor}, "foe0 8,1; chest0 12,1", [] {
        Maps::foeData.erase(kHome);
        battles[0] = {.formation = "lirien", .icon = "lirz"};
        initChest(0, {Items::wood});
    });
    EXPECT_EQ(check(), Problems{"map22: chest0 cannot be reached"});
}

TEST_F(Checker, CatchesAHeadThatCoversAnObject) {
    sketch(kHome, {"", "#...", "#..."}, "chest0 2,1; animal0 2,2", oneChest);
    EXPECT_TRUE(check().contains("map22:15: animal0 stands in front of chest0"));
}

TEST_F(Checker, WantsPlainFloorWhereAFailedGlowFloorIsLeft) {
    // A trigger beside the tiles is where the player steps off to start again; one cell away, or corner to corner, he
    // has stood on plain floor on the way back.
    sketch(kHome, {"", "#.....", "#.**..", "#.**.."}, "scene0 4,2; scene1 5,3; scene2 4,1; chest0 1,1", [] {
        initScenes({0, 1, 2}, "dravikPC", 0);
        chestForThePuzzle();
    });
    dev::MapFindings findings;
    dev::checkScreens(findings);
    const auto beside = [&](std::string_view marker) {
        return std::ranges::any_of(findings.problems, [&](const std::string& problem) {
            return problem.find(std::string(marker) + " stands beside the glow tiles") != std::string::npos;
        });
    };
    EXPECT_TRUE(findings.problems.contains(
        "map22:14: scene0 stands beside the glow tiles, and a failed floor starts again only from plain floor"));
    EXPECT_FALSE(beside("scene1"));
    EXPECT_FALSE(beside("scene2")) << "corner to corner is not beside";
}

TEST_F(Checker, CatchesBadArrivalsAndRunawaySlides) {
    sketch(kHome, {"", "#...", "/.##"}, "door0 3,1", [] { doorLinks = {{0, {kHome, {5, 5}}}}; });
    const Problems found = check();
    EXPECT_TRUE(found.contains("map22: a hero arrives on 5,5, where he cannot stand"));
    EXPECT_TRUE(found.contains("map22: a slide runs into the open border at 0,2"));
}

TEST_F(Checker, CatchesNamesAndRecordsThatDoNotMatch) {
    sketch(kHome, {"", "#....", "#...x"}, "chest1 2,2; sign0 3,2", [] {
        initSign2(0, "noSuchText");
        initChest(2, {Items::wood});
    });
    dev::MapFindings findings;
    dev::checkScreens(findings);
    EXPECT_EQ(findings.problems, (Problems{"map22: \"noSuchText\" is not written", "map22:14: chest1 lacks contents",
                                           "map22: its script names \"chest2\", which is not there",
                                           "map22: nothing is drawn on the wall at 4,2"}));
}

TEST_F(Checker, RefusesAFoeMarkerWithoutItsBattleAndAnUnboundTownsman) {
    sketch(kHome, {"", "#....", "#...."}, "foe0 1,1; foe1 3,1; npc0 2,2; npc1 4,2", [] {
        battles[0] = {.formation = "lirien", .icon = "lirz"};
        initNPC(1, NPCs::jeff);
    });
    const Problems found = check();
    EXPECT_TRUE(found.contains("map22:15: foe1 lacks a battle"));
    EXPECT_TRUE(found.contains("map22:16: npc0 lacks a record"));
    EXPECT_FALSE(found.contains("map22:14: foe0 lacks a battle"));
    EXPECT_FALSE(found.contains("map22:17: npc1 lacks a record"));
}

}  // namespace
}  // namespace vm
