#include "harness/maps/arrivals.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>
#include <vector>

#include "front_end/save/saved_game.h"
#include "harness/game_session.h"
#include "harness/maps/explorer.h"
#include "harness/maps/story.h"
#include "overworld/hub/map_menu.h"
#include "overworld/maps.h"
#include "overworld/objects/teleporters.h"
#include "overworld/swisher.h"
#include "runtime/fault.h"
#include "shell/debug.h"
#include "shell/game.h"
#include "shell/main.h"

namespace vm::dev {

Maps& loadSavedOnto(GameSession& session, int map, Cell cell) {
    Debug::showCutscenes = Debug::showMinorCutscenes = false;
    Maps::setMapXY(map);
    Game::tempSave = Game::Position{Maps::mapX, Maps::mapY, cell.x, cell.y, map};
    std::string flaw;
    const std::optional<SavedGame> saved = SavedGame::fromJson(SavedGame::capture().toJson(), &flaw);
    if (!saved) throw Fault("a save of map " + std::to_string(map) + " is refused: " + flaw);
    stage().run([&] {
        if (Game::mapMenu && Game::mapMenu->onStage()) Game::mapMenu->teardown(false);
        saved->restore();
        Main::newGameFlag = false;
        Game::skipAutosave = true;
        Game::root->add<MapMenu>();
    });
    Game::maps->fader->visible = false;
    settleScreen(session);
    return *Game::maps;
}

namespace {

bool walksOff(const Maps& screen, Cell from) {
    const Survey& survey = surveyFrom(modelOf(screen), from);
    if (!survey.doors.empty() || !survey.triggers.empty()) return true;
    for (const auto& [cell, edge] : survey.exits) {
        if (screen.mapBeyond(edge) && !screen.isClosedWay(cell)) return true;
    }
    for (const WarpCat* statue : screen.objectsOf<WarpCat>()) {
        if (statue->active() && statue->target() && survey.usable.contains(statue->cell)) return true;
    }
    return false;
}

// The survey walks the land; on the water the raft goes where the steps allow, out by an edge or onto a landing.
bool raftsOff(const Maps& screen, Cell from) {
    const Footwear feet = Footwear::held();
    if (!feet.raft || !Tile::isAfloat(screen.grid.at(from))) return false;
    std::array<bool, Constants::gridSquares> seen{};
    std::vector<Cell> next{from};
    seen[from.index()] = true;
    while (!next.empty()) {
        const Cell cell = next.back();
        next.pop_back();
        const Dir edge = screen.grid.exitAt(cell, feet);
        if (edge != Dir::NONE && screen.mapBeyond(edge)) return true;
        if (!Tile::isAfloat(screen.grid.at(cell)) && walksOff(screen, cell)) return true;
        for (const Dir dir : {Dir::LEFT, Dir::RIGHT, Dir::UP, Dir::DOWN}) {
            const Cell to = cell + dir;
            if (screen.grid.allowsStep(cell, dir, feet) && !std::exchange(seen[to.index()], true)) next.push_back(to);
        }
    }
    return false;
}

}  // namespace

bool canWalkOff(const Maps& screen, Cell from) {
    return walksOff(screen, from) || raftsOff(screen, from);
}

}  // namespace vm::dev
