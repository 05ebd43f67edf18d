// From the map into a battle, and back.
#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/map_link.h"
#include "battle/players.h"
#include "capture/catching.h"
#include "progress/medals.h"
#include "progress/place.h"
#include "shell/bgm.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/main.h"
#include "skills/weather.h"
#include "text/voice.h"

namespace vm::Game {

void startBattle() {
    // Looked up before anything changes, so a missing battle throws with the map and the callbacks
    // still as they were.
    const std::optional<Encounter> battle = MapLink::map ? MapLink::map->encounter(battleNo) : std::nullopt;
    const Formation* const formation = battle ? battle->formation : nullptr;
    if (!formation) throw Fault("the map has no battle " + std::to_string(battleNo));

    onDeath = nullptr;
    MapLink::map->leave();

    background = battle->background;
    if (!battle->music.empty()) BGM::play(battle->music, true);
    Weather::currentWeather = battle->weather;
    // Must be set before Battle::begin, where heroLimit and the opening of the first wave read it.
    Flags::battleEvent = battle->event;
    Global::battleMode = Flags::expStyle != Flags::NORMAL;
    fleeable = battle->event != Flags::WHISKETT_BATTLE && battle->event != Flags::LIRIEN_BATTLE &&
               battle->event != Flags::TOVREK_BATTLE_1;
    respawnable = battle->respawn;

    Battle::begin(*formation, background);
    Battle::menu->addFrame();
}

void endBattle() {
    BGM::randomize = true;
    Battle::endlessBattle = false;
    Battle::pumpkus = false;
    Global::stealcount = 0;
    Catching::bossDefeated = false;
    // Each callback is taken out before it runs, and dropped unrun unless the battle was won. This
    // comes before teardown, while the fighters are still in place.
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
    // Runs over all of PLAYERS, so heroes who sat the battle out recover too.
    for (Player* hero : Players::PLAYERS) hero->reduceCooldowns(2);
    if (const Ref<Clip> overlay = std::exchange(frame, nullptr)) overlay->remove();
    // Cleared only after teardown, whose write-back of the party order asks heroLimit, which
    // depends on the event.
    Flags::battleEvent = Flags::NONE;

    const bool lost = std::exchange(gameOver, false);
    if (root && MapLink::map) MapLink::map->comeBack(lost);
}

void clearBattle(int battle) {
    // -1 stands for `battleNo`; the respawn rule is the one startBattle stored, whichever number
    // is given.
    if (MapLink::map) MapLink::map->markBeaten(mapNo, battle == -1 ? battleNo : battle, respawnable);
}

void clearBossBattle(int battle) {
    if (MapLink::map) MapLink::map->markBeaten(MapData::mapNo, battle, false);
}

}  // namespace vm::Game
