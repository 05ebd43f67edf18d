#include "playthrough/walker.h"
#include "battle/battle.h"
#include "battle/players.h"
#include "overworld/fixture_world.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "playthrough/pilot.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "registry.h"
#include "shell/debug.h"

namespace vm {
namespace {

using namespace MapData;

// The playthrough's walker, on sketched screens whose way east is not a plain walk.
class Walker : public FixtureWorld {
protected:
    dev::Arguments arguments;
    dev::Run run{arguments};
    dev::Pilot pilot{run, dev::GameSession::Start::Catalogues};
    dev::Walker walker{pilot};
};

TEST_F(Walker, RidesTheGroundAndThrowsTheSwitchThatTheWayNeeds) {
    const struct {
        const char* what;
        std::initializer_list<std::string_view> rows;
        std::string_view objects;
        std::function<void()> script;
        Cell start;
        const char* deed;
        const char* use = nullptr;  // instead of leaving by the east
    } screens[] = {
        // A click on the exit would send him down the ice from above, and up again from below.
        {"a slide that ends where the ice ends",
         {"", "#.....#", "#.////..............", "#.////#", "#......#"},
         "",
         {},
         {1, 4},
         "rides"},
        // The short way steps on a booster that throws him back.
        {"a booster that carries him over",
         {"", "#...<...............", "#...#...", "#..>....#"},
         "",
         {},
         {1, 1},
         "rides"},
        {"a pad that sends him on",
         {"", "#..#................", "#..#"},
         "teleporter3 2,1; destination3 5,1",
         {},
         {1, 1},
         "rides"},
        // A click on the chest would send him to its lower side, over the ice and on past it.
        {"a chest over the ice",
         {"", "#...#", "#..////#"},
         "chest0 3,1",
         [] { initChest(0, {Items::wood}); },
         {1, 2},
         "chests",
         "chest0"},
        // The nearest side of the chest is a hatch, which would drop him into the next screen.
        {"a chest beside a hatch",
         {"", "#....", "#...."},
         "chest0 3,1; door0 2,1",
         [] {
             initChest(0, {Items::wood});
             doorLinks = {{0, {kEast, {1, 1}, 1, "ladder"}}};
         },
         {1, 1},
         "chests",
         "chest0"},
        // The open side of the chest is water, and nothing is used from the raft: he fells the tree on the bank.
        {"a chest on the bank, with the raft",
         {"", "#.H~~~~#", "#.####.#", "#......#"},
         "chest0 6,2; tree0 3,3",
         [] {
             initChest(0, {Items::wood});
             Items::raft.quantity = 1;
             Items::axe.quantity = 1;
         },
         {1, 1},
         "chests",
         "chest0"},
        {"a switch that opens the gate",
         {"", "#...................", "#.."},
         "switch0 2,2; gate0 6,1",
         [] {
             initSwitch(0, 1303);
             onSwitch([] { setDoors(switchOn(1303), {0}); });
         },
         {1, 1},
         "switches"},
        {"a tree across the way, and the axe",
         {"", "#..................."},
         "tree0 3,1",
         [] { Items::axe.quantity = 1; },
         {1, 1},
         "screens"},
        {"a key block across the way, and its key",
         {"", "#..................."},
         "key0 3,1",
         [] {
             Items::copperkey.quantity = 1;
             initKey(0, Items::copperkey);
         },
         {1, 1},
         "screens"},
    };
    for (const auto& sketched : screens) {
        SCOPED_TRACE(sketched.what);
        sketch(kHome, sketched.rows, sketched.objects, sketched.script);
        sketch(kEast, {"", "....", "...."});
        Maps::switchData.clear();
        Maps::chestData.clear();
        Items::wood.quantity = 0;
        pilot.game.enterMap(kHome, sketched.start.x, sketched.start.y);
        walker.settle();
        const int before = pilot.timesDone(sketched.deed);
        if (!guarded([&] { sketched.use ? walker.use(sketched.use) : walker.goTo(kEast); }))
            ADD_FAILURE() << takeFaults().at(0);
        EXPECT_EQ(sketched.use ? Items::wood.quantity : mapNo, sketched.use ? 1 : kEast);
        EXPECT_GT(pilot.timesDone(sketched.deed), before);
    }
}

TEST_F(Walker, LosesOnlyABattleThatTheStoryGoesOnFromOrThatHasAWayBackAndGoesOnFromItWonToo) {
    const struct {
        int event;
        StaticText formation;
        int level;
        std::optional<bool> lost;  // nothing: the run ends
        bool wayBack = false;      // a save to come back from
    } battles[] = {
        {Flags::TOVREK_BATTLE_1, "boss1", 1, true},   {Flags::NONE, "boss1", 1, std::nullopt},
        {Flags::TOVREK_BATTLE_1, "pier1", 10, false}, {Flags::NONE, "boss1", 1, true, true},
        {Flags::NONE, "pier1", 10, false, true},
    };
    for (const auto& battle : battles) {
        SCOPED_TRACE(battle.formation);
        int comebacks = 0;
        walker.wayBack = nullptr;
        if (battle.wayBack) {
            // As a load from the title does: the game over runs its course, and the screen comes back.
            walker.wayBack = [&] {
                ++comebacks;
                pilot.await(
                    "the game over", [] { return !Battle::running(); }, 120);
                pilot.game.enterMap(kHome, 1, 1);
            };
        }
        sketch(kHome, {"", "#...."}, "foe0 3,1", [&battle] {
            MapData::battles[0] = {.formation = battle.formation,
                                   .icon = "BossCyclopsDesert",
                                   .background = Backgrounds::DESERT_BOSS,
                                   .event = battle.event};
        });
        Maps::foeData.clear();
        pilot.game.setParty({1}, battle.level);
        Players::player1->dead = false;
        Players::player1->realHP = Players::player1->maxHP;
        pilot.game.enterMap(kHome, 1, 1);
        walker.settle();
        const std::size_t fought = walker.fights.size();
        const bool survived = guarded([&] { walker.use("foe0"); });
        const std::vector<std::string> faults = takeFaults();
        if (!battle.lost) {
            EXPECT_FALSE(survived);
            EXPECT_EQ(faults, std::vector<std::string>{
                                  "the party fell in boss1 after 1 turns, the foes at 100 % of their health"});
            continue;
        }
        EXPECT_TRUE(survived) << faults.at(0);
        ASSERT_EQ(walker.fights.size(), fought + 1);
        EXPECT_EQ(walker.fights.back().lost, *battle.lost);
        EXPECT_EQ(walker.fights.back().reloaded, battle.wayBack && *battle.lost);
        EXPECT_EQ(comebacks, walker.fights.back().reloaded ? 1 : 0);
        EXPECT_EQ(mapNo, kHome);
    }
}

// A click on the side under a foe's head goes to the foe, whose nearest side is on the ice: the hero would slide
// past it. He walks up to the foe and clicks on it.
TEST_F(Walker, MeetsAFoeWhoseSideUnderItsHeadIsTheOnlyOneOffTheIce) {
    sketch(kHome, {"", "#...#", "#.#.#", "#..////#"}, "foe0 3,2", [] {
        MapData::battles[0] = {
            .formation = "pier1", .icon = "BossCyclopsDesert", .background = Backgrounds::DESERT_BOSS};
    });
    Maps::foeData.clear();
    pilot.game.setParty({1}, 10);
    pilot.game.enterMap(kHome, 1, 3);
    walker.settle();
    if (!guarded([&] { walker.use("foe0"); })) ADD_FAILURE() << takeFaults().at(0);
    ASSERT_EQ(walker.fights.size(), 1U);
    EXPECT_FALSE(walker.fights.back().lost);
}

// Foes with no end of health are run from where there is a save to come back to; elsewhere the run ends.
TEST_F(Walker, RunsFromAFightThatGoesNowhereOnlyWithAWayBack) {
    for (const bool wayBack : {true, false}) {
        SCOPED_TRACE(wayBack ? "on a save" : "with no save");
        walker.wayBack = wayBack ? std::function<void()>([] {}) : nullptr;
        sketch(kHome, {"", "#...."}, "foe0 3,1", [] {
            MapData::battles[0] = {.formation = "jungle1",
                                   .icon = "BossCyclopsDesert",
                                   .background = Backgrounds::DESERT_BOSS,
                                   .event = Flags::INFINITE_HP};
        });
        Maps::foeData.clear();
        pilot.game.setParty({1}, 40);
        pilot.game.enterMap(kHome, 1, 1);
        walker.settle();
        const bool survived = guarded([&] { walker.use("foe0"); });
        const std::vector<std::string> faults = takeFaults();
        if (!wayBack) {
            EXPECT_EQ(faults, std::vector<std::string>{"jungle1 is not won in 400 turns"});
            continue;
        }
        ASSERT_TRUE(survived) << faults.at(0);
        EXPECT_TRUE(walker.fights.back().fled) << walker.fights.back().turns;
        EXPECT_FALSE(walker.fights.back().reloaded);
        EXPECT_EQ(mapNo, kHome);
        EXPECT_TRUE(Game::maps->object("foe0")->active());
    }
}

// A camp that felled the party every time it was met is left be, and so is all that can be reached only past it; the
// chest before it is still opened.
TEST_F(Walker, LeavesBeACampThatAlwaysFellTheParty) {
    sketch(kHome, {"", "#......#", "#.#"}, "foe0 3,1; chest0 6,1; chest1 1,2", [] {
        MapData::battles[0] = {
            .formation = "pier1", .icon = "BossCyclopsDesert", .background = Backgrounds::DESERT_BOSS};
        initChest(0, {Items::brick});
        initChest(1, {Items::wood});
    });
    Maps::foeData.clear();
    Maps::chestData.clear();
    Items::wood.quantity = Items::brick.quantity = 0;
    pilot.game.setParty({1}, 10);
    pilot.game.enterMap(kHome, 1, 1);
    walker.settle();
    walker.leaveBe("foe0");
    if (!guarded([&] { walker.explore(); })) ADD_FAILURE() << takeFaults().at(0);
    EXPECT_TRUE(walker.fights.empty());
    EXPECT_EQ(Items::wood.quantity, 1);
    EXPECT_EQ(Items::brick.quantity, 0);
}

// The last battle pays nothing and ends the story: the walk that led into it is over, and the heroes wake at home in
// the next quest.
TEST_F(Walker, GoesOnFromTheLastBattleAtHomeInTheNextQuest) {
    constexpr int kWakeUp = 152;
    sketch(kHome, {"", "#...."}, "foe0 3,1", [] {
        MapData::battles[0] = {.formation = "finalboss3",
                               .icon = "final",
                               .background = Backgrounds::FINAL_BOSS,
                               .event = Flags::FINAL_BOSS};
    });
    const std::string floor(20, '.');
    sketch(kWakeUp, {"", floor, floor, floor, floor, floor, floor, floor, floor, floor, floor, floor});
    Maps::foeData.clear();
    pilot.game.setParty({1, 2, 3}, 60);
    Debug::instantKills = true;
    pilot.game.enterMap(kHome, 1, 1);
    walker.settle();
    const bool survived = guarded([&] { walker.use("foe0"); });
    Debug::instantKills = false;
    const std::vector<std::string> faults = takeFaults();
    ASSERT_TRUE(survived) << faults.at(0);
    EXPECT_FALSE(walker.fights.back().lost);
    EXPECT_EQ(walker.fights.back().formation, "finalboss3");
    EXPECT_EQ(SaveData::questNo, 2);
    EXPECT_EQ(mapNo, kWakeUp);
}

// The endless battle is never won: once the wave of its medal has begun there is nothing more to come for, and the
// party runs, its best wave kept. Each wave may take as long as a whole battle may, so thirty of them are no fight that
// goes nowhere.
TEST_F(Walker, LeavesTheEndlessBattleOnceTheWaveOfItsMedalHasBegun) {
    sketch(kHome, {"", "#...."}, "foe0 3,1", [] {
        MapData::battles[0] = {.formation = "endlessMarathon",
                               .icon = "final",
                               .background = Backgrounds::TEMPLE_OF_RUIN,
                               .event = Flags::ENDLESS_BATTLE,
                               .respawn = true};
    });
    Maps::foeData.clear();
    Medals::endgame.unlocked = false;
    SaveData::endlessBattlesScore = 0;
    pilot.game.setParty({1, 2, 3}, 60);
    walker.wayBack = [] {};
    // Each foe stands stunned, with next to no health.
    Debug::instantKills = Debug::stunFoes = true;
    pilot.game.enterMap(kHome, 1, 1);
    walker.settle();
    const bool survived = guarded([&] { walker.use("foe0"); });
    Debug::instantKills = Debug::stunFoes = false;
    const std::vector<std::string> faults = takeFaults();
    ASSERT_TRUE(survived) << faults.at(0);
    const dev::FightReport& fought = walker.fights.back();
    EXPECT_TRUE(fought.fled);
    EXPECT_FALSE(fought.reloaded);
    EXPECT_EQ(fought.endlessWave, Medals::endgame.value);
    EXPECT_EQ(SaveData::endlessBattlesScore, Medals::endgame.value);
    EXPECT_TRUE(Medals::endgame.unlocked);
    EXPECT_FALSE(Battle::endlessBattle);
    EXPECT_EQ(mapNo, kHome);
}

// The raft is boarded only from a pier: the water nearest the hero, off the sand, is not the water he can step onto.
TEST_F(Walker, TakesToTheWaterFromAPier) {
    sketch(kHome, {"", "#...H~~", "#~~..."});
    Items::raft.quantity = 1;
    pilot.game.enterMap(kHome, 1, 1);
    walker.settle();
    if (!guarded([&] { walker.takeToTheWater(); })) ADD_FAILURE() << takeFaults().at(0);
    EXPECT_EQ(Game::maps->heroCell(), (Cell{5, 1}));
    EXPECT_TRUE(MapPlayer::watered);
    Items::raft.quantity = 0;
}

}  // namespace
}  // namespace vm
