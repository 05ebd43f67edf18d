/*
 * Parses small formation texts into a fresh catalogue, then holds the game's own battle tables and
 * its endless wave generator to the facts that quests and medals rest on. The parsing tests work
 * from strings through one helper. The later ones read the shared catalogue, or open a bout or
 * session first and then follow static state in Battle, SaveData, Weather and Medals, which the
 * calls under test change.
 */
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "formations/catalogue.h"
#include "formations/endless_patterns.h"
#include "harness/foe_bout.h"
#include "overworld/npcs/npc.h"
#include "overworld/npcs/npcs.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/global.h"
#include "skills/weather.h"

namespace vm {
namespace {

// Formations go in before levels, because level lines refer to formations by name. The file names
// given here lead the error messages, so a refusal can be pinned to a place such as
// a.formations:3.
FormationCatalogue read(std::string_view formations, std::string_view levels = "") {
    FormationCatalogue catalogue;
    catalogue.readFormations(splitContentLines("a.formations", formations));
    catalogue.readStoryLevels(splitContentLines("story.levels", levels));
    return catalogue;
}

TEST(Formations, ReadsSignedBonusesAndScalesAndKeepsTheCataloguesApart) {
    // A semicolon parts the foes of one wave and a line break starts the next, so Idol is wave 0,
    // place 1 and Bear is wave 1, place 0. The dash leaves the alternative without a level, which
    // reads as 0.
    const FormationCatalogue catalogue =
        read("formation a\n  Bat 700,200; Idol -10 800,130 -125%\n  Bear +3 810,300 90%\nalternative a\n  Dog 1,2\n",
             "a 4 -");
    const Formation& main = *catalogue.find("a", false);
    ASSERT_EQ(main.waves.size(), 2u);
    const FormationEntry& idol = main.waves[0].at(1);
    EXPECT_EQ(std::tie(idol.foe, idol.levelBonus, idol.x, idol.y, idol.scale), std::tuple("Idol", -10, 800, 130, -125));
    EXPECT_EQ(main.waves[1][0].levelBonus, 3);
    EXPECT_EQ(main.waves[0][0].scale, 0);
    EXPECT_EQ(main.storyLevel, 4);
    EXPECT_TRUE(catalogue.find("a", true)->alternative);
    EXPECT_EQ(catalogue.find("a", true)->storyLevel, 0);
    EXPECT_EQ(catalogue.find("b", false), nullptr);
}

TEST(Formations, RefusesUnsoundFilesByLine) {
    const std::string two = "formation a\n  A 1,1\nformation b\n  A 1,1\n";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"formation a\nformation b\n  A 1,1", "", "a.formations:1"},
        {"formation a\n  A 1,1\nformation a\n  A 1,1", "", "a.formations:3"},
        {"formation a\n  A 1,1; A 1,1; A 1,1; A 1,1; A 1,1; A 1,1", "", "a.formations:2"},
        {"formation a\n  A +1", "", "a.formations:2"},
        {"formation a\n  A 1,1 75", "", "a.formations:2"},
        {"formation a\n  A 1,1;", "", "a.formations:2"},
        {"  A 1,1", "", "a.formations:1"},
        {two, "a 5 -\nb 4 -", "story.levels:2"},
        {two, "a 5 5", "story.levels:1"},
    };
    for (const auto& [formations, levels, place] : cases) {
        try {
            read(formations, levels);
            ADD_FAILURE() << "accepted: " << formations << levels;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(place)) << error.what();
        }
    }
}

TEST(Formations, EveryBattleHasItsAlternativeAndItsStoryLevel) {
    for (const Formation* formation : FormationCatalogue::ofGame().all()) {
        static const std::set<std::string> lone{"demo1", "demo2", "qtx1test", "endlessMarathon", "superboss1B"};
        // The twin is sought in the opposite table, so a pair is checked from both sides. A name
        // in the lone set must have none.
        const Formation* twin =
            formation->alternative ? Battles::find(formation->name) : BattlesAlt::find(formation->name);
        EXPECT_EQ(twin == nullptr, lone.contains(formation->name)) << formation->name;
    }
    // The stray is met early, but is meant to be come back to.
    EXPECT_EQ(Battles::find("dog")->storyLevel, 10);
    EXPECT_EQ(BattlesAlt::find("dog")->storyLevel + BattlesAlt::find("dog")->waves[0][0].levelBonus, 19);
    EXPECT_EQ(Battles::find("finalboss")->storyLevel, 35);
    EXPECT_EQ(Battles::find("tovrek1")->storyLevel, 0);
    EXPECT_EQ(Battles::find("chair")->storyLevel, 0);
    EXPECT_EQ(BattlesAlt::find("chair")->storyLevel, 11);
}

// The boy on the river landing wants ten batteries, which only the idols of its four robot camps carry, one each.
TEST(Formations, TheRobotCampsCarryTheBatteriesThatTheirQuestWants) {
    for (const bool alternative : {false, true}) {
        int idols = 0;
        for (const char* camp : {"robots1", "robots2", "robots3", "robots4"}) {
            const Formation* formation = alternative ? BattlesAlt::find(camp) : Battles::find(camp);
            ASSERT_NE(formation, nullptr) << camp;
            for (const Wave& wave : formation->waves) {
                idols += static_cast<int>(std::ranges::count_if(wave, [](const FormationEntry& entry) {
                    return entry.foe == "IdolMetal" || entry.foe == "PixelIdol";
                }));
            }
        }
        EXPECT_GE(idols, NPCs::weeb.quest.front().count) << (alternative ? "alternative" : "main");
    }
}

// Equal compares lengths as well as places in order, so a wave with one foe more or fewer than a
// pattern does not follow it.
bool followsOneOf(const Wave& wave, const std::vector<Battles::Pattern>& patterns) {
    return std::ranges::any_of(patterns, [&](const Battles::Pattern& pattern) {
        return std::ranges::equal(wave, pattern.places, [](const FormationEntry& entry, const auto& place) {
            return entry.x == place.x && entry.y == place.y;
        });
    });
}

TEST(Formations, AWaveOfFoesThatAreAllPendingIsPassedOver) {
    dev::FoeBout bout;
    const Wave unbuilt{{.foe = "PixelBat", .x = 780, .y = 300}}, built{{.foe = "BatBone", .x = 780, .y = 300}};
    if (dev::isBuilt(unbuilt)) GTEST_SKIP();
    const Formation formation{.name = "gaps", .waves = {unbuilt, built, unbuilt, built}};
    bout.fight(formation);
    // Waves count from one: with the first and third unbuilt, the bout opens on 2 and, once its
    // only foe has fallen, goes on to 4.
    ASSERT_TRUE(bout.stepUntil([] { return Battle::wave == 2; }, 300));
    bout.settle();
    bout.strike(bout.foe(), 10);
    bout.passRound();
    EXPECT_TRUE(bout.stepUntil([] { return Battle::wave == 4; }, 300));
}

TEST(EndlessBattle, EveryFifthWaveIsHeavyAndTheThirtiethEarnsTheMedal) {
    dev::GameSession game;
    for (int number = 1; number <= 40; ++number) {
        // Rain is set again before every wave, so finding no weather afterwards proves that the
        // generator cleared it.
        Weather::currentWeather = &Weather::RAIN;
        const Wave wave = Battles::generateEndlessBattleWave();
        EXPECT_TRUE(followsOneOf(wave, number % 5 == 0 ? Battles::kHeavyPatterns : Battles::kUsualPatterns)) << number;
        EXPECT_EQ(SaveData::endlessBattlesScore, number);
        EXPECT_EQ(Medals::endgame.unlocked, number >= 30);
        EXPECT_EQ(Weather::currentWeather, &Weather::NONE);
    }
    // With the counter back at 0, one wave makes it 1 and the call with false leaves it there. The
    // score stays at 40 because a shorter run does not lower it.
    Battle::endlessBattleWave = 0;
    Battles::generateEndlessBattleWave();
    Battles::generateEndlessBattleWave(false);
    EXPECT_EQ(Battle::endlessBattleWave, 1);
    EXPECT_EQ(SaveData::endlessBattlesScore, 40);
}

}  // namespace
}  // namespace vm
