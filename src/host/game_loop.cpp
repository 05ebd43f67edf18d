// The steps of every frame and every second, and the ways back to the title.
#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle_screen/frame.h"
#include "front_end/main_menu.h"
#include "overworld/hub/map_menu.h"
#include "overworld/maps.h"
#include "progress/save_data.h"
#include "shell/bgm.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/sfx.h"

namespace vm::Game {

void mainLoop() {
    BGM::loop();
    // A fault in the battle's step must not leave this frame's sounds blocked.
    guarded(enterFrameHandler);
    SFX::enterFrame();
    ++s;
}

void enterFrameHandler() {
    if (mode != BATTLE) return;
    if (root->mouseFunction) root->mouseFunction();
    if (Battle::stage) Battle::stage->checkBusy();
}

void timer() {
    if (SaveData::inGame && mode != MAIN_MENU) SaveData::playTime = toInt(SaveData::playTime + 1.0);
}

void returnToTitle() {
    Main::stopAllChildren(*root);
    root->mouseFunction = nullptr;
    maps = nullptr;
    MapData::map = nullptr;
    mode = MAIN_MENU;
    root->gotoAndPlay("exit");
}

void quitFromGameOver() {
    win = false;
    gameOver = true;
    tempSave.reset();
    endBattle();
    MainMenu::loadFile = MainMenu::kNewGame;
    returnToTitle();
}

}  // namespace vm::Game
