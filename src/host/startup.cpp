/*
 * Puts the game on the stage and takes it off again, any number of times in one process. Starting
 * first stops whatever is running, then resets the state that outlives a game, and only then
 * builds the root clip, which reads the options. The window's events are connected last and
 * disconnected first, because their handlers use the root without checking it.
 */
#include "host/startup.h"
#include "front_end/medal_keeping.h"

#include "battle_screen/frame.h"
#include "front_end/main_menu.h"
#include "front_end/minigame.h"
#include "front_end/save/cloud_saving.h"
#include "front_end/save/save_slots.h"
#include "front_end/save/storage.h"
#include "overworld/hub/map_menu.h"
#include "overworld/maps.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/stage.h"
#include "shell/aspect_ratios.h"
#include "shell/bgm.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/links.h"
#include "shell/main.h"
#include "shell/options.h"
#include "shell/sfx.h"
#include "text/text.h"

namespace vm {
namespace {

// What lasts for a whole run. A player's run starts like this anyway; tests and tools start many in one process.
void forgetEarlierRun() {
    // Has to come before the root clip is made: its constructor loads the options file over these
    // defaults, and a setting the file lacks may keep the value it has.
    Options::resetToDefaults();
    Debug::resetToDefaults();
    Global::resetToDefaults();
    BGM::reset();
    SFX::enterFrame();
    Medals::forget();
    Storage::forget();
    SaveSlots::forget();
    CloudSaving::forget();
    // Cleared before the root clip writes its first line.
    Main::errorLog.clear();
    Minigame::win = false;
    MainMenu::loadFile = MainMenu::kNewGame;
    RateApplication::bossBeaten = RateApplication::promptedThisSession = false;
    // On although no game is loaded; the play time still stands, because `Game::timer` also asks
    // for a mode other than the main menu.
    SaveData::inGame = true;

    Game::mode = Game::MAIN_MENU;
    Game::party.clear();
    Game::foes = nullptr;
    Game::onDeath = Game::onDeath2 = nullptr;
    Game::win = Game::gameOver = Game::respawnable = Game::skipAutosave = false;
    Game::fleeable = true;
    Game::s = 0;
    Flags::date.reset();
    Flags::soundFlag.clear();
    Flags::battleEvent = Flags::NONE;
    Flags::expStyle = Flags::NORMAL;
    Flags::deleting = Flags::stonedTimer = 0;
    Flags::devSummoned = false;
    Text::style = nullptr;
    Text::finalHit = true;
    Text::shakes = 0;
}

}  // namespace

void startGame() {
    stopGame();
    forgetEarlierRun();
    // Done before the options file is read just below.
    Storage::removeAbandonedWrites();
    // The constructor stores itself in `Game::root`, which the handlers below rely on.
    stage().root().add<Main>();
    // A plain window of size 1 needs no change, so the window is left alone.
    if (Options::windowSize != 1 || Options::fullscreenMode) Options::applyWindow();
    AspectRatios::measureWindow();

    stage().onActivate = [] { Game::root->onActivate(); };
    stage().onDeactivate = [] { Game::root->onDeactivate(); };
    // On the title the window is measured anew, on the map the menu is told if it is on stage, and
    // in battle nothing happens.
    stage().onResize = [] {
        if (Game::mode == Game::MAIN_MENU) AspectRatios::measureWindow();
        if (Game::mode == Game::MAP && Game::mapMenu && Game::mapMenu->onStage()) Game::mapMenu->windowResized();
    };
}

void stopGame() {
    // Must come first, so that no event can reach a root that is being removed.
    stage().onActivate = stage().onDeactivate = stage().onResize = nullptr;
    // There is no root at the very first start, when `startGame` calls this.
    if (Game::root) {
        Game::root->remove();
        Game::root->mouseFunction = nullptr;
    }
    Game::root = nullptr;
    Game::frame = nullptr;
    Game::maps = nullptr;
    Game::mapMenu = nullptr;
}

}  // namespace vm
