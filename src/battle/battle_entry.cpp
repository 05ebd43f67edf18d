// From the map into a battle, and back.
#include "battle/battle.h"
#include "battle/players.h"
#include "battle_screen/frame.h"
#include "capture/catching.h"
#include "overworld/hub/map_menu.h"
#include "overworld/map_data.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "progress/medals.h"
#include "shell/bgm.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/main.h"
#include "skills/weather.h"
#include "widgets/gui.h"

namespace vm::Game {

void startBattle() {
    const MapBattle* const battle = MapData::battle(battleNo);
    const Formation* const formation = battle ? battle->chosenFormation() : nullptr;
    if (!formation) throw Fault("the map has no battle " + std::to_string(battleNo));

    onDeath = nullptr;
    MapData::wasInBattle = true;
    const Cell cell = maps->player->cell;
    tempSave = Position{.mapX = Maps::mapX, .mapY = Maps::mapY, .x = cell.x, .y = cell.y, .mapNo = MapData::mapNo};
    mapMenu->teardown(false);

    background = battle->background;
    if (!battle->music.empty()) BGM::play(battle->music, true);
    Weather::currentWeather = &battle->chosenWeather();
    Flags::battleEvent = battle->event;
    Global::battleMode = Flags::expStyle != Flags::NORMAL;
    fleeable = battle->event != Flags::WHISKETT_BATTLE && battle->event != Flags::LIRIEN_BATTLE &&
               battle->event != Flags::TOVREK_BATTLE_1;
    respawnable = battle->respawn;

    Battle::begin(*formation, background);
    frame = &root->add<Frame>();
}

void endBattle() {
    BGM::randomize = true;
    Global::endlessBattle = false;
    Global::pumpkus = false;
    Global::stealcount = 0;
    Catching::bossDefeated = false;
    for (std::function<void()>* callback : {&onDeath, &onDeath2}) {
        const std::function<void()> reward = std::exchange(*callback, nullptr);
        if (!reward || !win) continue;
        guarded(reward);
        Medals::saveMisc();
    }
    GUI::textAnimation = "none";
    Flags::deleting = 0;
    fleeable = true;
    foes = nullptr;

    Battle::teardown();
    for (Player* hero : Players::PLAYERS) hero->reduceCooldowns(2);
    if (const Ref<Frame> overlay = std::exchange(frame, nullptr)) overlay->remove();
    Flags::battleEvent = Flags::NONE;

    const bool lost = std::exchange(gameOver, false);
    if (!root) return;
    if (!lost) mapMenu = &root->add<MapMenu>();
    root->raiseMedalBox();
}

void clearBattle(int battle) {
    Maps::foeData[mapNo][battle == -1 ? battleNo : battle] = respawnable ? Maps::kRespawns : Maps::kDone;
}

void clearBossBattle(int battle) {
    Maps::foeData[MapData::mapNo][battle] = Maps::kDone;
}

}  // namespace vm::Game
