// The front end, played by the pointer.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/players.h"
#include "front_end/intro.h"
#include "front_end/main_menu.h"
#include "front_end/minigame.h"
#include "front_end/save/save_slots.h"
#include "front_end/scratch_folder.h"
#include "front_end/screens/credits.h"
#include "front_end/settings.h"
#include "harness/game_session.h"
#include "harness/save_fuzzer.h"
#include "overworld/hub/map_menu.h"
#include "overworld/maps.h"
#include "progress/medals.h"
#include "runtime/files.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/main.h"
#include "shell/options.h"
#include "text/set_strings.h"
#include "widgets/button.h"
#include "widgets/controls.h"

namespace vm {
namespace {

using dev::GameSession;
using Start = GameSession::Start;

// Presses buttons one after another, leaving time for each fade.
void press(GameSession& game, std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
        game.click(button);
        // The steps also follow the last click, so a press returns with its effect settled. A test
        // that must act within a fade calls game.click itself.
        game.step(14);
    }
}

// Opens a menu by a call on the stage, not by the pointer, and steps no frames. The key is
// captured as a pointer, so it must outlive the call; the tests pass literals.
void openMenu(const char* key) {
    stage().run([key] { Game::mapMenu->openMenu(key); });
}

// Both halves matter: the title is built while the intro still stands, so the menu alone does not
// mean the intro has gone. It reads Game::root, so it can be handed to stepUntil in whichever
// session is running.
bool introIsOver() {
    return Game::root->mainMenu && !Game::root->intro;
}

TEST(Opening, TheHundredthIdolEarnsAMedalAndThePosterShowsOnlyOnce) {
    const ScratchFolder data("data");
    {
        // The inner scope ends this session before the next one launches on the same folder. The
        // folder is declared outside it and so outlives both.
        GameSession game(Start::Launch, {.dataFolder = data.path});
        const Minigame& minigame = *Game::root->minigame;
        // The frame limit turns a stuck minigame into a failed check further down instead of an
        // endless loop. Within the loop win must still be false, so 99 idols are not enough.
        for (int frame = 0; minigame.score < 100 && frame < 3000; ++frame) {
            ASSERT_FALSE(Minigame::win);
            ASSERT_EQ(std::ranges::count(minigame.foes, true, [](const Ref<Clip>& foe) { return bool(foe); }), 12);
            // The remainder walks the rows in turn and keeps the index below kRows, so one empty
            // or covered row cannot hold up the rest.
            const Ref<Clip> idol = minigame.foes[frame % Minigame::kRows];
            // An idol is clicked if it exists, listens and can be reached; otherwise one frame
            // passes, so that the foes can move on.
            idol && idol->listens() && game.reach(idol) ? game.click(idol) : game.step();
        }
        press(game, {"ger"});
        ASSERT_TRUE(game.stepUntil([&] { return Game::root->intro && !Game::root->intro->playing(); }));
        press(game, {"posterClose"});
        ASSERT_TRUE(game.stepUntil(introIsOver));
        EXPECT_TRUE(Medals::whatGame.unlocked);
        EXPECT_EQ(game.audio.track, "OfRainbows");
    }
    GameSession game(Start::Launch, {.dataFolder = data.path});
    // Read before a button is pressed in this session, so the language can come only from what the
    // first launch stored.
    EXPECT_EQ(Options::language, Options::GERMAN);
    press(game, {"eng"});
    game.step(20);
    press(game, {"skip"});
    // No posterClose is pressed here. A poster waiting to be closed, as in the first launch, would
    // hold the intro past these 40 frames and fail the check.
    EXPECT_TRUE(game.stepUntil(introIsOver, 40));
    EXPECT_TRUE(Medals::whatGame.unlocked);
}

TEST(Title, TheLastChoiceDuringAFadeWins) {
    GameSession game(Start::Title);
    // A bare click with no steps after it: the fade to the continue screen is still under way when
    // options is pressed, and the later choice must win.
    game.click("continue");
    press(game, {"options"});
    EXPECT_EQ(Game::root->mainMenu->screen(), MainMenu::OPTIONS);
    press(game, {"back", "quit"});
    EXPECT_TRUE(game.window.quitRequested);
}

// The intro reads the slots only after the title is built: a game saved on an earlier day still puts the gold on
// Continue.
TEST(Title, LeadsOnToAGameSavedBeforeTheLaunch) {
    const ScratchFolder data("data");
    {
        GameSession game(Start::Title, {.dataFolder = data.path});
        EXPECT_TRUE(static_cast<Button&>(*game.find("newGame")).selected);
        // No game is running on the title, so a position is put in place by hand for the capture.
        // It is cleared once the slot is written, so that it does not reach the next session.
        Game::tempSave = Game::Position{.x = 8, .y = 6, .mapNo = World::mapAt({Constants::MAP_X, Constants::MAP_Y})};
        ASSERT_TRUE(SaveSlots::write(2, SavedGame::capture()));
        Game::tempSave.reset();
    }
    GameSession game(Start::Launch, {.dataFolder = data.path});
    press(game, {"eng"});
    game.step(20);
    press(game, {"skip"});
    // Finding the button is not enough: it must also be reachable, or the click meant to close the
    // poster could come too early.
    const auto posterUp = [&] {
        const Ref<Clip> close = game.find("posterClose");
        return close && game.reach(close).has_value();
    };
    // Accepts either ending, with or without a poster, and closes the poster only if the intro is
    // still there.
    ASSERT_TRUE(game.stepUntil([&] { return introIsOver() || posterUp(); }, 400));
    if (!introIsOver()) press(game, {"posterClose"});
    ASSERT_TRUE(game.stepUntil(introIsOver, 40));
    EXPECT_TRUE(static_cast<Button&>(*game.find("continue")).selected);
    EXPECT_FALSE(static_cast<Button&>(*game.find("newGame")).selected);
}

// A right click and a downward swipe both mean back: a dialog closes first, then the screen gives way to the title.
TEST(Title, BackLeavesTheDialogInFrontAndThenTheScreen) {
    // One path through the title: the button that opens a screen, then the buttons that stack
    // dialogs on it. With backup and load there are two dialogs, so two backs must stay on the
    // screen and the third must reach the title.
    struct Case {
        const char* screen;
        std::vector<std::string_view> opens;  // the dialogs in front, the last on top
    };
    for (const bool swiping : {false, true}) {
        GameSession game(Start::Title);
        Game::tempSave = Game::Position{.x = 8, .y = 6, .mapNo = World::mapAt({Constants::MAP_X, Constants::MAP_Y})};
        SaveSlots::write(2, SavedGame::capture());
        Game::tempSave.reset();
        const auto back = [&] {
            swiping ? game.swipeDown() : game.rightClick();
            game.step(14);
        };
        // The cases share one session, so each relies on the one before it having ended on the
        // title.
        for (const auto& [screen, opens] :
             {Case{"continue", {"delete2"}}, Case{"continue", {"backup", "load"}}, Case{"options", {"exp"}},
              Case{"medals", {}}, Case{"custom", {}}, Case{"credits", {}}, Case{"cloud", {}}}) {
            SCOPED_TRACE(fmt::format("{} {}", screen, swiping ? "swiped" : "right-clicked"));
            press(game, {screen});
            for (const std::string_view button : opens) press(game, {button});
            for (std::size_t open = opens.size(); open > 0; --open) {
                ASSERT_TRUE(game.find("dialog"));
                back();
                EXPECT_NE(Game::root->mainMenu->screen(), MainMenu::TITLE);
            }
            EXPECT_FALSE(game.find("dialog"));
            back();
            EXPECT_EQ(Game::root->mainMenu->screen(), MainMenu::TITLE);
        }
        // The first case opened the delete question for slot 2 and left it by going back, so the
        // save must still be there.
        EXPECT_TRUE(SaveSlots::at(2)) << "a question taken back is answered no";
        back();
        EXPECT_EQ(Game::root->mainMenu->screen(), MainMenu::TITLE) << "the title has no way back";
        press(game, {"errorB"});
        ASSERT_TRUE(game.find("errorLog"));
        back();
        EXPECT_FALSE(game.find("errorLog")) << "the log folds away";
        EXPECT_EQ(Game::root->mainMenu->screen(), MainMenu::TITLE);
    }
}

TEST(Title, CustomModesGoWithCancelAndStayWithStart) {
    GameSession game(Start::Title);
    // Leaving by back must undo the choice of custom1. The next line leaves by start instead,
    // which keeps the modes and goes on to the map.
    press(game, {"custom", "custom1", "back"});
    EXPECT_FALSE(Options::customEnabled());
    press(game, {"custom", "custom2", "custom7", "custom6", "start"});
    EXPECT_TRUE(Options::altWeather && Options::threePlayerMode && !Options::twoPlayerMode);
    EXPECT_EQ(Game::mode, Game::MAP);
}

TEST(Title, OptionsActAtOnceAndReachTheFile) {
    GameSession game(Start::Title);
    press(game, {"options", "high", "epic", "players", "res3", "blue"});
    // The drag starts at the slider's middle and runs 200 to the right, which must end at full
    // volume: 1 in the audio, 100 in Options.
    const Point slider = game.find("optionsPanel/sound")->stageBounds().center();
    game.drag(slider, slider + Point{200, 0});
    EXPECT_EQ(stage().quality, Quality::High);
    EXPECT_EQ(game.window.width, 1600);
    EXPECT_EQ(game.audio.soundVolume, 1);
    EXPECT_FALSE(Options::idleFoes);
    press(game, {"fullscreen", "fre"});
    EXPECT_TRUE(game.window.fullscreen);
    // The label is compared with the French table while the options screen is still open, so the
    // new language must reach buttons already on show.
    EXPECT_EQ(game.find("back").as<Button>()->label().text, textTable(Options::FRENCH, "menus").text("main9"));

    // The reset wipes the values in memory. Without it the checks below would pass even if nothing
    // had been written to the file.
    Options::resetToDefaults();
    Options::load();
    EXPECT_TRUE(Options::difficulty == Options::EPIC && Options::language == Options::FRENCH &&
                Options::fullscreenMode);
    // Sound and skin were changed above; music was left alone and must come back as 40.
    EXPECT_EQ(std::tuple(Options::sound, Options::music, Options::GUIskin), std::tuple(100, 40, 1));
}

TEST(Title, OnlyTheWholeCreditsEarnTheirMedalAndDeletingAsksFirst) {
    GameSession game(Start::Title);
    press(game, {"credits"});
    // Counted from the click, press has already stepped 14 frames, so this stops 16 short of the
    // last one. The next 30 go 14 past it.
    game.step(Credits::kLastFrame - 30);
    EXPECT_FALSE(Medals::watchCredits.unlocked);
    game.step(30);
    // Answering no must leave the medal just earned in place; the yes further down must bring the
    // count to zero and return to the title.
    press(game, {"back", "medals", "page3", "delete", "no"});
    EXPECT_TRUE(Medals::watchCredits.unlocked);
    press(game, {"delete", "yes"});
    EXPECT_EQ(Medals::countMedals(), 0);
    EXPECT_EQ(Game::root->mainMenu->screen(), MainMenu::TITLE);
}

// Starts every test of this group in a new game with money 777, the hero at level 5 and the save
// menu open. Those odd values let expectTheGameIsBack tell the saved game from a fresh one.
class Playing : public testing::Test {
protected:
    Playing() {
        // Turned off before the new game begins, so that no cutscene stands between the click and
        // the map.
        Debug::showCutscenes = Debug::showMinorCutscenes = false;
        press(game, {"newGame"});
        game.step(40);
        SaveData::money = 777;
        // Level 4 here reads back as 5 in player1->level, the number expectTheGameIsBack looks
        // for.
        Debug::setLevel(4, *Players::player1);
        openMenu("save");
    }
    // The write hook is global, so one left in place would make the writes of later tests fail.
    // This body runs before the game member is destroyed, so the session also closes with the hook
    // gone.
    ~Playing() override { interceptWrites({}); }

    // Quits to the title and ends on the continue screen. Money must first fall back to 50, which
    // proves that a later 777 was loaded and did not just stay in memory.
    void quitToContinue() {
        press(game, {"saveMenu/quit", "yes"});
        ASSERT_TRUE(game.stepUntil(introIsOver, 100));
        game.step(20);
        EXPECT_EQ(SaveData::money, 50);
        press(game, {"continue"});
    }

    void expectTheGameIsBack() {
        game.step(20);
        EXPECT_EQ(Game::mode, Game::MAP);
        EXPECT_EQ(SaveData::money, 777);
        EXPECT_EQ(Players::player1->level, 5);
        EXPECT_EQ(Game::maps->heroCell(), (Cell{Constants::PLAYER_X, Constants::PLAYER_Y}));
    }

    bool heard(const char* sound) { return std::ranges::count(game.audio.recentSounds, sound) > 0; }

    // Built before the constructor body presses its first button, though it is declared last.
    GameSession game{Start::Title};
};

TEST_F(Playing, SavesQuitsAndContinues) {
    press(game, {"slot8", "slot2", "slot3", "delete3", "yes"});
    EXPECT_FALSE(SaveSlots::at(8) || SaveSlots::at(3) || std::filesystem::exists(Storage::pathOf("file3")));
    // The slot holds 777. Answering no to the second save must keep it, so if 1 came back the slot
    // was overwritten.
    SaveData::money = 1;
    press(game, {"slot2", "no"});
    quitToContinue();
    // Slot 3 was deleted above, so pressing it must load nothing and stay in the main menu.
    press(game, {"slot3"});
    EXPECT_EQ(Game::mode, Game::MAIN_MENU);
    press(game, {"slot2"});
    expectTheGameIsBack();
}

TEST_F(Playing, TheTitleLeadsOnToTheSavedGameOnceThereIsOne) {
    // The button must exist, since the result of find is dereferenced unchecked.
    const auto leads = [&](const char* button) { return static_cast<Button&>(*game.find(button)).selected; };
    press(game, {"saveMenu/quit", "yes"});
    ASSERT_TRUE(game.stepUntil(introIsOver, 100));
    EXPECT_TRUE(leads("newGame")) << "nothing is saved yet";
    EXPECT_FALSE(leads("continue"));

    press(game, {"newGame"});
    openMenu("save");
    press(game, {"slot2", "saveMenu/quit", "yes"});
    ASSERT_TRUE(game.stepUntil(introIsOver, 100));
    EXPECT_TRUE(leads("continue"));
    EXPECT_FALSE(leads("newGame"));
}

TEST_F(Playing, ASaveSaysSoAndItsCardStaysMarkedWithNothingOverItsPicture) {
    SaveData::questNo = 2;
    press(game, {"slot2"});
    const Ref<Clip> words = game.find("splash/words");
    ASSERT_TRUE(words);
    EXPECT_EQ(words.as<Label>()->text, SetStrings::menuText("splashSaved"));
    EXPECT_TRUE(heard("equip"));

    // Long after the alert has gone, the card still tells which slot was written.
    game.step(90);
    EXPECT_FALSE(game.find("splash/words"));
    EXPECT_TRUE(game.find("face2/justSaved"));
    press(game, {"slot3"});
    EXPECT_TRUE(game.find("face3/justSaved"));
    EXPECT_FALSE(game.find("face2/justSaved"));

    // The pictures come one a frame as the page is drawn.
    for (int frame = 0; frame < 4; ++frame) {
        game.draw();
        game.step();
    }
    for (const char* card : {"face2", "face3"}) {
        const Rect place = game.find(fmt::format("{}/place", card))->stageBounds();
        // An empty rectangle overlaps nothing, so without this the overlap checks below would pass
        // on a picture that was not there.
        ASSERT_FALSE(place.empty()) << card;
        for (const char* words : {"slotName", "newGamePlus"}) {
            const Ref<Clip> label = game.find(fmt::format("{}/{}", card, words));
            ASSERT_TRUE(label) << card << " " << words;
            EXPECT_TRUE(label->stageBounds().intersected(place).empty()) << card << " " << words;
        }
        const Rect name = game.find(fmt::format("{}/slotName", card))->stageBounds();
        const Rect mark = game.find(fmt::format("{}/newGamePlus", card))->stageBounds();
        EXPECT_TRUE(name.intersected(mark).empty()) << card;
    }
}

TEST_F(Playing, AFailedSaveOrDeleteSaysSo) {
    press(game, {"slot2"});
    // Installed after slot 2 is saved, so that one good save exists. From here every write step
    // reports a refusal, without touching the permissions of the real folder.
    interceptWrites([](WriteStep) { return std::make_error_code(std::errc::permission_denied); });
    press(game, {"slot1"});
    EXPECT_TRUE(game.find("saveFailed") && heard("nope"));
    EXPECT_FALSE(SaveSlots::at(1));

    // A folder with something in it cannot be removed.
    std::filesystem::remove(Storage::pathOf("file2"));
    std::filesystem::create_directories(Storage::pathOf("file2") / "stuck");
    // The ok closes the dialog of the failed save, so the saveFailed found next belongs to the
    // failed delete. The slot must still be listed.
    press(game, {"ok", "delete2", "yes"});
    EXPECT_TRUE(game.find("saveFailed") && SaveSlots::at(2));
}

TEST_F(Playing, ACodeCarriesTheGameAndLocksTheTitleOncePasted) {
    press(game, {"backup", "ok"});
    // Takes the exported code out and leaves valid base64 of an empty object: it decodes, but
    // holds no game, so loading must end in fileError.
    const std::string code = std::exchange(game.desktop.clipboard, Storage::toBase64("{}"));
    quitToContinue();
    press(game, {"backup", "load"});
    EXPECT_TRUE(game.find("fileError"));
    press(game, {"ok"});

    game.desktop.clipboard = code;
    // A click without steps, because the buttons must be out of reach at once, before the loaded
    // game appears.
    game.click("load");
    EXPECT_FALSE(game.reach(game.find("back")) || game.reach(game.find("backup")));
    expectTheGameIsBack();
}

TEST_F(Playing, AFileCarriesTheGame) {
    const ScratchFolder elsewhere("export");
    // Stands in for the path picked in the file dialog, so it is set before the button that asks
    // for it.
    game.desktop.dialogAnswer = elsewhere.path / "mine.meow";
    press(game, {"export", "ok"});
    quitToContinue();
    game.desktop.dialogAnswer = elsewhere.path / "absent.meow";
    press(game, {"import"});
    EXPECT_TRUE(game.find("fileError"));
    game.desktop.dialogAnswer = elsewhere.path / "mine.meow";
    press(game, {"ok", "import"});
    expectTheGameIsBack();
}

TEST_F(Playing, TheDevelopersGiftsLeaveAGameThatCanBeSaved) {
    openMenu("options");
    press(game, {"db", "debug5", "debug5", "debug6", "debug7", "debug10", "debug11", "debug13", "debug14"});
    // The gifts add 200000 to the fixture's 777.
    EXPECT_EQ(SaveData::money, 200777);
    EXPECT_TRUE(SaveData::saveGame("file1")) << Main::errorLog;
}

TEST_F(Playing, AGameOverLeadsToATitleThatStartsAfresh) {
    // A rule and a flag are set by hand so that the last check can show that a new game after a
    // defeat clears both. Level 1 in place of 5 shows the same for the hero.
    Options::bulkyFoes = true;
    Flags::TANK_DEFEATED.quantity = 1;
    stage().run([] {
        Game::battleNo = 0;
        MapData::battles[0] = {.formation = "snow1", .background = 1};
        Game::startBattle();
    });
    game.step(30);
    stage().run(Game::quitFromGameOver);
    ASSERT_TRUE(game.stepUntil(introIsOver, 100));
    press(game, {"newGame"});
    EXPECT_EQ(Game::mode, Game::MAP);
    EXPECT_EQ(Players::player1->level, 1);
    EXPECT_FALSE(Options::bulkyFoes || Flags::TANK_DEFEATED.quantity);
}

TEST_F(Playing, OpposedRulesExcludeEachOtherAndSuperCheatsMustBeEarned) {
    // Set directly, without the flags that earn it: opening the menu must switch it off again and
    // leave out its button.
    Options::oneHP = true;
    openMenu("cheats");
    EXPECT_FALSE(Options::oneHP || game.find("c15"));
    // c4 must push out h4, toggle included. c11 must push out c10, and its second press switches
    // itself off, so neither of that pair remains.
    press(game, {"h4", "c4", "c10", "c11", "c11"});
    EXPECT_TRUE(Options::feebleFoes && !Options::bulkyFoes && !game.find("h4").as<Toggle>()->checked());
    EXPECT_FALSE(Options::extraAttacks || Options::noAutoSpells);

    press(game, {"cheatsMenu/close"});
    // The menu was closed first because it is on opening that it decides whether to offer c15.
    Flags::SUPER_CHEATS.quantity = Flags::MAX_MEDALS.quantity = 1;
    openMenu("cheats");
    press(game, {"c15"});
    EXPECT_TRUE(Options::oneHP);
}

}  // namespace
}  // namespace vm
