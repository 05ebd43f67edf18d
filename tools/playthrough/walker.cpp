#include "playthrough/walker.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/battle.h"
#include "harness/maps/explorer.h"
#include "items/item.h"
#include "overworld/hub/map_menu.h"
#include "overworld/hub/map_text.h"
#include "overworld/hub/treasure_menu.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/npcs/npc.h"
#include "overworld/objects/creatures.h"
#include "overworld/objects/obstacles.h"
#include "overworld/objects/puzzle_tiles.h"
#include "overworld/objects/treasure.h"
#include "overworld/swisher.h"
#include "playthrough/pilot.h"
#include "shell/game.h"

namespace vm::dev {
namespace {

// Scenes and ambushes interrupt a walk, but not without end.
constexpr int kMostAttempts = 30;

Maps& screen() {
    return *Game::maps;
}

bool onMap() {
    return !Battle::running() && Game::maps && Game::maps->onStage();
}

bool heroIsIdle() {
    return screen().busy == 0 && !screen().player->busy && screen().heroCell().onGrid() && !screen().fader->playing();
}

// Where a click would reach the cell; nothing if it is covered.
std::optional<Point> spotOn(Cell cell) {
    const Point at = screen().localToGlobal({(cell.x + 0.5) * kCellWidth, (cell.y + 0.5) * kCellHeight});
    return &stage().listenerAt(at) == &screen() ? std::optional(at) : std::nullopt;
}

// Whether using the object takes it out of the way: a foe, or an obstacle or a key block that the party has the tool
// or the key for.
bool givesWay(const Ref<MapObject>& object) {
    if (!object->active()) return false;
    // A block that has taken its key stands in the way until it has sunk.
    if (const Ref<KeyBlock> block = object.as<KeyBlock>())
        return block->key && screen().grid.at(object->cell) == Tile::KEY_BLOCK &&
               (block->key->quantity > 0 || block->opened());
    const Ref<Obstacle> obstacle = object.as<Obstacle>();
    return obstacle ? !obstacle->cleared() && obstacle->tool().quantity > 0
                    : screen().grid.at(object->cell) == Tile::FOE;
}

// Whether stepping on the cell takes the hero elsewhere, as a door, a hatch or a pad does.
bool carriesOff(Cell cell) {
    const Tile::Code code = screen().grid.at(cell);
    return code == Tile::DOOR || code == Tile::TELEPORTER || code == Tile::SUPER_TELEPORTER || code == Tile::HIDDEN_FOE;
}

// The cells from which an object is used, leaving out those that would take the hero away before he turns to it.
std::vector<Cell> sidesOf(Cell object) {
    if (Tile::usedFromBelow(screen().grid.at(object))) return {object + Dir::DOWN};
    std::vector<Cell> sides;
    for (const Dir dir : kDirections) {
        // Nothing is used from the raft: the hero goes ashore for it.
        const Cell side = object + dir;
        if (!carriesOff(side) && !(side.onGrid() && screen().grid.at(side) == Tile::WATER)) sides.push_back(side);
    }
    return sides;
}

// A grid with these cells cleared. A grid refuses to overwrite a figure's head, so it is written out anew.
WalkGrid without(const WalkGrid& grid, const std::set<Cell>& cleared) {
    WalkGrid open;
    for (int index = 0; index < Constants::gridSquares; ++index) {
        const Cell cell = Cell::ofIndex(index);
        open.put(cell, cleared.contains(cell) ? Tile::FLOOR : grid.at(cell));
    }
    return open;
}

}  // namespace

void Walker::settle() {
    constexpr int kCalmFrames = 3, kMostSeconds = 300;
    int calm = 0;
    pilot_.await(
        "the hero to take orders",
        [&] {
            if (Battle::running() && Battle::menu) fights.push_back(fight(pilot_, wayBack));
            const bool reading = onMap() && (screen().hub.textbox || screen().hub.treasurebox);
            if (reading) readOn();
            // For a moment after the dialogue box closes, a click goes nowhere.
            const bool deaf = pilot_.game.find("afterTextbox") != nullptr;
            calm = !reading && !deaf && onMap() && heroIsIdle() ? calm + 1 : 0;
            return calm == kCalmFrames;
        },
        kMostSeconds);
    pilot_.shoot(fmt::format("map{}", MapData::mapNo));
}

void Walker::readOn() {
    const MapMenu& hub = screen().hub;
    if (screen().fader->playing() || (hub.treasurebox && hub.treasurebox->fadingIn())) return;
    if (hub.treasurebox) pilot_.glance(hub.textbox ? "quest" : "treasure");
    const std::string button = hub.textbox ? "textbox/close" : "treasurebox/close";
    if (!pilot_.canPress(button)) return;
    if (hub.textbox) {
        const int slide = hub.textbox->shownSlide();
        pilot_.glance(slide != 0 ? fmt::format("slide{}", slide) : fmt::format("talk{}", MapData::mapNo));
        if (onPage) onPage(*hub.textbox);
    }
    pilot_.game.click(button);
}

void Walker::click(Cell cell) {
    // On a wide screen the menu bar lies over the last rows, until a click on the map folds it away.
    for (int index = 0; !spotOn(cell) && index < Constants::gridSquares; ++index) {
        const Cell wall = Cell::ofIndex(index);
        if (screen().grid.at(wall) != Tile::WALL || !spotOn(wall)) continue;
        pilot_.game.click(*spotOn(wall));
        pilot_.game.step(kTicksPerSecond / 2);
        break;
    }
    if (!spotOn(cell)) throw Fault(fmt::format("cell {},{} of map {} is covered", cell.x, cell.y, MapData::mapNo));
    pilot_.game.click(*spotOn(cell));
    settle();
}

void Walker::approach(Cell cell) {
    if (screen().grid.at(cell) == Tile::FOE && beforeBattle) beforeBattle();
    click(cell);
}

void Walker::walkTo(Cell cell) {
    for (int attempt = 0; screen().heroCell() != cell; ++attempt) {
        if (attempt == kMostAttempts)
            throw Fault(fmt::format("cannot walk to {},{} on map {}", cell.x, cell.y, MapData::mapNo));
        const std::optional<Lead> lead = findRide(screen().grid, {}, {cell});
        lead && !lead->strides.empty() ? ride(lead->strides.front()) : click(cell);
    }
}

void Walker::ride(const Stride& stride) {
    click(stride.click);
    pilot_.note("rides");
}

void Walker::push(const std::vector<Survey::Approach>& pushes) {
    for (const auto& [from, facing] : pushes) {
        walkTo(from);
        click(from + facing);
        pilot_.note("pushes");
    }
}

// Tries the open ground first, then with foes and obstacles thought away, then with the blocks moved as well. On each
// ground a plain walk comes before a ride.
std::optional<Walker::Lead> Walker::findLead(const std::vector<Cell>& goals) const {
    const Cell hero = screen().heroCell();
    const Footwear feet = Footwear::held();
    std::set<Cell> hindrances;
    for (const Ref<MapObject>& object : screen().objects()) {
        if (givesWay(object)) hindrances.insert(object->cell);
    }
    for (const WalkGrid& grid : {screen().grid, without(screen().grid, hindrances)}) {
        const PathFinder routes(grid, hero, feet);
        std::optional<Lead> best;
        for (const Cell goal : goals) {
            const std::optional<Path> path = routes.pathTo(goal);
            if (!path || (best && std::ssize(*path) >= best->length)) continue;
            if (!walksPlainly(grid, feet, hero, *path)) continue;
            best = Lead{.goal = goal, .length = static_cast<int>(path->size())};
            for (const Cell cell : *path) {
                if (hindrances.contains(cell)) best->hindrance = cell;
            }
        }
        if (!best) best = findRide(grid, hindrances, goals);
        if (best) return best;
    }

    const ScreenModel model = modelOf(screen());
    if (model.blocks.empty()) return std::nullopt;
    const Survey& survey = surveyFrom(model, hero);
    std::optional<Lead> best;
    for (const Cell goal : goals) {
        const auto found = survey.pushesToReach.find(goal);
        if (found == survey.pushesToReach.end() || found->second.empty()) continue;
        if (!best || found->second.size() < best->pushes.size()) best = Lead{.goal = goal, .pushes = found->second};
    }
    return best;
}

// The ground that carries the hero is ridden a stride at a time, as far as the first foe or obstacle in the way.
std::optional<Walker::Lead> Walker::findRide(const WalkGrid& grid, const std::set<Cell>& hindrances,
                                             const std::vector<Cell>& goals) const {
    const Cell hero = screen().heroCell();
    if (!hasRides(grid, Footwear::held(), modelOf(screen()).teleports)) return std::nullopt;
    const std::optional<Strides::Plan> plan = stridesOn(grid, hero).planTo(goals);
    if (!plan || plan->strides.empty()) return std::nullopt;
    Lead lead{.goal = plan->goal, .strides = plan->strides, .length = plan->length};
    const std::vector<Cell>& first = plan->strides.front().passed;
    const auto hindrance = std::ranges::find_if(first, [&](Cell cell) { return hindrances.contains(cell); });
    if (hindrance != first.end()) {
        lead.hindrance = *hindrance;
        lead.strides.clear();
    }
    return lead;
}

const Strides& Walker::stridesOn(const WalkGrid& grid, Cell hero) const {
    constexpr std::size_t kMostKept = 16;
    auto key = std::tuple(grid, Footwear::held(), modelOf(screen()).teleports, hero);
    if (const auto known = strides_.find(key); known != strides_.end()) return known->second;
    if (strides_.size() == kMostKept) strides_.clear();
    const auto& [ground, feet, pads, from] = key;
    Strides ways(ground, feet, pads, from);
    return strides_.emplace(std::move(key), std::move(ways)).first->second;
}

// Gives the goal that can now be walked to; nothing if none can be opened up. A switch that may open a gate is thrown
// once in the search, the nearest first.
std::optional<Cell> Walker::clearWayTo(const std::function<std::vector<Cell>()>& goals) {
    std::set<std::string> thrown;
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        const std::optional<Lead> lead = findLead(goals());
        if (!lead) {
            if (throwSwitch(thrown)) continue;
            return std::nullopt;
        }
        if (lead->strides.empty() && !lead->hindrance && lead->pushes.empty()) return lead->goal;
        if (!lead->strides.empty()) {
            ride(lead->strides.front());
        } else {
            lead->hindrance ? approach(*lead->hindrance) : push(lead->pushes);
        }
    }
    throw Fault(fmt::format("the way on map {} never clears", MapData::mapNo));
}

bool Walker::throwSwitch(std::set<std::string>& thrown) {
    std::string nearest;
    std::optional<Lead> shortest;
    for (const Ref<MapObject>& object : screen().objects()) {
        if (!object.as<Switch>() || !object->active() || thrown.contains(object->name)) continue;
        const std::optional<Lead> lead = findLead(sidesOf(object->cell));
        if (!lead || lead->hindrance || !lead->pushes.empty()) continue;
        if (shortest && lead->length >= shortest->length) continue;
        shortest = lead;
        nearest = object->name;
    }
    if (!shortest) return false;
    thrown.insert(nearest);
    if (!tryToUse(nearest)) return false;
    pilot_.note("switches");
    return true;
}

std::vector<Cell> Walker::waysTo(int map) const {
    std::vector<Cell> ways;
    for (int index = 0; index < Constants::gridSquares; ++index) {
        const Dir edge = screen().grid.exitAt(Cell::ofIndex(index), Footwear::held());
        if (edge != Dir::NONE && screen().mapBeyond(edge) == map) ways.push_back(Cell::ofIndex(index));
    }
    for (const Ref<MapObject>& object : screen().objects()) {
        const DoorLink* link =
            object->active() && object->plan.kind == "door" ? MapData::doorLink(object->plan.index) : nullptr;
        if (link && link->map == map) ways.push_back(object->cell);
    }
    return ways;
}

// The doors that lead elsewhere on this screen, such as a hole from a high bough to a low one, and where each one
// sets the hero down.
std::map<Cell, Cell> Walker::inwardDoors() const {
    std::map<Cell, Cell> doors;
    for (const Ref<MapObject>& object : screen().objects()) {
        const DoorLink* link =
            object->active() && object->plan.kind == "door" ? MapData::doorLink(object->plan.index) : nullptr;
        if (link && link->map == MapData::mapNo) doors.emplace(object->cell, link->cell);
    }
    return doors;
}

void Walker::headOff(const std::function<std::vector<Cell>()>& ways, const std::function<bool()>& gone) {
    std::set<Cell> taken;
    for (int attempt = 0; attempt < kMostAttempts && !gone(); ++attempt) {
        std::optional<Cell> way = clearWayTo(ways);
        // Where no way leads on this part of the screen, a door to another part of it may.
        std::optional<Cell> landing;
        if (!way) {
            way = clearWayTo([&] {
                std::vector<Cell> doors;
                for (const auto& [door, arrival] : inwardDoors()) {
                    if (!taken.contains(door)) doors.push_back(door);
                }
                return doors;
            });
            if (way) landing = inwardDoors().at(*way);
        }
        if (!way) break;
        click(*way);
        // A foe that jumps out on the way stops the hero short of the door, which is then still to be taken.
        if (landing && screen().heroCell() == *landing) taken.insert(*way);
    }
}

void Walker::goTo(int map, std::optional<Cell> exit) {
    const int from = MapData::mapNo;
    headOff([&] { return exit ? std::vector{*exit} : waysTo(map); }, [&] { return MapData::mapNo != from; });
    if (MapData::mapNo != map) throw Fault(fmt::format("there is no way from map {} to map {}", from, map));
    pilot_.note("screens");
}

void Walker::goThrough(const std::string& door) {
    const MapObject* object = screen().object(door);
    const DoorLink* link =
        object && object->active() && object->plan.kind == "door" ? MapData::doorLink(object->plan.index) : nullptr;
    if (!link) throw Fault(fmt::format("no {} opens on map {}", door, MapData::mapNo));
    goTo(link->map, object->cell);
}

bool Walker::tryToUse(const std::string& name) {
    const MapObject* object = screen().object(name);
    if (!object || !object->active()) return false;
    const int map = MapData::mapNo;
    const Cell cell = object->cell;
    const std::string kind = object->plan.kind;
    const NPC* person = kind == "npc" ? static_cast<const NpcMarker*>(object)->data : nullptr;
    // A foe in ambush is not there to be clicked: the hero walks up beside it, and out it comes.
    const bool lurking = kind == "foe" && static_cast<const FoeMarker*>(object)->lurks();
    const bool questWasOpen = person && !person->quest.empty() && person->flag;

    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        // A battle on the way rebuilds the screen, and may have been with this very foe; a door on the way may have
        // taken the hero off it.
        if (MapData::mapNo != map || !screen().object(name)) return false;
        if (!screen().object(name)->active()) return true;
        const std::optional<Cell> side = clearWayTo([&] { return sidesOf(cell); });
        if (!side) return false;
        // On ground that carries him, the hero walks up to the side that was planned before he turns to it; so he
        // does where the nearest side is a hatch or a pad, which a click on the object would have him step on. A side
        // under a figure's head cannot be clicked, for the click would go to the figure: he walks up beside it, from
        // where that side is the figure's nearest.
        const std::optional<Errand> errand =
            planErrand(screen().grid, screen().heroCell(), cell, Footwear::held(), screen().standingCells());
        const bool ridden = errand &&
                            !walksPlainly(screen().grid, Footwear::held(), screen().heroCell(), errand->path) &&
                            hasRides(screen().grid, Footwear::held(), modelOf(screen()).teleports);
        const bool planned = lurking || ridden || (errand && !errand->path.empty() && carriesOff(errand->path.front()));
        std::optional<Cell> stand = side;
        if (planned && Tile::isHead(screen().grid.at(*side))) {
            stand = clearWayTo([&] {
                std::vector<Cell> beside;
                for (const Dir dir : kDirections) {
                    const Cell next = *side + dir;
                    if (next != cell && next.onGrid() && !Tile::isHead(screen().grid.at(next))) beside.push_back(next);
                }
                return beside;
            });
        }
        if (planned && stand) walkTo(*stand);
        const std::size_t fought = fights.size();
        approach(cell);
        // A battle lost to a save has put the hero back where the game was saved, and the last battle takes him home.
        if (fights.size() != fought && (fights.back().reloaded || fights.back().fled || MapData::mapNo != map))
            return true;
        const Cell hero = screen().heroCell();
        const bool arrived = std::abs(hero.x - cell.x) + std::abs(hero.y - cell.y) == 1;
        if (!arrived || (fights.size() != fought) != (kind == "foe")) continue;

        if (kind == "chest" && Maps::entry(Maps::chestData, map, screen().object(name)->plan.index) != Maps::kDone)
            continue;
        if (kind == "chest") pilot_.note("chests");
        if (person) pilot_.note("talks");
        if (questWasOpen && !person->flag) pilot_.note("quests");
        return true;
    }
    throw Fault(fmt::format("{} of map {} does not answer", name, map));
}

void Walker::warpBy(const std::string& cat) {
    const int from = MapData::mapNo;
    for (int attempt = 0; attempt < kMostAttempts && MapData::mapNo == from; ++attempt) {
        const MapObject* object = screen().object(cat);
        if (!object || !object->active()) throw Fault(fmt::format("no {} waits on map {}", cat, from));
        const Cell cell = object->cell;
        if (!clearWayTo([&] { return sidesOf(cell); })) break;
        approach(cell);
    }
    if (MapData::mapNo == from) throw Fault(fmt::format("{} of map {} takes the hero nowhere", cat, from));
    pilot_.note("warps");
}

void Walker::use(const std::string& name) {
    if (!tryToUse(name)) throw Fault(fmt::format("{} of map {} cannot be reached", name, MapData::mapNo));
    used_.emplace(MapData::mapNo, name);
}

bool Walker::invites(const MapObject& object) const {
    if (!object.active() || used_.contains({MapData::mapNo, object.name})) return false;
    const Tile::Code code = screen().grid.at(object.cell);
    if (const auto* stand = dynamic_cast<const Pedestal*>(&object)) return stand->full();
    if (const auto* chest = dynamic_cast<const Chest*>(&object)) return code == Tile::CHEST && !chest->opened();
    return (object.plan.kind == "npc" && code == Tile::NPC) || (object.plan.kind == "foe" && code == Tile::FOE);
}

// Uses an object, on a save when it is a camp or a camp stands in the way; true unless the camp felled the party
// every time.
bool Walker::meetCamp(const std::string& name, bool pastAFoe) {
    // A game loaded on ice goes on sliding, so no save is made there.
    if (!saveBeforeCamp || !backToCampSave || wayBack || (!pastAFoe && screen().object(name)->plan.kind != "foe") ||
        screen().grid.at(screen().heroCell()) == Tile::ICE) {
        use(name);
        return true;
    }
    for (int tried = 0; tried < kCampTries; ++tried) {
        saveBeforeCamp();
        const std::size_t fought = fights.size();
        wayBack = backToCampSave;
        use(name);
        wayBack = nullptr;
        if (fights.size() == fought || (!fights.back().reloaded && !fights.back().fled)) return true;
        // A camp that the party could not wear down would go the same way again.
        if (fights.back().fled) return false;
    }
    return false;
}

void Walker::explore(const std::set<std::string>& except) {
    std::set<std::string> leftBe = except;
    // A camp that has felled the party every time is left be for good, with all that lies behind it.
    std::set<Cell> unbeaten;
    for (const auto& [map, camp] : unbeaten_) {
        if (map == MapData::mapNo && screen().object(camp)) unbeaten.insert(screen().object(camp)->cell);
    }
    for (;;) {
        std::string nearest;
        std::optional<Lead> shortest;
        const auto effort = [](const Lead& lead) {
            return std::tuple(lead.pushes.size(), lead.hindrance.has_value(), lead.length);
        };
        for (const Ref<MapObject>& object : screen().objects()) {
            if (!invites(*object) || leftBe.contains(object->name) || unbeaten.contains(object->cell)) continue;
            const std::optional<Lead> lead = findLead(sidesOf(object->cell));
            if (!lead || (lead->hindrance && unbeaten.contains(*lead->hindrance))) continue;
            if (shortest && effort(*lead) >= effort(*shortest)) continue;
            shortest = lead;
            nearest = object->name;
        }
        if (!shortest) return;
        if (meetCamp(nearest, shortest->hindrance.has_value())) continue;
        leftBe.insert(nearest);
        const Cell camp = shortest->hindrance.value_or(screen().object(nearest)->cell);
        unbeaten.insert(camp);
        for (const Ref<MapObject>& object : screen().objects()) {
            if (object->cell == camp) unbeaten_.emplace(MapData::mapNo, object->name);
        }
    }
}

// The raft is boarded only from a pier, so the water taken to is the nearest beside one.
void Walker::takeToTheWater() {
    const Cell hero = screen().heroCell();
    const auto distance = [&](Cell cell) { return std::abs(cell.x - hero.x) + std::abs(cell.y - hero.y); };
    const auto besidePier = [&](Cell cell) {
        return std::ranges::any_of(kDirections, [&](Dir dir) {
            const Cell next = cell + dir;
            return next.onGrid() && screen().grid.at(next) == Tile::PIER;
        });
    };
    std::optional<Cell> nearest;
    for (int index = 0; index < Constants::gridSquares; ++index) {
        const Cell cell = Cell::ofIndex(index);
        if (screen().grid.at(cell) != Tile::WATER || !besidePier(cell)) continue;
        if (!nearest || distance(cell) < distance(*nearest)) nearest = cell;
    }
    if (!nearest) throw Fault(fmt::format("map {} has no pier to take to the water from", MapData::mapNo));
    walkTo(*nearest);
}

bool Walker::stands(const std::string& name) const {
    const MapObject* object = screen().object(name);
    return object && object->active();
}

void Walker::leaveBe(const std::string& camp) {
    unbeaten_.emplace(MapData::mapNo, camp);
}

void Walker::solvePuzzle() {
    const int map = MapData::mapNo;
    const Survey survey = surveyFrom(modelOf(screen()), screen().heroCell());
    if (survey.blockSolution) {
        push(survey.solvingPushes);
    } else {
        for (const Cell stop : survey.glowWalk) {
            // A click over a figure's head would count for the figure.
            if (!Tile::isHead(screen().grid.at(stop))) walkTo(stop);
        }
    }
    if (!Maps::blockData.contains(map) && !Maps::entry(Maps::puzzleData, map)) {
        throw Fault(fmt::format("the puzzle of map {} is not solved", map));
    }
    // Its prize takes a moment to fall.
    pilot_.game.step(2 * kTicksPerSecond);
    pilot_.shoot(fmt::format("solved{}", map));
    pilot_.note("puzzles");
}

}  // namespace vm::dev
