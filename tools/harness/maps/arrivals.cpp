#include "harness/maps/arrivals.h"

#include <nlohmann/json.hpp>

#include <array>
#include <bitset>
#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "front_end/save/saved_game.h"
#include "harness/game_session.h"
#include "harness/maps/explorer.h"
#include "harness/maps/story.h"
#include "items/items.h"
#include "overworld/arrival.h"
#include "overworld/hub/map_menu.h"
#include "overworld/layout/layout.h"
#include "overworld/map_data.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/objects/creatures.h"
#include "overworld/objects/obstacles.h"
#include "overworld/objects/push_block.h"
#include "overworld/objects/puzzle_tiles.h"
#include "overworld/objects/teleporters.h"
#include "overworld/objects/treasure.h"
#include "overworld/swisher.h"
#include "runtime/fault.h"
#include "shell/debug.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/pending.h"

namespace vm::dev {

Maps& loadSavedOnto(GameSession& session, int map, Cell cell) {
    Maps::setMapXY(map);
    Game::tempSave = Game::Position{Maps::mapX, Maps::mapY, cell.x, cell.y, map};
    return loadSavedOnto(session, map, cell, SavedGame::capture());
}

Maps& loadSavedOnto(GameSession& session, int map, Cell cell, SavedGame world) {
    Debug::showCutscenes = Debug::showMinorCutscenes = false;
    Maps::setMapXY(map);
    // A save made on the water is made on the raft.
    const bool afloat = cell.onGrid() && Tile::isAfloat(layouts().at(map).codeAt(cell));
    world.world.position = Game::Position{Maps::mapX, Maps::mapY, cell.x, cell.y, map, afloat};
    std::string flaw;
    const std::optional<SavedGame> saved = SavedGame::fromJson(world.toJson(), &flaw);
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

bool walksOff(const Maps& screen, const ScreenModel& model, Cell from) {
    const Survey& survey = surveyFrom(model, from);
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
bool raftsOff(const Maps& screen, const ScreenModel& model, Cell from) {
    const Footwear feet = Footwear::held();
    const WalkGrid& grid = model.grid;
    if (!feet.raft || !Tile::isAfloat(grid.at(from))) return false;
    std::array<bool, Constants::gridSquares> seen{};
    std::vector<Cell> next{from};
    seen[from.index()] = true;
    while (!next.empty()) {
        const Cell cell = next.back();
        next.pop_back();
        const Dir edge = grid.exitAt(cell, feet);
        if (edge != Dir::NONE && screen.mapBeyond(edge)) return true;
        if (!Tile::isAfloat(grid.at(cell)) && walksOff(screen, model, cell)) return true;
        for (const Dir dir : {Dir::LEFT, Dir::RIGHT, Dir::UP, Dir::DOWN}) {
            const Cell to = cell + dir;
            if (grid.allowsStep(cell, dir, feet) && !std::exchange(seen[to.index()], true)) next.push_back(to);
        }
    }
    return false;
}

// The blocks are first taken to stay where they are: the pushes of a crowded floor of them take long to search, and
// are seldom what leads off.
bool walksOrRaftsOff(const Maps& screen, const ScreenModel& model, Cell from, bool pushing = true) {
    // A glow tile is walked like floor: a wrong step only puts the puzzle back. Solving it is the world check's.
    ScreenModel plain = model;
    for (int index = 0; index < Constants::gridSquares; ++index) {
        if (plain.grid.at(Cell::ofIndex(index)) == Tile::GLOW) plain.grid.put(Cell::ofIndex(index), Tile::FLOOR);
    }
    ScreenModel unpushed = plain;
    unpushed.blocks.clear();
    const auto off = [&](const ScreenModel& walked) {
        return walksOff(screen, walked, from) || raftsOff(screen, walked, from);
    };
    return off(unpushed) || (pushing && !plain.blocks.empty() && off(plain));
}

}  // namespace

bool canWalkOff(const Maps& screen, Cell from, bool pushing) {
    return walksOrRaftsOff(screen, modelOf(screen), from, pushing);
}

namespace {

// The id under which a lever or a refillable stand keeps how it stands.
std::optional<int> settingId(const MapObject& object) {
    if (const auto* lever = dynamic_cast<const Switch*>(&object)) return lever->id;
    const auto* stand = dynamic_cast<const Pedestal*>(&object);
    return stand && stand->reusable ? std::optional(stand->id) : std::nullopt;
}

// What stays as he leaves it once worked.
bool isWorkedForGood(const MapObject& object) {
    return dynamic_cast<const Torch*>(&object) || dynamic_cast<const Obstacle*>(&object) ||
           dynamic_cast<const KeyBlock*>(&object);
}

// The screen as it walks once the foes that he has fought are beaten: their cells are floor.
ScreenModel modelWithout(const Maps& screen, const std::set<Cell>& beaten) {
    ScreenModel model = modelOf(screen);
    for (const Cell cell : beaten) model.grid.put(cell, Tile::FLOOR);
    return model;
}

// As a player works it: from beside it, facing it, and until the screen is still again.
void work(GameSession& session, Maps& screen, MapObject& object, const Survey::Approach& approach) {
    stage().run([&] {
        screen.player->cell = approach.from;
        screen.player->facing = approach.facing;
        object.use();
    });
    session.step(kTicksPerSecond);
    settleScreen(session);
}

// Puts the blocks where the survey found that they cover every goal, as the world's check does.
void solveBlocks(GameSession& session, Maps& screen, const std::vector<Cell>& solution) {
    std::vector<Pushblock*> movable = screen.objectsOf<Pushblock>();
    std::erase_if(movable, [](const Pushblock* block) {
        return !block->active() || Maps::entry(Maps::blockData, MapData::mapNo).contains(block->plan.index);
    });
    stage().run([&] {
        for (std::size_t i = 0; i < movable.size() && i < solution.size(); ++i) movable[i]->moveTo(solution[i]);
        for (Pushblock* block : movable) block->block().putDown(screen.grid);
        screen.checkBlocks();
    });
    settleScreen(session);
}

}  // namespace

namespace {

bool opensACell(const MapObject& object) {
    return canBeWorked(object) && (dynamic_cast<const Obstacle*>(&object) || dynamic_cast<const KeyBlock*>(&object) ||
                                   dynamic_cast<const FoeMarker*>(&object));
}

// Whether nothing outside the cells that the survey reaches leads into them.
bool shutOffFromOutside(const Maps& screen, const ScreenModel& model, const Survey& survey) {
    std::bitset<Constants::gridSquares> inside, gateway;
    for (const auto& [cell, pushes] : survey.pushesToReach) inside.set(cell.index());
    const auto besideInside = [&](Cell cell) {
        return std::ranges::any_of(kDirections,
                                   [&](Dir dir) { return (cell + dir).onGrid() && inside.test((cell + dir).index()); });
    };
    for (const auto& [pad, to] : model.teleports) {
        if (!inside.test(pad.index()) && inside.test(to.index())) return false;
    }
    // What a hero outside could clear or shove to come in: a rock, a lock or a foe, or a block, at the edge of them.
    for (const Ref<MapObject>& object : screen.objects()) {
        if (object->cell.onGrid() && opensACell(*object) && besideInside(object->cell))
            gateway.set(object->cell.index());
    }
    std::vector<const Block*> shoved;
    for (const Block& block : model.blocks) {
        if (std::ranges::any_of(block.shape, [&](Cell part) { return besideInside(block.cell + part); }))
            shoved.push_back(&block);
    }
    for (int index = 0; index < Constants::gridSquares; ++index) {
        const Cell outside = Cell::ofIndex(index);
        if (inside.test(index) || !model.grid.canStand(outside, model.feet)) continue;
        for (const Dir dir : kDirections) {
            const std::optional<Cell> end = rideFrom(model.grid, model.feet, outside, dir).end;
            if (end && end->onGrid() && inside.test(end->index())) return false;
            const Cell front = outside + dir;
            if (front.onGrid() && gateway.test(front.index())) return false;
            if (std::ranges::any_of(shoved, [&](const Block* block) {
                    return block->covers(front) && block->canMove(model.grid, dir);
                }))
                return false;
        }
    }
    return true;
}

}  // namespace

std::map<int, std::set<Cell>> arrivalsByDoor(GameSession& session) {
    std::map<int, std::set<Cell>> arrivals;
    for (const auto& [map, layout] : layouts()) {
        if (isPending("map", std::to_string(map))) continue;
        showScreen(session, map);
        for (const auto& [door, link] : MapData::doorLinks) arrivals[link.map].insert(link.cell);
    }
    takeFaults();
    return arrivals;
}

WorkedWay workItsWayOff(GameSession& session, Cell from) {
    // Levers enough for a screen's puzzle, not for every order of a hall of them.
    constexpr std::size_t kMostSettings = 64;
    using Setting = std::map<int, bool>;
    struct Stance {
        Setting setting;
        Cell hero;
        auto operator<=>(const Stance&) const = default;
    };
    const int map = Game::maps->layout.map;
    Setting asFound;
    // How many of each stand's item the party has, whether laid out or in hand.
    std::map<const Item*, int> owned;
    for (const Ref<MapObject>& object : Game::maps->objects()) {
        if (const std::optional<int> id = settingId(*object)) asFound[*id] = Maps::entry(Maps::switchData, *id);
        if (const auto* stand = dynamic_cast<const Pedestal*>(object.get()); stand && stand->reusable)
            owned.try_emplace(stand->item, stand->item->quantity).first->second += stand->full();
    }
    std::set<Stance> known{{asFound, from}};
    std::set<Cell> beaten;
    std::set<const MapObject*> worked;  // once each, whatever came of it
    bool solved = false;
    WorkedWay found;
    for (std::deque open{Stance{asFound, from}}; !open.empty(); open.pop_front()) {
        const Stance stance = open.front();
        for (const auto& [id, on] : stance.setting) Maps::switchData[id] = on;
        stage().run([] { Game::maps->checkSwitches(); });
        settleScreen(session);
        // A script that sends him on has let him go.
        if (Game::maps->layout.map != map) return {.off = true};
        Maps& screen = *Game::maps;
        const Survey* survey = &surveyFrom(modelWithout(screen, beaten), stance.hero);
        found.shutOff = found.shutOff && shutOffFromOutside(screen, modelWithout(screen, beaten), *survey);
        // What one thing opens may bring another in reach.
        for (bool opened = true; opened;) {
            opened = false;
            for (const Ref<MapObject>& object : screen.objects()) {
                const auto approach = survey->usable.find(object->cell);
                if (!canBeWorked(*object) || approach == survey->usable.end()) continue;
                // A battle won leaves the foe's cell behind him; it is won as the world's check wins it.
                if (dynamic_cast<const FoeMarker*>(object.get())) {
                    if (!beaten.insert(object->cell).second) continue;
                } else if (isWorkedForGood(*object) && worked.insert(object.get()).second) {
                    work(session, screen, *object, approach->second);
                    if (Game::maps->layout.map != map) return {.off = true};
                } else {
                    continue;
                }
                opened = true;
                survey = &surveyFrom(modelWithout(screen, beaten), stance.hero);
            }
            if (survey->blockSolution && !solved) {
                solved = opened = true;
                solveBlocks(session, screen, *survey->blockSolution);
                survey = &surveyFrom(modelWithout(screen, beaten), stance.hero);
            }
        }
        const ScreenModel asWorked = modelWithout(screen, beaten);
        if (walksOrRaftsOff(screen, asWorked, stance.hero)) return {.off = true};
        found.shutOff = found.shutOff && shutOffFromOutside(screen, asWorked, *survey);
        for (const auto& [cell, pushes] : survey->pushesToReach) found.reached.insert(cell);
        std::map<const Item*, int> laid;
        for (const Pedestal* stand : screen.objectsOf<Pedestal>())
            laid[stand->item] += stand->reusable && stand->full();
        for (const Ref<MapObject>& object : screen.objects()) {
            const std::optional<int> id = settingId(*object);
            const auto approach = survey->usable.find(object->cell);
            if (!id || !object->active() || approach == survey->usable.end()) continue;
            const auto* stand = dynamic_cast<const Pedestal*>(object.get());
            if (stand && !stand->full() && laid[stand->item] >= owned[stand->item]) continue;
            Stance next{stance.setting, approach->second.from};
            next.setting[*id] = !Maps::entry(Maps::switchData, *id);
            if (known.contains(next)) continue;
            if (known.size() >= kMostSettings) {
                found.everySetting = false;
                continue;
            }
            known.insert(next);
            open.push_back(std::move(next));
        }
    }
    return found;
}

}  // namespace vm::dev
