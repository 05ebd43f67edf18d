/*
 * Checks when medals and aces are granted, how medals files of two lengths are read back, how the
 * pop-up sends its queue, and how the ending's threshold and the heroes' relationships add up.
 * Medals, options, flags and relationships are static, so a test opens a session first, sets them
 * directly, and calls forget when it wants to see only what a file brings back.
 */
#include "progress/medals.h"
#include "battle/relationships.h"
#include "front_end/medal_keeping.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/battle.h"
#include "battle/players.h"
#include "capture/summons.h"
#include "front_end/medal_box.h"
#include "front_end/save/medal_file.h"
#include "front_end/save/storage.h"
#include "front_end/settings.h"
#include "harness/game_session.h"
#include "progress/save_data.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"

namespace vm {
namespace {

using namespace Medals;

TEST(Medals, EpicOnesNeedEpicWithoutCheatsAndAcesEveryChallenge) {
    dev::GameSession game;
    Options::difficulty = Options::HARD;
    // None of these three unlocks may count: the first is not on Epic, the second has oneHP on,
    // and the last meets trailer mode as well. A refused unlock must not create the medals file
    // either.
    unlock(popEye);
    Options::difficulty = Options::EPIC;
    Options::oneHP = true;
    unlock(popEye);
    Debug::trailerMode = true;
    unlock(swamped);
    EXPECT_EQ(countMedals(), 0);
    EXPECT_FALSE(std::filesystem::exists(Storage::pathOf("medals")));

    Debug::trailerMode = Options::oneHP = false;
    unlock(popEye);
    EXPECT_TRUE(popEye.unlocked && !popEye.aced);
    for (int n = 1; n <= 15; ++n) Settings::control("h" + std::to_string(n)).press();
    // popEye is already unlocked and gains its ace on this second unlock, while swamped gains none
    // even with the challenges on.
    for (Medal* medal : {&popEye, &reformat, &swamped}) unlock(*medal);

    forget();
    loadMisc();
    EXPECT_EQ(countMedals(), 3);
    EXPECT_TRUE(popEye.aced && reformat.aced && !swamped.aced);
}

// A medals file keeps each medal at its place, as every file written so far has: 135 places, the 104th kept empty.
TEST(Medals, AFileOfEveryEarlierFormKeepsItsMedals) {
    dev::GameSession game;
    for (const std::size_t places : {135, 104}) {
        Json marks = std::vector<bool>(places, false), aces = marks;
        // Places count from zero, so 103 is the 104th, the empty one. Of the five marks set here
        // four count, and place 134 brings the longer file to five.
        for (const std::size_t place : {0, 9, 73, 102, 103}) marks[place] = true;
        if (places > 134) marks[134] = aces[104] = true;
        aces[73] = true;
        const std::optional<MedalFile> file = MedalFile::fromJson({{"medals", marks}, {"aces", aces}, {"score", 7}});
        ASSERT_TRUE(file) << places;
        forget();
        file->apply();
        for (const Medal* won : {&whatGame, &worldSaved, &popEye, &minibossSlayer})
            EXPECT_TRUE(won->unlocked) << won->SID;
        EXPECT_TRUE(popEye.aced && !worldSaved.aced);
        EXPECT_EQ(watchCredits.unlocked, places > 134);
        EXPECT_EQ(sixthSense.aced, places > 134);
        EXPECT_EQ(countMedals(), places > 134 ? 5 : 4) << "the empty place counts for nothing";
        EXPECT_EQ(MedalFile::current().toJson()["medals"].size(), MEDALS.size());
    }
    // Every medal has its place once, and all but the one never awarded are on the medal pages.
    for (Medal* medal : Enrolled<Medal>::all()) {
        EXPECT_EQ(std::ranges::count(MEDALS, medal), 1) << medal->SID;
        EXPECT_EQ(std::ranges::count(MEDALS_DISPLAY_PREMIUM, medal), medal == &masterOfGods ? 0 : 1) << medal->SID;
    }
}

TEST(Medals, ThePopUpSendsWhatWaitsNewestFirstAndOutlastsTheScreen) {
    dev::GameSession game;
    unlock(swamped);
    game.step(40);
    unlock(glitch);
    // The screen's children are stopped while both medals still wait. The sending must go on
    // regardless, with glitch first although it was unlocked later.
    Main::stopAllChildren(*Game::root);
    Main::errorLog.clear();
    game.step(81);
    EXPECT_EQ(Main::errorLog, "");
    game.step(40);
    EXPECT_EQ(Main::errorLog, " Unlocking mobile medal: glitch Unlocking mobile medal: swamped");
    EXPECT_EQ(Game::root->medalBox->numChildren(), 0);
}

TEST(Ending, TheThresholdIsCutAfterEveryStep) {
    dev::GameSession game;
    // Marking the medals directly passes by the conditions that unlock sets.
    for (int place = 0; place < 100; ++place) MEDALS_DISPLAY_PREMIUM[place]->unlocked = true;
    SaveData::foesSpared = 30;
    SaveData::foesExecuted = 10;
    SaveData::chestsOpened = 200;
    Summons::OWNED_SUMMONS.assign(Summons::ALL_SUMMONS.begin(), Summons::ALL_SUMMONS.begin() + 50);
    SaveData::calculateEndingTheshold();
    // Rounding once at the end instead of after each step could give another whole number, so the
    // exact value is pinned.
    EXPECT_EQ(SaveData::endingThreshhold, 2736);

    Game::root->initMore();
    forget();
    ultimateHero.unlocked = true;
    SaveData::calculateEndingTheshold();
    EXPECT_EQ(SaveData::endingThreshhold, -1406);
}

// The pairs who fight side by side grow close from the tank on, three times as fast unless Whiskett leads the row.
TEST(Ending, PairsInTheRowGrowCloserUnlessTheCatLeadsIt) {
    using namespace Players;
    dev::GameSession game;
    Battle::players = {player1, player2, player4};
    SaveData::buildRelationships();
    EXPECT_EQ(SaveData::dravikXlirz, 0);
    Flags::TANK_DEFEATED.quantity = 1;
    // The figures are running totals, not gains. For dravikXlirz the first row gives 3, the single
    // pair in the second gives 3 more for 6, and the row led by the cat adds 1 for 7.
    const struct {
        std::vector<Player*> row;
        double dravikXlirz, dravikXmireth, mirethXlirz;
    } rounds[] = {
        {{player1, player2, player4}, 3, 3, 3},  // three friends: three pairs, three times over
        {{player1, player2, player5}, 6, 3, 3},  // the cat behind them: one pair
        {{player5, player1, player2}, 7, 3, 3},  // the cat in front: one point
        {{player2, player5, player4}, 7, 3, 6},
    };
    for (const auto& [row, dravikXlirz, dravikXmireth, mirethXlirz] : rounds) {
        Battle::players = row;
        SaveData::buildRelationships();
        EXPECT_EQ(SaveData::dravikXlirz, dravikXlirz);
        EXPECT_EQ(SaveData::dravikXmireth, dravikXmireth);
        EXPECT_EQ(SaveData::mirethXlirz, mirethXlirz);
    }
    // The row is static, so it is emptied for the tests that follow.
    Battle::players.clear();
    EXPECT_EQ(SaveData::dravikXtovrek + SaveData::tovrekXlirz + SaveData::tovrekXmireth, 0);
}

}  // namespace
}  // namespace vm
