#include "harness/maps/explorer.h"
#include "overworld/map_data.h"
#include "overworld/map_flags.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <deque>
#include <ranges>

#include "harness/maps/story.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/npcs/npc.h"
#include "overworld/objects/creatures.h"
#include "overworld/objects/obstacles.h"
#include "overworld/objects/push_block.h"
#include "overworld/objects/puzzle_tiles.h"
#include "overworld/objects/teleporters.h"
#include "overworld/objects/treasure.h"
#include "shell/flags.h"

namespace vm::dev {

namespace {

std::vector<Pushblock*> movableBlocks(const Maps& screen) {
    std::vector<Pushblock*> blocks = screen.objectsOf<Pushblock>();
    std::erase_if(blocks, [](const Pushblock* block) {
        return !block->active() || Maps::entry(Maps::blockData, MapData::mapNo).contains(block->plan.index);
    });
    return blocks;
}

// The id under which a switch or a refillable pedestal keeps its state.
std::optional<int> settingId(const MapObject& object) {
    if (const auto* lever = dynamic_cast<const Switch*>(&object)) return lever->id;
    const auto* stand = dynamic_cast<const Pedestal*>(&object);
    return stand && stand->reusable ? std::optional(stand->id) : std::nullopt;
}

// A foe whose row names no fight, like the beasts walked in the arena's ring, is only there to be looked at.
bool onlyToBeLookedAt(const MapObject& object) {
    if (object.plan.kind != "foe") return false;
    const MapBattle* battle = MapData::battle(object.plan.index);
    return battle && battle->formation.empty();
}

// Whether a hero is meant to get at it as it stands now.
bool invites(const Maps& screen, const MapObject& object) {
    const Tile::Code code = screen.grid.at(object.cell);
    return object.active() && object.plan.kind != "push" && !onlyToBeLookedAt(object) &&
           (Tile::usedFromBeside(code) || Tile::usedFromBelow(code) || code == Tile::DOOR ||
            code == Tile::SUPER_TELEPORTER);
}

}  // namespace

ScreenModel modelOf(const Maps& screen) {
    ScreenModel model{screen.grid, Footwear::held(), {}, screen.blockPuzzle};
    for (const Pushblock* block : movableBlocks(screen)) model.blocks.push_back(block->block());
    for (const Teleporter* pad : screen.objectsOf<Teleporter>()) {
        if (pad->destination()) model.teleports[pad->cell] = pad->destination()->cell;
    }
    return model;
}

Explorer::Explorer(World::Spot start, std::string without) : starts_{start}, without_(std::move(without)) {}

void Explorer::problem(int map, const std::string& what) {
    problems.insert(fmt::format("{}: {}", layouts().at(map).file, what));
}

void Explorer::explore() {
    do {
        playRound();
        findStranded();
        for (auto [item, count] : std::exchange(gains_, {})) item->quantity += item->key == without_ ? 0 : count;
        for (const Name& victory : std::exchange(victories_, {})) {
            MapData::mapNo = victory.first;
            stage().run([&] { winStoryBattle(victory.second); });
        }
        Flags::setFlagsOnMapChange();
    } while (!fruitful_.empty());
}

void Explorer::playRound() {
    leadsTo_.clear();
    fruitful_.clear();
    talkedTo_.clear();
    for (std::deque open(starts_.begin(), starts_.end()); !open.empty(); open.pop_front()) {
        const World::Spot entry = open.front();
        if (shut && shut(entry.map)) continue;
        if (!leadsTo_.try_emplace(entry).second) continue;
        visit(entry);
        open.insert(open.end(), leadsTo_[entry].begin(), leadsTo_[entry].end());
    }
}

// A place is safe if it leads back to where the hero set out, or to something that may open a way.
void Explorer::findStranded() {
    std::set<World::Spot> safe = fruitful_;
    for (std::size_t before = -1; before != safe.size();) {
        before = safe.size();
        for (const auto& [spot, ways] : leadsTo_) {
            const bool home = std::ranges::count(starts_, spot.map, &World::Spot::map) > 0;
            if (home || std::ranges::any_of(ways, [&](World::Spot way) { return safe.contains(way); }))
                safe.insert(spot);
        }
    }
    for (const auto& [spot, ways] : leadsTo_) {
        if (!safe.contains(spot))
            problem(spot.map, fmt::format("a hero who arrives on {},{} is stranded", spot.cell.x, spot.cell.y));
    }
}

Maps& Explorer::build(World::Spot entry, const Stance& stance) {
    const int map = entry.map;
    for (auto [id, on] : stance.setting) Maps::switchData[id] = on;
    // A tip over the menu bar measures every figure on the screen each tick, and changes nothing that is walked on:
    // the hero has read them all.
    for (int tip = Tip::STEROIDS; tip <= Tip::CHEATS; ++tip) MapMenu::tipCompleteFlag[tip] = true;
    // The maze's screen shows the room that it is entered in.
    if (map == World::kMaze && entry.room >= 0) {
        MapData::MX = entry.room % World::kMazeSize;
        MapData::MY = entry.room / World::kMazeSize;
    }
    Maps& screen = showScreen(session_, map, stance.hero);
    if (screen.layout.map != map)
        problem(map, fmt::format("a hero set down on {},{} is carried straight on to map {}", stance.hero.x,
                                 stance.hero.y, screen.layout.map));
    stage().run([&] {
        for (FoeMarker* foe : screen.objectsOf<FoeMarker>()) foe->jumpOut();
        if (!stance.setting.empty()) screen.checkSwitches();
    });
    settleScreen(session_);
    for (const Ref<MapObject>& object : screen.objects()) {
        if (invites(screen, *object)) seen.emplace(map, object->name);
    }
    return screen;
}

// Its own switches stand as it was last left, and those of other screens that its script reads as they were left.
std::set<Explorer::Setting> Explorer::settingsOnEntry(World::Spot entry) {
    std::set<int> wanted;
    MapData::onSwitchRead = [&](int id) { wanted.insert(id); };
    Maps& screen = build(entry, {{}, entry.cell});
    MapData::onSwitchRead = nullptr;
    if (!arrivesSoundly(entry, screen)) return {};

    Setting own;
    for (const Ref<MapObject>& object : screen.objects()) {
        if (const std::optional<int> id = settingId(*object)) own[*id] = Maps::entry(Maps::switchData, *id);
    }
    if (leftWith_[entry.map].empty()) leftWith_[entry.map].insert(own);
    std::set<Setting> settings = leftWith_[entry.map];
    for (const auto& [map, others] : leftWith_) {
        if (map == entry.map || wanted.empty()) continue;
        // Only the switches that the script reads count, and many ways of leaving a screen read alike.
        std::set<Setting> read;
        for (const Setting& other : others) {
            Setting part;
            std::ranges::copy_if(other, std::inserter(part, part.end()),
                                 [&](auto pair) { return wanted.contains(pair.first); });
            read.insert(std::move(part));
        }
        if (read.size() == 1 && read.begin()->empty()) continue;
        std::set<Setting> combined;
        for (const Setting& part : read) {
            for (Setting setting : settings) {
                setting.insert(part.begin(), part.end());
                combined.insert(std::move(setting));
            }
        }
        if (!combined.empty()) settings = std::move(combined);
    }
    return settings;
}

bool Explorer::arrivesSoundly(World::Spot entry, Maps& screen) {
    const Tile::Code code = screen.grid.at(entry.cell);
    const bool carried = screen.grid.forcedAt(entry.cell, Dir::DOWN, false, {}).kind != ForcedStep::NONE;
    // A hero who arrives on a door would go straight through it.
    if (screen.grid.hasStandingRoom(entry.cell) && code != Tile::DOOR && !carried) return true;
    problem(entry.map, fmt::format("a hero arrives on {},{}, where he cannot stand", entry.cell.x, entry.cell.y));
    return false;
}

void Explorer::visit(World::Spot entry) {
    screensReached.insert(entry.map);
    std::set<Stance> known;
    for (const Setting& setting : settingsOnEntry(entry)) known.insert({setting, entry.cell});
    // A hero who stands anywhere on ground already walked in the same setting can do no more than was done there: a
    // hall of many levers has a cell beside each, and would be built again for each of them. What a setting builds is
    // kept until something on the screen changes.
    std::map<Setting, ScreenModel> builtFor;
    std::set<std::pair<Setting, Ground>> walked;
    for (std::deque open(known.begin(), known.end()); !open.empty(); open.pop_front()) {
        const Stance stance = open.front();
        if (const auto built = builtFor.find(stance.setting);
            built != builtFor.end() && walked.contains({stance.setting, groundOf(built->second, stance.hero)}))
            continue;
        Maps* screen = nullptr;
        const Survey* survey = nullptr;
        for (bool changed = true, arriving = stance.hero == entry.cell; changed; arriving = false) {
            screen = &build(entry, stance);
            survey = &surveyFrom(modelOf(*screen), stance.hero);
            if (arriving) notePushFree(*screen, *survey);
            changed = act(*screen, *survey) || tryLayouts(*screen, *survey);
            if (changed) {
                fruitful_.insert(entry);
                builtFor.clear();
                walked.clear();
            }
        }
        builtFor.insert_or_assign(stance.setting, modelOf(*screen));
        walked.emplace(stance.setting, survey->ground);
        noteFlaws(entry.map, *survey);
        followWaysOut(entry, *screen, *survey);
        Setting own = stance.setting;
        std::erase_if(own, [&](auto pair) { return !leftWith_[entry.map].begin()->contains(pair.first); });
        const bool canLeave = !survey->exits.empty() || !survey->doors.empty();
        if (canLeave && leftWith_[entry.map].insert(own).second) fruitful_.insert(entry);
        std::vector<Stance> nextStances = toggles(*screen, *survey, stance);
        if (const auto fullest = fullestLayout_.find(entry.map); fullest != fullestLayout_.end()) {
            Stance filled = stance;
            for (auto [id, full] : fullest->second) filled.setting[id] = full;
            nextStances.push_back(filled);
        }
        for (const Stance& next : nextStances) {
            if (known.insert(next).second) open.push_back(next);
        }
    }
}

// Does whatever can be done for good. True if that has changed anything.
bool Explorer::act(Maps& screen, const Survey& survey) {
    bool changed = false;
    for (const Ref<MapObject>& object : screen.objects()) {
        if (object->active() && object->plan.kind == "foe" && survey.triggers.contains(object->cell))
            changed |= fight(*object);
        if (!invites(screen, *object)) continue;
        const auto approach = survey.usable.find(object->cell);
        // A tall door is two tiles, and the hero is through the lower before he gets to the upper.
        const bool entered = survey.doors.contains(object->cell) ||
                             (object->plan.kind == "door" && survey.doors.contains(object->cell + Dir::DOWN));
        if (approach != survey.usable.end() || entered) reached.emplace(screen.layout.map, object->name);
        if (approach != survey.usable.end()) changed |= use(screen, *object, approach->second);
    }
    return solvePuzzles(screen, survey) || changed;
}

bool Explorer::fight(const MapObject& marker) {
    const MapBattle& battle = *MapData::battle(marker.plan.index);
    if (battle.formation == without_ || !battle.chosenFormation()) return false;
    Maps::foeData[MapData::mapNo][marker.plan.index] = Maps::kDone;
    victories_.emplace(MapData::mapNo, battle.formation);
    // A foe who stands again each time his screen is built is beaten once: the search would fight him for ever.
    return beaten_.emplace(MapData::mapNo, marker.plan.index).second;
}

bool Explorer::use(Maps& screen, MapObject& object, const Survey::Approach& approach) {
    const Name name{screen.layout.map, object.name};
    const std::string& kind = object.plan.kind;
    if (kind == "foe") {
        // A battle puts the blocks back where they began, with the hero still on its side of them.
        ScreenModel won = modelOf(screen);
        won.grid.put(object.cell, Tile::FLOOR);
        const Survey& after = surveyFrom(won, approach.from);
        if (!movableBlocks(screen).empty() && after.exits.empty() && after.doors.empty())
            problem(name.first, "the blocks shut in a hero who has fought " + name.second);
        return fight(object);
    }
    if (const auto* stand = dynamic_cast<const Pedestal*>(&object); stand && stand->reusable) {
        // Its item counts as the party's from the first time it is seen there; `toggles` moves it to and fro.
        if (!stand->full() || !placed_.insert(stand->id).second) return false;
        ++gains_[stand->item];
        return true;
    }
    const auto* person = dynamic_cast<const NpcMarker*>(&object);
    const bool lasting =
        kind == "chest" || kind == "ped" || kind == "key" || kind == "torch" || dynamic_cast<const Obstacle*>(&object);
    if (person ? !talkedTo_.insert(name).second : !lasting) return false;

    std::map<Item*, int> held;
    for (Item* item : Items::ALL_ITEMS) held[item] = item->quantity;
    const auto state = [&] {
        return person ? person->data->flag + 2 * person->data->flag2 : screen.grid.at(object.cell);
    };
    const int before = state();
    stage().run([&] {
        screen.player->cell = approach.from;
        screen.player->facing = approach.facing;
        object.use();
    });
    settleScreen(session_);
    // Some things take a little longer than the hero does.
    if (!person) session_.stepUntil([&] { return state() != before; }, kTicksPerSecond);
    for (auto [item, count] : held) {
        if (item->quantity > count) gains_[item] += std::exchange(item->quantity, count) - count;
    }
    settleScreen(session_);
    // A script may put it back as it was, a trap that douses its torches for one; once is enough.
    return state() != before && (person || used_.insert(name).second);
}

bool Explorer::solvePuzzles(Maps& screen, const Survey& survey) {
    const int map = screen.layout.map;
    if (screen.darkLevel > 0 && screen.lightness >= screen.darkLevel) puzzlesSolved.insert(map);
    const bool blocks = survey.blockSolution && used_.emplace(map, "blocks").second;
    const bool glow = survey.glowSolvable && used_.emplace(map, "glow").second;
    if (!blocks && !glow) return false;
    puzzlesSolved.insert(map);
    stage().run([&] {
        if (glow) screen.solveGlowTiles();
        if (!blocks) return;
        const std::vector<Pushblock*> movable = movableBlocks(screen);
        for (std::size_t i = 0; i < movable.size(); ++i) movable[i]->moveTo(survey.blockSolution->at(i));
        // One may have been lifted off the cell that another had just been put on.
        for (Pushblock* block : movable) block->block().putDown(screen.grid);
        screen.checkBlocks();
    });
    settleScreen(session_);
    return true;
}

// Many refillable stands of one item would be walked through one at a time, each way of filling them a new visit. When
// the hero can get at all of them, every layout that the party's items allow is tried there and then, on the screen as
// built, and whatever falls or opens stays so. True if that has changed anything.
bool Explorer::tryLayouts(Maps& screen, const Survey& survey) {
    constexpr std::size_t kManyStands = 4;
    std::map<Item*, std::vector<const Pedestal*>> groups;
    for (const Pedestal* stand : screen.objectsOf<Pedestal>()) {
        if (stand->reusable && stand->active()) groups[stand->item].push_back(stand);
    }
    const int map = screen.layout.map;
    bool changed = false;
    for (const auto& [item, stands] : groups) {
        const bool reachable =
            std::ranges::all_of(stands, [&](const Pedestal* stand) { return survey.usable.contains(stand->cell); });
        if (stands.size() < kManyStands || !reachable) continue;
        const int laid = static_cast<int>(std::ranges::count_if(stands, &Pedestal::full));
        const int owned = item->quantity + laid;
        for (const Pedestal* stand : stands) laidOutAtOnce_.insert(stand->id);
        if (layoutsTried_.contains(map) && layoutsTried_[map] >= owned) continue;
        layoutsTried_[map] = owned;

        const auto before = Maps::entry(Maps::chestData, map);
        const ScreenModel model = modelOf(screen);
        std::map<int, bool> asBuilt;
        for (const Pedestal* stand : stands) asBuilt[stand->id] = Maps::entry(Maps::switchData, stand->id);
        for (unsigned layout = 0; layout < (1U << stands.size()); ++layout) {
            if (std::popcount(layout) > owned) continue;
            for (std::size_t k = 0; k < stands.size(); ++k) Maps::switchData[stands[k]->id] = (layout >> k & 1U) != 0;
            stage().run([&] { screen.checkSwitches(); });
            settleScreen(session_);
        }
        // A gate that stays open only while the stands are full is walked through from a stance that leaves them so.
        Setting& fullest = fullestLayout_[map];
        for (std::size_t k = 0; k < stands.size(); ++k) fullest[stands[k]->id] = static_cast<int>(k) < owned;
        for (auto [id, full] : asBuilt) Maps::switchData[id] = full;
        const WalkGrid after = modelOf(screen).grid;
        changed |= Maps::entry(Maps::chestData, map) != before ||
                   std::ranges::any_of(std::views::iota(0, Constants::gridSquares), [&](int index) {
                       return after.at(Cell::ofIndex(index)) != model.grid.at(Cell::ofIndex(index));
                   });
    }
    return changed;
}

std::vector<Explorer::Stance> Explorer::toggles(Maps& screen, const Survey& survey, const Stance& stance) {
    std::map<const Item*, int> laidOut;
    for (const Pedestal* stand : screen.objectsOf<Pedestal>()) laidOut[stand->item] += stand->reusable && stand->full();
    std::vector<Stance> next;
    for (const Ref<MapObject>& object : screen.objects()) {
        const std::optional<int> id = settingId(*object);
        if (!id || laidOutAtOnce_.contains(*id) || !object->active() || !survey.usable.contains(object->cell)) continue;
        const Ref<Pedestal> stand = object.as<Pedestal>();
        if (stand && !stand->full()) {
            if (laidOut[stand->item] >= stand->item->quantity) continue;
            placed_.insert(*id);
        }
        next.push_back({stance.setting, survey.usable.at(object->cell).from});
        next.back().setting[*id] = !Maps::entry(Maps::switchData, *id);
    }
    return next;
}

void Explorer::followWaysOut(World::Spot entry, Maps& screen, const Survey& survey) {
    for (auto [cell, edge] : survey.exits) followExit(entry, screen, cell, edge);
    for (const Ref<MapObject>& object : screen.objects()) {
        if (!object->active()) continue;
        if (survey.doors.contains(object->cell) && (object->plan.kind == "door" || object->plan.kind == "gate")) {
            const DoorLink* link = MapData::doorLink(object->plan.kind == "door" ? object->plan.index : 0);
            if (link) leadsTo_[entry].insert(arrivalBy(*link));
        }
        const Ref<WarpCat> cat = object.as<WarpCat>();
        if (cat && cat->target() && survey.usable.contains(cat->cell)) leadsTo_[entry].insert(*cat->target());
    }
}

// A ladder down into the maze leads to the room that the screen it leaves from has named.
World::Spot Explorer::arrivalBy(const DoorLink& link) {
    const bool maze = link.map == World::kMaze;
    return {link.map, link.cell, maze ? MapData::MX + World::kMazeSize * MapData::MY : -1};
}

void Explorer::followExit(World::Spot entry, Maps& screen, Cell cell, Dir edge) {
    // A door whose screen is not built yet stands shut with a roadblock, even on the border.
    if (screen.isClosedWay(cell)) return;
    const std::string where = fmt::format("the exit at {},{}", cell.x, cell.y);
    const std::optional<Cell> place = World::placeOf(entry.map);
    if (!place || World::mapAt(World::placeBeyond(*place, edge)) < 0)
        return problem(entry.map, where + " leads nowhere");
    const std::optional<int> map = screen.mapBeyond(edge);
    if (!map) return;

    const auto facing = [edge](Cell from) {
        const Cell beyond = from + edge;
        return Cell{(beyond.x + Constants::gridWidth) % Constants::gridWidth,
                    (beyond.y + Constants::gridHeight) % Constants::gridHeight};
    };
    const Layout& neighbour = layouts().at(*map);
    const auto plain = [&](Cell arrival) {
        return std::ranges::count(neighbour.objects, arrival, &Placement::cell) == 0;
    };
    const Cell arrival = facing(cell);
    const Tile::Code code = neighbour.codeAt(arrival);
    if (code == Tile::WALL || Tile::isAfloat(code) != Tile::isAfloat(screen.grid.at(cell))) {
        return problem(entry.map, fmt::format("{} does not meet {},{} of map {}", where, arrival.x, arrival.y, *map));
    }
    // One cell stands for a whole stretch of open border.
    const Cell beside = cell + (edge == Dir::LEFT || edge == Dir::RIGHT ? Dir::UP : Dir::LEFT);
    const bool sameStretch = beside.onGrid() && screen.grid.at(beside) == screen.grid.at(cell) &&
                             screen.grid.exitAt(beside, Footwear::held()) == edge &&
                             neighbour.codeAt(facing(beside)) == code && plain(arrival) && plain(facing(beside));
    // Off an edge of the maze is the next room along, and off the maze's own edge the room at the far side. The room
    // shown is the one that the screen's script has just built.
    int room = -1;
    if (*map == World::kMaze) {
        const Cell next = Cell{MapData::MX, MapData::MY} + edge;
        const auto wrap = [](int value) { return (value + World::kMazeSize) % World::kMazeSize; };
        room = wrap(next.x) + World::kMazeSize * wrap(next.y);
    }
    if (!sameStretch) leadsTo_[entry].insert({*map, arrival, room});
}

// What a screen keeps behind its blocks must be out of reach, on arrival, of a hero who pushes nothing.
void Explorer::notePushFree(const Maps& screen, const Survey& survey) {
    for (const std::string& name : screen.layout.pushed) {
        const auto object = std::ranges::find(screen.objects(), name, [](const auto& each) { return each->name; });
        if (object == screen.objects().end()) {
            problem(screen.layout.map,
                    fmt::format("{} is said to lie behind a block, but there is no such object", name));
            continue;
        }
        const auto approach = survey.usable.find((*object)->cell);
        if (approach != survey.usable.end() && survey.pushesToReach.at(approach->second.from).empty())
            problem(screen.layout.map, fmt::format("{} can be got at without pushing a block", name));
    }
}

void Explorer::noteFlaws(int map, const Survey& survey) {
    const auto note = [&](const std::optional<Cell>& cell, std::string_view what) {
        if (cell) problem(map, fmt::format("{} at {},{}", what, cell->x, cell->y));
    };
    note(survey.slideOffGrid, "a slide runs into the open border");
    note(survey.endlessSlide, "a slide never ends");
    // Where even the arrival has no way out, the fault shows as a stranded hero.
    if (!survey.exits.empty() || !survey.doors.empty()) note(survey.shutIn, "the hero can be shut in");
    if (survey.tooManyPositions) problem(map, "its puzzle has too many positions to prove; give it less room");
}

}  // namespace vm::dev
