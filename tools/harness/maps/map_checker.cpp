#include "harness/maps/map_checker.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "art/pictures.h"
#include "battle/foe_record.h"
#include "foes/foe_look.h"
#include "formations/formation.h"
#include "harness/headless.h"
#include "harness/maps/explorer.h"
#include "harness/maps/story.h"
#include "harness/sample.h"
#include "items/items.h"
#include "overworld/hub/story_scenes.h"
#include "overworld/maps.h"
#include "overworld/npcs/npc.h"
#include "overworld/objects/creatures.h"
#include "overworld/objects/markers.h"
#include "overworld/objects/treasure.h"
#include "shell/pending.h"
#include "text/set_strings.h"

namespace vm::dev {

namespace {

// Read once: the sound books do not change while the screens are checked.
const std::set<std::string, std::less<>>& doorSounds() {
    static const std::set<std::string, std::less<>> recipes = soundRecipes();
    return recipes;
}

class ScreenCheck {
public:
    ScreenCheck(MapFindings& findings, const Layout& layout) : findings_(findings), layout_(layout) {}

    void run(GameSession& session) {
        if (!mapScripts().contains(layout_.map)) problem("it has no script");
        MapData::onTextNamed = [this](std::string_view key) { checkText(key); };
        const Maps& screen = showScreen(session, layout_.map);
        MapData::onTextNamed = nullptr;
        for (const Ref<MapObject>& object : screen.objects()) checkObject(*object);
        for (const auto& [marker, battle] : MapData::battles) checkBattle(screen, marker, battle);
        for (const auto& [door, link] : MapData::doorLinks) {
            if (!World::isMap(link.map) || !link.cell.onGrid() || link.fade < 1 || link.fade > 4)
                problem(fmt::format("door link {} is unsound", door));
            if (link.sound != "none" && !doorSounds().contains(link.sound))
                problem(fmt::format("door link {} plays \"{}\", which has no recipe", door, link.sound));
        }
        checkHiddenWalls();
        checkFallingChests(screen);
        checkHeads();
        checkGlowFloorEdges(screen);
        checkLoadedOffTheGrid(session);
        for (const std::string& fault : takeFaults()) findings_.problems.insert(fault);
    }

private:
    void problem(const std::string& what) { findings_.problems.insert(fmt::format("{}: {}", layout_.file, what)); }
    void problem(const Placement& placed, const std::string& what) {
        findings_.problems.insert(fmt::format("{}:{}: {}", layout_.file, placed.line, what));
    }

    void checkText(std::string_view key) {
        constexpr int kLastHeroPortrait = 150;
        if (isPending("scene", key)) return;
        const Cutscene scene = storyScene(key);
        if (scene.pages.empty()) return problem(fmt::format("\"{}\" is not written", key));
        if (!scene.slides.empty() && scene.slides.size() != scene.pages.size()) {
            problem(fmt::format("\"{}\" needs {} pages for its slides", key, scene.slides.size()));
        }
        for (const Page& page : scene.pages) {
            if (page.portrait < 0 || (page.portrait > kLastHeroPortrait && page.portrait != kNarration)) {
                problem(fmt::format("\"{}\" has a speaker who is never in the party", key));
            }
        }
        for (int slide : scene.slides) {
            const bool drawn = findPicture(fmt::format("slides/slide{}", slide)) != nullptr;
            if (drawn == isPending("slide", std::to_string(slide)))
                problem(fmt::format("slide {} is {}", slide, drawn ? "listed as pending" : "not drawn"));
        }
    }

    void checkObject(const MapObject& object) {
        if (object.withheld) return;
        if (!object.lacks().empty())
            return problem(object.plan, fmt::format("{} lacks {}", object.name, object.lacks()));
        if (object.plan.kind == "door" && !MapData::doorLinks.contains(object.plan.index))
            problem(object.plan, object.name + " lacks a link");
        if (const auto* painting = dynamic_cast<const Painting*>(&object)) {
            if (!findPicture(fmt::format("paintings/painting{}", painting->number)))
                problem(object.plan, object.name + " is not drawn");
        }
        // A sign is read in one page: whatever its text says after that is never seen.
        if (const auto* sign = dynamic_cast<const Sign*>(&object)) {
            if (const std::size_t pages = SetStrings::getDialogue(sign->key).size(); pages > 1)
                problem(object.plan, fmt::format("{} reads \"{}\" in one page, not {}", object.name, sign->key, pages));
        }
        const auto* marker = dynamic_cast<const NpcMarker*>(&object);
        if (!marker || marker->data->nameID.empty()) return;
        const NPC& npc = *marker->data;
        const std::size_t secondPages = !npc.quest.empty() ? 3 : !npc.dialogue2ID.empty();
        if (npc.name.empty()) problem(object.plan, fmt::format("{} has no name under \"{}\"", npc.key, npc.nameID));
        if (npc.dialogue.empty() && !npc.dialogueID.empty())
            problem(object.plan, fmt::format("\"{}\" is not written", npc.dialogueID));
        if (npc.dialogue2.size() < secondPages)
            problem(object.plan, fmt::format("\"{}\" needs {} or more pages", npc.dialogue2ID, secondPages));
    }

    void checkBattle(const Maps& screen, int number, const MapBattle& battle) {
        const auto* marker = dynamic_cast<const FoeMarker*>(screen.object(fmt::format("foe{}", number)));
        if (!marker) return problem(fmt::format("battle {} has no marker", number));
        if (!battle.formation.empty() && !Battles::find(battle.formation))
            problem(marker->plan, fmt::format("there is no formation \"{}\"", battle.formation));
        // The hero comes back from the battle onto the trigger, and it would start again.
        if (marker->isTrigger() && battle.respawn)
            problem(marker->plan, marker->name + " is an unseen trigger and must not respawn");
        for (std::string_view icon : {battle.icon, battle.altIcon}) {
            if (marker->isTrigger() || icon == "empty" || isPending("foe", icon)) continue;
            if (makeFoeIcon(icon)->bounds().empty())
                problem(marker->plan, fmt::format("{} shows nothing as \"{}\"", marker->name, icon));
        }
        // In the Misprint the figure on the page is printed from the wrong plate on purpose: a bush that is a
        // crowd of pixels, a monolith that is two Typos.
        if (MapData::area != MapData::GLITCH_ZONE) {
            checkFigureFights(Battles::find(battle.formation), battle.icon);
            checkFigureFights(BattlesAlt::find(battle.altFormation), battle.altIcon);
        }
    }

    // The foe that the player walks up to should be among those that he meets. Labels in lower case name no class.
    // A formation with a foe that does not exist is reported by the formations' check, and may be that very foe
    // misspelt.
    void checkFigureFights(const Formation* formation, std::string_view icon) {
        if (!formation || icon.empty() || std::islower(icon.front())) return;
        const auto hasIt = [&](const Wave& wave) { return std::ranges::count(wave, icon, &FormationEntry::foe) > 0; };
        const auto isUnknown = [](const FormationEntry& entry) {
            return !findFoeRecord(entry.foe) && !isPending("foe", entry.foe);
        };
        if (std::ranges::any_of(formation->waves,
                                [&](const Wave& wave) { return std::ranges::any_of(wave, isUnknown); }))
            return;
        if (std::ranges::none_of(formation->waves, hasIt))
            problem(fmt::format("{} stands for \"{}\" but is not in it", icon, formation->name));
    }

    // A save that names no cell of the screen, or one that he cannot stand on, must not leave him in a wall or the sea.
    void checkLoadedOffTheGrid(GameSession& session) {
        const Maps& screen = showScreen(session, layout_.map, Cell{-5, -5});
        const Cell cell = screen.heroCell();
        const Footwear feet = Footwear::held();
        const auto canLeave = [&](Dir dir) { return screen.grid.allowsStep(cell, dir, feet); };
        if (!screen.grid.canStand(cell, feet) || std::ranges::none_of(kDirections, canLeave))
            problem(fmt::format("a hero loaded off the grid is put on {},{}, where he cannot walk", cell.x, cell.y));
    }

    // A chest that falls when a puzzle is solved or a fight won takes a cell of the ground for good: it must not cut
    // the ground that led to it in two, each with its own way off the screen or thing to use, or the hero may be left
    // on one side with the rest to do on the other. A nook that leads to nothing of its own may be closed. Ground that
    // boots found later will cross, such as lava, is not a cut.
    void checkFallingChests(const Maps& screen) {
        Footwear feet = Footwear::held();
        feet.leafy = feet.thermal = feet.rubber = feet.spiked = feet.magnetic = true;
        for (const Ref<MapObject>& object : screen.objects()) {
            const auto* chest = dynamic_cast<const Chest*>(object.get());
            if (!chest || !chest->waiting()) continue;
            const Cell cell = chest->plan.cell;
            WalkGrid fallen = screen.grid;
            fallen.put(cell, Tile::CHEST);
            std::vector<Cell> beside;
            for (Dir dir : kDirections) {
                if (screen.grid.canStand(cell + dir, feet)) beside.push_back(cell + dir);
            }
            if (beside.empty()) continue;
            const std::set<int> joined = reachable(screen.grid, beside.front(), feet);
            std::erase_if(beside, [&](Cell near) { return !joined.contains(near.index()); });
            // The parts that the chest leaves of the ground around it, and what each of them alone leads to.
            std::vector<std::set<std::string>> parts;
            std::set<int> placed;
            for (const Cell from : beside) {
                if (placed.contains(from.index())) continue;
                const std::set<int> part = reachable(fallen, from, feet);
                placed.insert(part.begin(), part.end());
                parts.push_back(reached(screen, fallen, part, cell, feet));
            }
            const auto holdsItsOwn = [&](const std::set<std::string>& part) {
                return std::ranges::any_of(part, [&](const std::string& thing) {
                    return std::ranges::count_if(parts, [&](const auto& other) { return other.contains(thing); }) == 1;
                });
            };
            if (std::ranges::count_if(parts, holdsItsOwn) > 1)
                problem(chest->plan, fmt::format("{} parts the ground that leads to what is left to do", chest->name));
        }
    }

    static std::set<int> reachable(const WalkGrid& grid, Cell start, const Footwear& feet) {
        std::set<int> seen{start.index()};
        std::vector<Cell> open{start};
        while (!open.empty()) {
            const Cell cell = open.back();
            open.pop_back();
            for (Dir dir : kDirections) {
                if (grid.allowsStep(cell, dir, feet) && seen.insert((cell + dir).index()).second)
                    open.push_back(cell + dir);
            }
        }
        return seen;
    }

    // The ways off the screen and the things to use beside some ground, other than the chest that closed it.
    static std::set<std::string> reached(const Maps& screen, const WalkGrid& grid, const std::set<int>& ground,
                                         Cell chest, const Footwear& feet) {
        std::set<std::string> things;
        for (int index : ground) {
            const Cell cell = Cell::ofIndex(index);
            if (const Dir side = grid.exitAt(cell, feet); side != Dir::NONE)
                things.insert(fmt::format("edge {}", static_cast<int>(side)));
            for (const Ref<MapObject>& object : screen.objects()) {
                const Cell at = object->plan.cell;
                const bool near = std::abs(at.x - cell.x) + std::abs(at.y - cell.y) == 1;
                if (near && at != chest && object->visible && !object->withheld) things.insert(object->name);
            }
        }
        return things;
    }

    // A glow floor that has failed starts again only once the hero has stood on plain floor. A trigger, a door or a pad
    // beside it is where a player steps off to start again, and finds every tile dead with nothing to say why.
    void checkGlowFloorEdges(const Maps& screen) {
        for (const Placement& placed : layout_.objects) {
            const auto besideTile = [&](Dir dir) { return screen.grid.at(placed.cell + dir) == Tile::GLOW; };
            const Tile::Code code = screen.grid.at(placed.cell);
            if (code != Tile::FLOOR && code != Tile::GLOW && std::ranges::any_of(kDirections, besideTile) &&
                screen.grid.canStand(placed.cell, Footwear::held()))
                problem(placed, placed.name +
                                    " stands beside the glow tiles, and a failed floor starts again only "
                                    "from plain floor");
        }
    }

    // A figure's head takes the cell above it, from whatever stood there.
    void checkHeads() {
        for (const Placement& figure : layout_.objects) {
            const bool tall = figure.kind == "npc" || figure.kind == "animal" ||
                              (figure.kind == "foe" && !figure.options.has("hidden"));
            const auto covered = std::ranges::find(layout_.objects, figure.cell + Dir::UP, &Placement::cell);
            if (tall && covered != layout_.objects.end())
                problem(figure, fmt::format("{} stands in front of {}", figure.name, covered->name));
        }
    }

    void checkHiddenWalls() {
        std::vector<Rect> drawn;
        for (const Placement& piece : layout_.scenery) {
            const PicturePtr art = findMapPicture(piece.look, piece.options.list("tags"));
            const double scale = piece.options.number("scale", 1);
            const Matrix placed{piece.options.has("flip") ? -scale : scale, 0, 0, scale, piece.foot.x, piece.foot.y};
            drawn.push_back(placed.apply(art ? art->bounds() : Rect{-20, -60, 40, 60}));
        }
        for (int index = 0; index < Constants::gridSquares; ++index) {
            const Cell cell = Cell::ofIndex(index);
            if (layout_.terrainAt(cell) != Layout::kUnderScenery ||
                std::ranges::count(layout_.objects, cell, &Placement::cell))
                continue;
            const Rect middle{cell.footX() - 12, cell.footY() - 22, 24, 20};
            if (std::ranges::none_of(drawn, [&](const Rect& box) { return !box.intersected(middle).empty(); })) {
                problem(fmt::format("nothing is drawn on the wall at {},{}", cell.x, cell.y));
            }
        }
    }

    MapFindings& findings_;
    const Layout& layout_;
};

bool hasPuzzle(const Layout& layout) {
    const auto hasTile = [&](char symbol) {
        return std::ranges::any_of(layout.terrainRows,
                                   [symbol](const std::string& row) { return row.find(symbol) != std::string::npos; });
    };
    return hasTile(Layout::kGoal) || hasTile(Layout::kGlowTile) ||
           std::ranges::count(layout.objects, "torch", &Placement::kind) > 0;
}

// First what the pending parts would give, then what they would change: some people leave when the story moves on.
void exploreBeyondThePending(Explorer& explorer) {
    constexpr int kPlentyOfKeys = 20;
    using namespace Items;
    for (Item* item : wayOpeners()) item->quantity = 1;
    for (Item* key : {&woodenkey, &coralkey, &topazkey, &copperkey, &goldkey, &diamondkey})
        key->quantity = kPlentyOfKeys;
    for (const auto& [map, layout] : layouts()) {
        for (Cell cell : layout.entrances) explorer.addEntrance({map, cell});
    }
    explorer.explore();
    grantEverything();
    explorer.explore();
}

void checkReach(MapFindings& findings, World::Spot start, bool whole) {
    Explorer explorer(start);
    explorer.explore();
    if (!whole) {
        exploreBeyondThePending(explorer);
    } else {
        // The gallery's doors count medals and the temple's the doubles beaten: the rooms behind them are walked by a
        // player who has all that, with no more ways open than walking opened.
        grantTheStorysEnd();
        explorer.explore();
    }
    findings.problems.merge(explorer.problems);
    for (const auto& [map, name] : explorer.seen) {
        if (!explorer.reached.contains({map, name}))
            findings.problems.insert(fmt::format("{}: {} cannot be reached", layouts().at(map).file, name));
    }
    for (const auto& [map, layout] : layouts()) {
        if (!explorer.screensReached.contains(map)) {
            findings.problems.insert(layout.file + ": the screen cannot be reached");
        } else if (hasPuzzle(layout) && !explorer.puzzlesSolved.contains(map)) {
            findings.problems.insert(layout.file + ": its puzzle cannot be solved");
        }
    }
    findings.objects = static_cast<int>(explorer.reached.size());
    findings.puzzles = static_cast<int>(explorer.puzzlesSolved.size());
}

// Each claim is a search of the whole world without one thing: a quick run makes a sample of them.
std::set<std::string> claimsToProve(const std::vector<std::string>& claims, std::optional<GateSample> sample) {
    if (!sample) return {claims.begin(), claims.end()};
    std::set<std::string> chosen;
    for (const std::size_t position : strideSample(claims.size(), sample->count, sample->seed))
        chosen.insert(claims[position]);
    return chosen;
}

// The side roads: the warp hub and everything beyond its statues and its ladder, the Misprint, the gallery, the
// temple and the furnace, the mine, the hollows and the caverns, the sea, the ring, the archive and the arcade rooms.
// They open ways round the story's own gates once the hub is reached (its first statue is open from the start, and
// the harbour's lights two more), so a gate of the road is proven on the road alone, and a side road's in the whole
// world.
bool offTheRoad(int map) {
    constexpr std::pair<int, int> kSideRoads[] = {{17, 17},   {37, 42},   {138, 139}, {143, 148},
                                                  {159, 165}, {190, 219}, {300, 336}};
    return std::ranges::any_of(kSideRoads, [map](auto road) { return map >= road.first && map <= road.second; });
}

void checkGates(MapFindings& findings, World::Spot start, std::optional<GateSample> sample) {
    std::map<std::string, std::vector<const Layout*>> guarded, open;
    std::vector<std::string> claims;
    for (const auto& [map, layout] : layouts()) {
        for (const std::string& gate : layout.behind) guarded[gate].push_back(&layout);
        for (const std::string& item : layout.without) open[item].push_back(&layout);
    }
    for (const auto& [gate, screens] : guarded) claims.push_back("behind " + gate);
    for (const auto& [item, screens] : open) claims.push_back("without " + item);
    const std::set<std::string> proving = claimsToProve(claims, sample);

    for (const auto& [gate, screens] : guarded) {
        if (!proving.contains("behind " + gate)) continue;
        Explorer road(start, gate);
        road.shut = offTheRoad;
        road.explore();
        std::optional<Explorer> world;
        if (std::ranges::any_of(screens, [](const Layout* layout) { return offTheRoad(layout->map); })) {
            world.emplace(start, gate);
            world->explore();
        }
        for (const Layout* layout : screens) {
            const Explorer& explorer = offTheRoad(layout->map) ? *world : road;
            if (!Items::find(gate) && !Battles::find(gate)) {
                findings.problems.insert(
                    fmt::format("{}: \"{}\" is neither an item nor a formation", layout->file, gate));
            } else if (explorer.screensReached.contains(layout->map)) {
                findings.problems.insert(
                    fmt::format("{}: the screen can be reached without \"{}\"", layout->file, gate));
            }
        }
        ++findings.gates;
    }
    for (const auto& [item, screens] : open) {
        if (!proving.contains("without " + item)) continue;
        Explorer explorer(start, item);
        explorer.explore();
        for (const Layout* layout : screens) {
            if (!Items::find(item)) {
                findings.problems.insert(fmt::format("{}: \"{}\" is not an item", layout->file, item));
            } else if (!explorer.screensReached.contains(layout->map)) {
                findings.problems.insert(
                    fmt::format("{}: the screen cannot be reached without \"{}\"", layout->file, item));
            }
            for (const auto& [map, name] : explorer.seen) {
                if (map == layout->map && !explorer.reached.contains({map, name}))
                    findings.problems.insert(
                        fmt::format("{}: {} cannot be reached without \"{}\"", layout->file, name, item));
            }
        }
        ++findings.gates;
    }
}

}  // namespace

void checkScreens(MapFindings& findings) {
    for (std::string_view sheet : {"map/objects", "map/props", "map/scenery"}) {
        for (const std::string& twice : pictureIdsDrawnTwice(sheet))
            findings.problems.insert(fmt::format("art/{}: {} is drawn in two files", sheet, twice));
    }
    GameSession session;
    for (bool late : {false, true}) {
        if (late) grantEverything();
        for (const auto& [map, layout] : layouts()) ScreenCheck(findings, layout).run(session);
    }
    findings.screens = static_cast<int>(layouts().size());
}

void checkWorld(MapFindings& findings, World::Spot start, bool whole, std::optional<GateSample> gates) {
    checkReach(findings, start, whole);
    checkGates(findings, start, gates);
    for (const std::string& fault : takeFaults()) findings.problems.insert(fault);
}

}  // namespace vm::dev
