#include "harness/maps/story.h"
#include "overworld/map_flags.h"

#include <algorithm>

#include "battle/players.h"
#include "harness/game_session.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/hub/map_text.h"
#include "overworld/layout/layout.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/maps/arcade_rooms.h"
#include "overworld/npcs/npcs.h"
#include "overworld/swisher.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/main.h"

namespace vm::dev {

namespace {

// By formation. Add a row with each story battle whose outcome a map script reads.
const std::map<std::string_view, void (*)()> kVictories{
    {"pier4", Players::getWhiskett},
    {"lirien",
     [] {
         Players::getLirien();
         for (int marker = 2; marker <= 5; ++marker) Game::clearBossBattle(marker);
     }},
    {"dog", [] { Flags::DOG_GET.quantity = 2; }},
    {"boss1", [] { Flags::CYCLOPS_DEFEATED.quantity = 1; }},
    // The Wastelands.
    {"tovrek1",
     [] {
         Players::loseLirien();
         for (int marker : {2, 3}) Game::clearBossBattle(marker);
     }},
    {"mireth",
     [] {
         Players::getMireth();
         for (int marker : {2, 3}) Game::clearBossBattle(marker);
     }},
    // The Iron Fortress.
    {"boss2",
     [] {
         Players::getTovrek();
         for (int marker : {3, 4}) Game::clearBossBattle(marker);
     }},
    // The Murmuring Woods.
    {"boss3", [] { Flags::NEST_DEFEATED.quantity = 1; }},
    // The library: the drawings by the quill.
    {"paperboss", [] { Flags::PAPER_DEFEATED.quantity = 1; }},
    // Rimedale: the water golem on the ford.
    {"boss4", [] { Flags::GOLEM_DEFEATED.quantity = 1; }},
    // The Frost Furnace: the cyclops sisters.
    {"superboss1", [] { Flags::SUPER_CYCLOPS_DEFEATED.quantity = 1; }},
    // The Misprint: the Erratum behind the scenery.
    {"glitch", [] { Flags::GLITCH_DEFEATED.quantity = 1; }},
};

}  // namespace

void winStoryBattle(std::string_view formation) {
    if (const auto victory = kVictories.find(formation); victory != kVictories.end()) victory->second();
    // An arcade boss beaten in its own room is marked so, as the battle's event would mark it. The room's layout says
    // which battle is the boss's: the screen being looked at may be another.
    const MapData::ArcadeBoss* boss = MapData::arcadeBoss(MapData::mapNo);
    if (!boss) return;
    const std::vector<Placement>& objects = findLayout(MapData::mapNo)->objects;
    const auto marker = std::ranges::find(objects, "foe0", &Placement::name);
    if (marker != objects.end() && marker->battle && marker->battle->formation == formation)
        boss->defeated->quantity = 1;
}

const std::vector<Item*>& wayOpeners() {
    using namespace Items;
    static const std::vector<Item*> items{&shovel,      &hammer,      &bighammer,    &axe,         &stepladder,
                                          &candle,      &raft,        &leafyboots,   &spikedboots, &thermalboots,
                                          &rubberboots, &wingedboots, &magneticboots};
    return items;
}

void grantEverything() {
    for (Item* item : wayOpeners()) item->quantity = 1;
    grantTheStorysEnd();
}

void grantTheStorysEnd() {
    using namespace Flags;
    for (Flag* boss : {&CYCLOPS_DEFEATED, &TANK_DEFEATED, &NEST_DEFEATED, &GOLEM_DEFEATED}) boss->quantity = 1;
    // The great foes of the dungeons still to come, and the heroes' doubles, open the temple and its inner rooms.
    for (Flag* boss : {&SUPER_CYCLOPS_DEFEATED, &SUPER_TANK_DEFEATED, &SUPER_NEST_DEFEATED, &SUPER_GOLEM_DEFEATED,
                       &ICE_HYDRA_DEFEATED, &EVIL_DRAVIK_DEFEATED, &EVIL_LIRZ_DEFEATED, &EVIL_TOVREK_DEFEATED,
                       &EVIL_MIRETH_DEFEATED, &EVIL_WHISKETT_DEFEATED})
        boss->quantity = std::max(boss->quantity, 1);
    for (NPC* giver : NPCs::questList) giver->flag = false;
    // A thorough player wins every medal in the end, and the gallery's doors count them.
    Debug::getMedals();
    setFlagsOnMapChange();
}

Cell standingCell(const Layout& layout) {
    for (int step = 0; step < Constants::gridSquares; ++step) {
        const Cell cell = Cell::ofIndex((Cell{9, 6}.index() + step) % Constants::gridSquares);
        if (layout.codeAt(cell) == Tile::FLOOR && std::ranges::count(layout.objects, cell, &Placement::cell) == 0)
            return cell;
    }
    return {};
}

Maps& showScreen(GameSession& session, int map, std::optional<Cell> hero) {
    Debug::showCutscenes = Debug::showMinorCutscenes = false;
    const Cell cell = hero.value_or(standingCell(layouts().at(map)));
    stage().run([&] {
        if (Game::mapMenu && Game::mapMenu->onStage()) Game::mapMenu->teardown(false);
        Main::newGameFlag = false;
        MapData::doorLinks.clear();
        Game::tempSave = Game::Position{Maps::mapX, Maps::mapY, cell.x, cell.y, map};
        Game::skipAutosave = true;
        Game::root->add<MapMenu>();
    });
    Game::maps->fader->visible = false;
    settleScreen(session);
    // A hero set down on a door has gone through it by now: give the screen he is on, not the one torn down.
    return *Game::maps;
}

void settleScreen(GameSession& session) {
    constexpr int kMostTicks = 600;
    const bool rested = session.stepUntil(
        [] {
            const Maps& screen = *Game::maps;
            if (screen.hub.textbox) stage().run([&] { screen.hub.textbox->moreText(); });
            return screen.busy == 0 && !screen.player->busy && !screen.hub.textbox;
        },
        kMostTicks);
    if (!rested) reportFault("map " + std::to_string(MapData::mapNo) + " never comes to rest");
}

}  // namespace vm::dev
