/*
 * Launches the real game on the headless host and brings it to the chosen starting point. Changes
 * to the game run inside stage().run(), while whatever needs frames to pass, such as the end of
 * the intro or the opening of the map, is stepped outside it.
 */
#include "harness/game_session.h"

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/players.h"
#include "front_end/intro.h"
#include "front_end/save/cloud_saving.h"
#include "front_end/save/save_slots.h"
#include "host/startup.h"
#include "overworld/hub/map_menu.h"
#include "overworld/maps.h"
#include "shell/debug.h"
#include "shell/global.h"
#include "shell/main.h"
#include "shell/options.h"

namespace vm::dev {

// The starting points build on one another: Launch leaves the setup first, Title after the files
// are loaded, and the other two go on to a new game.
GameSession::GameSession(Start start, const Setup& setup, int language) : Headless(setup) {
    stage().run([&] {
        startGame();
        if (language != Options::ENGLISH) Options::language = language;
        Options::setDefaultLanguage();
        if (start == Start::Launch) return;

        Game::root->gotoAndStop("game");
        Game::root->initMore();
        SaveSlots::loadAllFiles();
        if (start == Start::Title) return;

        Global::battleMode = false;
        Main::newGame();
        Game::mode = Game::MAP;
    });
    if (start == Start::Title) skipToTitle();
    if (start == Start::NewGame) enterMap();
}

// The hook goes first, as it may refer to a derived session whose members are already destroyed.
GameSession::~GameSession() {
    afterFrame = nullptr;
    stage().run([] {
        if (Battle::stage) Battle::teardown();
        stopGame();
    });
}

void GameSession::skipToTitle() {
    stage().run([] {
        Debug::skipIntros = Options::QTX4adShown = true;
        CloudSaving::init();
        Game::root->gotoAndStop("title");
    });
    if (!stepUntil([] { return !Game::root->intro; }, 200)) reportFault("the intro does not end");
    step(kTicksPerSecond);
}

// setLevel() is given a difference: a hero at level 3 who should be at 10 gets 7. Every number
// must belong to a hero, as the lookup is dereferenced unchecked.
void GameSession::setParty(std::initializer_list<int> heroNumbers, int level) {
    Game::party.clear();
    for (const int number : heroNumbers) Game::party.push_back(&*Players::byNumber(number));
    for (Player* hero : Players::PLAYERS) Debug::setLevel(level - toInt(hero->level), *hero);
}

void GameSession::enterMap() {
    Main::newGameFlag = true;
    showMap();
}

// setMapXY() must come first, since the saved position is built from the mapX and mapY it leaves
// behind.
void GameSession::enterMap(int map, int column, int row) {
    Main::newGameFlag = false;
    Maps::setMapXY(map);
    Game::tempSave = Game::Position{Maps::mapX, Maps::mapY, column, row, map};
    showMap();
}

void GameSession::showMap() {
    stage().run([] {
        if (Game::mapMenu && Game::mapMenu->onStage()) Game::mapMenu->teardown(false);
        Game::root->add<MapMenu>();
    });
    // Running out of frames is no fault here; the caller then gets a screen that is still busy.
    step(3);
    // A scene that opens with the screen keeps it busy until somebody reads it.
    stepUntil([] { return Game::maps && Game::maps->busy == 0; }, 2 * kTicksPerSecond);
}

}  // namespace vm::dev
