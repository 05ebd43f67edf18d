/*
 * Checks the shell by setting the game's shared static values, stepping a GameSession frame by
 * frame or calling one shell function, and reading those statics back. Where a test uses a
 * session, it builds it before it changes the statics. The season and launch tests build none and
 * work on the statics alone. Sounds and opened links are read from the session, caught errors from
 * takeFaults().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/players.h"
#include "foes/cats.h"
#include "foes/cyclopes.h"
#include "foes/tanks.h"
#include "harness/game_session.h"
#include "items/items.h"
#include "overworld/map_flags.h"
#include "overworld/maps/mineshaft_maze.h"
#include "overworld/npcs/npcs.h"
#include "overworld/world_state.h"
#include "progress/save_data.h"
#include "runtime/text_field.h"
#include "shell/aspect_ratios.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/links.h"
#include "shell/main.h"
#include "shell/sfx.h"
#include "text/set_strings.h"
#include "widgets/icon.h"
#include "widgets/tooltip.h"

namespace vm {
namespace {

TEST(MainLoop, ASoundStartsOncePerFrame) {
    dev::GameSession game;
    SFX::playSound("bighit");
    SFX::playSound("bighit");
    // The two requests before this step share a frame and count once; the third falls in the next
    // frame and counts again, so 1 + 1 gives 2.
    game.step();
    SFX::playSound("bighit");
    EXPECT_EQ(game.audio.recentSounds.size(), 2u);
}

TEST(MainLoop, PlayTimeCountsOnlyDuringPlay) {
    dev::GameSession game;
    game.step(90);
    // 90 steps make 3 seconds, so play runs at 30 frames a second. Either of the next two
    // stretches would add 3 more if the clock ran there.
    EXPECT_EQ(SaveData::playTime, 3);
    stage().setActive(false);
    game.step(90);
    stage().setActive(true);
    Game::mode = Game::MAIN_MENU;
    game.step(90);
    EXPECT_EQ(SaveData::playTime, 3);
}

TEST(MainLoop, AnUncaughtErrorIsShownAndPlayGoesOn) {
    dev::GameSession game;
    // The error leaves a callback, so the loop itself has to catch it; otherwise step() would
    // throw and end the test here.
    Game::root->afterTicks(1, [] { throw Fault("the ferry sank"); });
    game.step(30);
    EXPECT_EQ(takeFaults().size(), 1u);
    EXPECT_TRUE(Game::root->errorDisplay->visible);
    EXPECT_EQ(Game::root->errorDisplay->text, "the ferry sank   ");
    EXPECT_EQ(Game::s, 30);
}

TEST(NewGamePlus, KeepsWhatWasEarnedAndForgetsTheStory) {
    dev::GameSession game;
    game.setParty({1, 2, 3}, 20);
    Items::hammer.quantity = Items::pizza.quantity = Flags::TANK_DEFEATED.quantity = 1;
    SaveData::money = SaveData::chestsOpened = 900;
    NPCs::roku.flag = false;
    Main::newGamePlus();
    EXPECT_EQ(std::tuple(SaveData::questNo, SaveData::money, Items::pizza.quantity), std::tuple(2, 900, 1));
    EXPECT_EQ(Players::player3->level, 20);
    EXPECT_EQ(Game::party.size(), 1u);
    // A single value left over makes the whole expression true. The flag of roku is the odd one:
    // it must return to true, not to zero.
    EXPECT_FALSE(Items::hammer.quantity || Flags::TANK_DEFEATED.quantity || SaveData::chestsOpened || !NPCs::roku.flag);
}

// What a foe family, the maze or the battle stage keeps for itself goes back at launch with the shared values, though
// the shell cannot see those rooms.
TEST(Global, ALaunchForgetsWhatEachRoomKeeps) {
    // Every value is first moved off its default, so one that the reset misses shows up.
    // counterEnabled rests at true and is therefore set to false.
    family::oneSisterDown = family::skeletonCatFell = family::tankRefillingEscorts = true;
    BattleStage::foldPaperWhenSettled = BattleStage::leaveArcadeWhenSettled = true;
    MapData::mazeRoomsEntered = 3;
    Battle::endlessBattle = Battle::counter = Battle::bowwhack = Battle::pumpkus = true;
    Battle::counterEnabled = false;
    Battle::hydras = Battle::endlessBattleWave = Tooltip::skillMenuEntries = Icon::chosenSlot = 4;
    SetStrings::autofit = 1.5;
    Global::resetToDefaults();
    EXPECT_FALSE(family::oneSisterDown);
    EXPECT_FALSE(family::skeletonCatFell);
    EXPECT_FALSE(family::tankRefillingEscorts);
    EXPECT_FALSE(BattleStage::foldPaperWhenSettled);
    EXPECT_FALSE(BattleStage::leaveArcadeWhenSettled);
    EXPECT_EQ(MapData::mazeRoomsEntered, 0);
    EXPECT_FALSE(Battle::endlessBattle || Battle::counter || Battle::bowwhack || Battle::pumpkus);
    EXPECT_TRUE(Battle::counterEnabled);
    EXPECT_EQ(Battle::hydras + Battle::endlessBattleWave + Tooltip::skillMenuEntries + Icon::chosenSlot, 0);
    EXPECT_EQ(SetStrings::autofit, 0);
}

TEST(AspectRatios, WideScreensGetTheirShareOfRoom) {
    // The layout uses at most 250 of the extra width; the stage shows all of it, up to 12:5.
    struct Case {
        int width, height, extra;
        double shown;
        int battleExtra, mapShift, mapColumnsBeyond;
    };
    for (const Case& screen : {Case{1920, 1080, 0, 0, 0, 0, 0},
                               {1000, 2400, 0, 0, 0, 0, 0},
                               {2160, 1080, 125, 125, 50, 64, 1},
                               {2960, 1440, 156, 156.25, 62, 72, 1},
                               {2340, 1080, 218, 218.75, 87, 72, 1},
                               {2560, 1080, 250, 1000 * 64 / 27.0 * 9 / 16 - 1000, 100, 72, 2},
                               {3840, 1080, 250, 350, 100, 72, 2}}) {
        SCOPED_TRACE(screen.width);
        dev::GameSession game({.width = screen.width, .height = screen.height});
        // A 16:9 screen counts as 1000 wide. 2960x1440 gives 1000 * 2960 / 1440 * 9 / 16 =
        // 1156.25, so 156.25 is shown and the layout takes the whole 156. 3840x1080 is held at
        // 12:5, which shows 350, and the layout stops at 250.
        EXPECT_EQ(AspectRatios::horizontalExtraPixels, screen.extra);
        EXPECT_NEAR(stage().extraWidth(), screen.shown, 1e-6);
        EXPECT_EQ(AspectRatios::extraBattlePixels, screen.battleExtra);
        EXPECT_DOUBLE_EQ(AspectRatios::foeShift(775), screen.battleExtra / 2.0);
        Clip map;
        AspectRatios::scaleMap(map);
        EXPECT_EQ(map.x, -screen.mapShift);
        EXPECT_DOUBLE_EQ(map.scaleY * 480, screen.extra ? kStageHeight : 480);
        // The columns a map paints beyond its edges reach the edges of the window.
        const double beyond = std::ceil(AspectRatios::mapOverhang() / 50);
        // From 125 extra pixels on, the table lists at least one column, even if the overhang
        // rounds up to none.
        EXPECT_EQ(std::max(beyond, screen.extra >= 125 ? 1.0 : 0.0), screen.mapColumnsBeyond);
        if (screen.extra >= 125) {
            EXPECT_LE(map.x - map.scaleX * 50 * beyond, stage().visibleArea().x + 1e-9);
        }
    }
}

TEST(Flags, SeasonsIncludeBothEnds) {
    using namespace Flags;
    // Months count from 0, so {0, 7} is 7 January and Christmas runs across the new year. Seasons
    // may overlap, as "VL" shows. Flags carry over from row to row, so the empty rows also prove
    // that checkSeason() clears them.
    const std::pair<Date, std::string> days[] = {
        {{9, 31}, "H"},  {{10, 7}, "H"}, {{10, 8}, ""}, {{11, 1}, "C"}, {{0, 7}, "C"},  {{0, 8}, ""}, {{0, 18}, "L"},
        {{1, 10}, "VL"}, {{1, 26}, ""},  {{2, 13}, ""}, {{2, 14}, "E"}, {{3, 30}, "E"}, {{4, 1}, ""}};
    for (const auto& [day, expected] : days) {
        date = day;
        checkSeason();
        std::string seasons;
        // The pairs copy the flags, so this list must be built after checkSeason() has run for the
        // day.
        for (const auto& [flag, letter] :
             {std::pair{HALLOWEEN, 'H'}, {CHRISTMAS, 'C'}, {VALENTINES, 'V'}, {LUNAR, 'L'}, {EASTER, 'E'}}) {
            if (flag.quantity) seasons += letter;
        }
        EXPECT_EQ(seasons, expected) << day.month << "/" << day.day;
    }
}

TEST(Flags, FinishedQuestsChangeTheWorldAndMakeTheirNoiseOnce) {
    using namespace Flags;
    dev::GameSession game;
    NPCs::roku.flag = NPCs::albrecht.flag = NPCs::maka.flag = false;
    TANK_DEFEATED.quantity = GLITCHINESS.quantity = 1;
    WorldState::switchData[183] = true;
    WorldState::switchData[184] = false;
    setFlagsOnMapChange();
    EXPECT_EQ(HOUSE_BOMBED.quantity, 2);
    // Reading the sound also empties it. Without that, the old "explosion" would still be there
    // after the second call, which must not make the noise again.
    EXPECT_EQ(std::exchange(soundFlag, {}), "explosion");
    EXPECT_EQ(FISHING.quantity, 2);
    EXPECT_TRUE(WorldState::switchData[181]);
    EXPECT_EQ(BOTH_SWITCH.quantity, 0);

    NPCs::jerryB.flag = false;
    setFlagsOnMapChange();
    EXPECT_EQ(soundFlag, "");
    EXPECT_EQ(FISHING.quantity, 1);
    EXPECT_EQ(GLITCHINESS.quantity, 0);
}

TEST(Links, TheSupportMailsBodyIsEncodedAndEmptyLinksStayShut) {
    dev::GameSession game;
    Links::openLink(Links::supportMail("", "anything"));
    Links::openLink(Links::supportMail("help@example.org", "é &cc=x\n"));
    // One entry proves that the mail without an address opened nothing. The é becomes its two
    // UTF-8 bytes, C3 A9; a bare & or = would let "cc=x" be read as a further field of the mail
    // instead of as body text.
    EXPECT_EQ(game.desktop.openedLinks,
              std::vector<std::string>{"mailto:help@example.org?subject=QTX5%20Help&body=%C3%A9%20%26cc%3Dx%0A"});
}

}  // namespace
}  // namespace vm
