// Building a map screen, and the pointer on it.
#include "overworld/maps.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "art/pictures.h"
#include "battle/map_link.h"
#include "battle/player.h"
#include "battle_screen/backgrounds.h"
#include "battle_screen/bars.h"
#include "overworld/arrival.h"
#include "overworld/hub/map_menu.h"
#include "overworld/hub/map_text.h"
#include "overworld/hub/splash_alert.h"
#include "overworld/map_overlays.h"
#include "overworld/map_player.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/map_sprite.h"
#include "overworld/objects/markers.h"
#include "overworld/objects/scenery.h"
#include "overworld/painter/terrain_painter.h"
#include "overworld/swisher.h"
#include "progress/save_data.h"
#include "render/raster_cache.h"
#include "runtime/random.h"
#include "runtime/rehearsal.h"
#include "runtime/services.h"
#include "runtime/stage.h"
#include "shell/aspect_ratios.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"
#include "widgets/emoticon.h"

namespace vm {

namespace {

constexpr Rect kScreen{0, 0, kMapWidth, kMapHeight};
// A wide window shows a strip of scenery beside the first and last columns; a click there means the edge cell, so a
// road that runs off the side can be followed by clicking where it is drawn.
constexpr Rect kClickable{-kCellWidth, 0, kMapWidth + 2 * kCellWidth, kMapHeight};
constexpr Cell kRescueCell{14, 9};  // for a hero whom a save puts off the grid, or the place to look from
constexpr int kRiverRow = 6;        // its rapids calm down once the golem is beaten
// A figure stands two rows tall, so on the rows above this one its head would be above the window.
constexpr int kFirstWholeRow = 2;
// How many cells above its own the drawing of a lectern, a ladder or a shelf may reach.
constexpr int kTallestThing = 2;

// Late in the story, building one of these screens may set a glitch timer going.
struct GlitchRoll {
    int map;
    double chance;
    Flag& timer;
    int screens;
};
const GlitchRoll kGlitchRolls[] = {
    {34, 0.2, Flags::GLITCHINESS, 1},
    {107, 0.2, Flags::GLITCHINESS_2, 2},
    {110, 0.2, Flags::GLITCHINESS, 2},
    {185, 0.25, Flags::GLITCHINESS_2, 1},
};

// A wide screen has room for columns beyond each side edge, which would otherwise show the backdrop.
int sideColumns() {
    return AspectRatios::isLong && !AspectRatios::disabled
               ? std::max(1, toInt(std::ceil(AspectRatios::mapOverhang() / kCellWidth)))
               : 0;
}

void rollGlitches(int map) {
    for (const GlitchRoll& roll : kGlitchRolls) {
        if (roll.map == map && Flags::EVIL_REACHED.quantity != 0 && random01() < roll.chance) {
            roll.timer.quantity = roll.screens;
        }
    }
}

}  // namespace

void Maps::playSound(std::string_view label) {
    if (!rehearsing() && !label.empty() && label != "none") platform().audio->playSound(label, 1);
}

void Maps::playVariant(std::string_view label) {
    playSound(std::string(label) + std::to_string(1 + looksRandom().below(3)));
}

void Maps::autosave() {
    if (!std::exchange(Game::skipAutosave, false)) SaveData::saveGame();
}

Maps::Maps(MapMenu& owner, const Layout& plan)
    : hub(owner),
      layout(plan),
      content_(&add()),
      floor_(&content_->add()),
      rows_(&content_->add()),
      sky_(&content_->add()),
      preparedGround_(owner.maps ? std::exchange(owner.maps->nextGround_, {}) : Ground()) {
    name = "map";
    clipBox = kScreen;
    hitArea = kClickable;
    mouseChildren = false;
    handCursor = true;
    player = &rows_->add<MapPlayer>(*this);
    cursor_ = &add<MapCursor>();
    fader = &add<Swisher>(*this);
}

Maps::~Maps() = default;

// The screen waits for its first frame because whoever builds it may still be setting flags.
void Maps::runFrame(int) {
    init();
    guarded([this] { MapData::init(*this); });
    layTerrain();
    for (bool figures : {false, true}) {
        for (const Ref<MapObject>& each : objects_) {
            if (each->isFigure() == figures) guarded([&] { each->enter(); });
        }
    }
    closePendingRoads();
    rescueHero();
    // After the objects, because its first frame may save; before the hero, whose cell may start another transition.
    fader->carryOn();
    settingUp_ = false;
    player->init(arrivalFacing_);
}

void Maps::init() {
    rollGlitches(layout.map);
    treasures = 0;
    doorDetails.reset();
    if (Main::newGamePlusFlag) Main::newGamePlus();
    if (Main::newGamePlusFlag || (!Game::tempSave && !MapMenu::tempMapVars)) {
        resetWorld();
    } else {
        placeHero();
    }
    Game::tempSave.reset();
    MapMenu::tempMapVars.reset();
    Main::newGamePlusFlag = false;

    Game::mode = Game::MAP;
    Game::maps = this;
    instance = this;
    placeObjects();
    on(Event::Move, [this] { highlight(); });
    on(Event::Press, [this] {
        hideCursor_ = false;
        highlight();
        hub.minimize();
        select(cellUnderPointer());
    });
    onEnterFrame([this] {
        walkIn();
        countSeconds();
        // What stands behind him may move, turn to him or open its lid while he stands still.
        player->seeThrough();
    });
}

void Maps::placeHero() {
    if (const auto& kept = MapMenu::tempMapVars) {
        player->cell = kept->cell;
        arrivalFacing_ = kept->facing;
        // Only a hero who has just come down over the upper edge walks on; a battle or a save leaves him where he was.
        walkingIn_ = kept->cell.y == 0 && kept->facing == Dir::DOWN;
    } else {
        placed_ = Game::tempSave->offGrid ? Placed::OFF_THE_GRID : Placed::BY_SAVE;
        player->cell = {Game::tempSave->x, Game::tempSave->y};
        if (World::mapAt({Game::tempSave->mapX, Game::tempSave->mapY}) >= 0) {
            mapX = Game::tempSave->mapX;
            mapY = Game::tempSave->mapY;
        }
        setMapXY(layout.map);
    }
    if (player->cell.onGrid()) return;
    player->cell = kRescueCell;
    placed_ = Placed::OFF_THE_GRID;
}

// Only once the script and the objects have written the grid can it be told whether he can go on from where he was put:
// he stays where he can walk off the screen or work what may open a way, and is moved only when he cannot.
void Maps::rescueHero() {
    const Placed placed = std::exchange(placed_, Placed::NORMALLY);
    if (placed == Placed::NORMALLY) return;
    const Cell arrival = arrivalFor(*this, heroCell(), placed == Placed::OFF_THE_GRID);
    if (arrival == heroCell()) return;
    Main::log(fmt::format("\nThe hero could not go on from map {} at {},{}, and was put on {},{}. ", layout.map,
                          heroCell().x, heroCell().y, arrival.x, arrival.y));
    player->cell = arrival;
}

void Maps::placeObjects() {
    fitMargins();
    // What burns on a dark screen may be drawn over the dark, to be seen through it.
    if (layout.dark) {
        darkness_ = &content_->add<Darkness>();
        lights_ = &content_->add();
    }
    for (const Placement& placed : layout.scenery) {
        Clip& layer = placed.options.has("floor")              ? *floor_
                      : placed.options.has("sky")              ? *sky_
                      : placed.options.has("glows") && lights_ ? *lights_
                                                               : *rows_;
        guarded([&] { scenery_.push_back(&layer.add<Scenery>(*this, placed)); });
    }
    const auto place = [this](const Placement& placed) {
        objects_.push_back(makeMapObject(*this, placed));
        (objects_.back()->isFlat() ? floor_ : rows_)->addChild(objects_.back());
    };
    for (int index = 0; index < Constants::gridSquares; ++index) {
        const Cell cell = Cell::ofIndex(index);
        if (layout.terrainAt(cell) == Layout::kGlowTile)
            place(glowTiles_.emplace_back(Placement{.name = "glow", .kind = "glow", .cell = cell}));
    }
    for (const Placement& placed : layout.objects) place(placed);
}

void Maps::fitMargins() {
    const int margin = sideColumns();
    if (margin == margin_) return;
    margin_ = margin;
    const double beyond = 1.0 * margin * kCellWidth;
    clipBox = Rect{-beyond, 0, kMapWidth + 2 * beyond, kMapHeight};
    hitArea = clipBox->united(kClickable);
    // The screen that led here may have painted this ground already, while it faded out.
    const Ground prepared = std::exchange(preparedGround_, {});
    const bool ready = prepared.layout == &layout && prepared.margin == margin;
    ground_ = {&layout, margin, ready ? prepared.picture : groundPicture(layout, margin)};
    floor_->picture = ground_.picture;
    for (MapSprite* old : std::exchange(planted_, {})) old->remove();
    crowns_.clear();
    for (const PlantedProp& planted : plantProps(layout, margin)) {
        MapSprite& prop = rows_->add<MapSprite>();
        prop.picture = planted.picture;
        prop.setPosition(planted.foot.x, planted.foot.y);
        prop.depth = planted.foot.y - 0.25;
        planted_.push_back(&prop);
        if (prop.picture->bounds().y < -kCellHeight) crowns_.push_back(&prop);
    }
    // A screen that is already up has its rows in order, and the hero may stand behind one of the new crowns.
    if (settingUp_) return;
    sortRows();
    thinCrowns({player->x, player->y});
}

void Maps::prepareNextMap() {
    const Layout* next = findLayout(destination());
    const int margin = sideColumns();
    if (!ground_.picture || !next || (nextGround_.layout == next && nextGround_.margin == margin)) return;
    // The rooms of the maze share one layout, and so one ground.
    if (next == ground_.layout && margin == ground_.margin) {
        nextGround_ = ground_;
        return;
    }
    nextGround_ = {next, margin, groundPicture(*next, margin)};
    rasterCache().prepare(nextGround_.picture, *ground_.picture);
    // Its trees and the like stand at the same scale, and show a frame or two after the ground.
    for (const PlantedProp& planted : plantProps(*next, margin))
        rasterCache().prepare(planted.picture, *ground_.picture);
}

void Maps::prepareBattle(int marker) {
    const std::optional<Encounter> battle = MapLink::map ? MapLink::map->encounter(marker) : std::nullopt;
    if (!ground_.picture || !battle || battle->background == 0) return;
    // The backdrop fills the stage as the ground does, and so is painted at the ground's scale.
    if (const PicturePtr backdrop = findPicture(Backgrounds::pictureName(battle->background)))
        rasterCache().prepare(backdrop, *ground_.picture);
}

void Maps::prepareBattleFace(int seat) {
    if (!ground_.picture || seat >= std::ssize(Game::party)) return;
    // The bars stand unscaled on the stage, which the ground fills.
    const double size = seat < PlayerBars::kActiveRows ? PlayerBars::kActiveFaceSize : PlayerBars::kStandbyFaceSize;
    if (const PicturePtr face = PartyFace::pictureOf(Game::party[seat]->playerNo, size))
        rasterCache().prepare(face, *ground_.picture, PartyFace::pictureScale(size));
}

void Maps::layTerrain() {
    const bool calm = Flags::GOLEM_DEFEATED.quantity != 0 && mapY == kRiverRow;
    for (int index = 0; index < Constants::gridSquares; ++index) {
        const Cell cell = Cell::ofIndex(index);
        Tile::Code code = layout.codeAt(cell);
        const Dir flow = Tile::flowOf(code);
        if (flow != Dir::NONE && calm) code = Tile::WATER;
        if (flow != Dir::NONE && !calm) {
            floor_->add<Moving>(mapPicture("rapids", {std::string(nameOf(flow))}), Motion::PULSE)
                .setPosition(cell.footX(), cell.footY());
        }
        if (layout.terrainAt(cell) == Layout::kGoal) blockPuzzle.push_back(cell);
        // These four give way to what the script has written.
        const bool yields =
            code == Tile::FLOOR || code == Tile::WATER || code == Tile::PIER || code == Tile::PUSH_SPACE;
        if (!yields || grid.at(cell) == Tile::FLOOR) grid.put(cell, code);
    }
}

void Maps::closePendingRoads() {
    for (int index = 0; index < Constants::gridSquares; ++index) {
        const Cell cell = Cell::ofIndex(index);
        const Dir edge = grid.at(cell) == Tile::FLOOR ? grid.exitAt(cell, {}) : Dir::NONE;
        if (edge == Dir::NONE || mapBeyond(edge)) continue;
        floor_->addPicture(mapPicture("roadblock"), cell.footX(), cell.footY());
        closeWay(cell);
    }
}

void Maps::closeWay(Cell cell) {
    if (!isClosedWay(cell)) closedWays_.push_back(cell);
}

bool Maps::isClosedWay(Cell cell) const {
    return std::ranges::find(closedWays_, cell) != closedWays_.end();
}

void Maps::tellIfWayClosed() {
    const std::optional<Cell> tried = std::exchange(closedWayTried_, std::nullopt);
    if (!tried || *tried != heroCell()) return;
    constexpr double kOverHead = 110;
    const Point over = hub.globalToLocal(rows_->localToGlobal({tried->footX(), tried->footY() - kOverHead}));
    hub.splash->show("closed", over);
}

MapObject* Maps::object(std::string_view objectName) const {
    const auto found =
        std::ranges::find_if(objects_, [&](const Ref<MapObject>& each) { return each->name == objectName; });
    return found == objects_.end() ? nullptr : found->get();
}

std::vector<Scenery*> Maps::specials(int number) const {
    std::vector<Scenery*> found;
    for (const Ref<Scenery>& piece : scenery_) {
        if (piece->name == "special" + std::to_string(number)) found.push_back(piece.get());
    }
    return found;
}

void Maps::thinCrowns(Point heroFoot) {
    constexpr double kSeeThrough = 0.45;
    // The people, foes and creatures in sight count as much as the hero.
    std::vector<Point> feet{heroFoot};
    for (const Ref<MapObject>& each : objects_) {
        if (each->isFigure() && each->active() && each->visible) feet.push_back({each->x, each->y});
    }
    for (MapSprite* crown : crowns_) {
        const Rect box = crown->picture->bounds();
        // Behind means higher up the screen than the trunk's foot yet under the fronds.
        const auto behind = [&](Point foot) {
            return std::abs(foot.x - crown->x - box.center().x) < box.width * 0.35 && foot.y < crown->y - 4 &&
                   foot.y > crown->y + box.y + kCellHeight * 0.5;
        };
        crown->alpha = std::ranges::any_of(feet, behind) ? kSeeThrough : 1;
    }
}

Maps::Behind Maps::hiddenBehind(Cell hero) const {
    Behind hidden;
    for (const Ref<MapObject>& each : objects_) {
        // A step that only waits to be trodden on draws nothing to hide, and adds an empty box.
        if (each->cell == hero + Dir::UP && each->active() && each->visible && !each->isFlat() && each->worthSeeing()) {
            hidden.box = hidden.box.united(each->stageBounds());
            hidden.risen = std::max(hidden.risen, each->risen());
        }
    }
    return hidden;
}

std::optional<double> Maps::topInFront(Cell hero) const {
    const Cell front = hero + Dir::DOWN;
    std::optional<double> top;
    const auto rise = [&top](const Clip& thing) {
        const double y = thing.stageBounds().y;
        top = std::min(top.value_or(y), y);
    };
    for (const Ref<MapObject>& each : objects_) {
        if (each->cell == front && each->active() && each->visible && !each->isFlat()) rise(*each);
    }
    // A prop stands on its cell's foot, give or take its jitter.
    for (const MapSprite* prop : planted_) {
        if (prop->visible && std::abs(prop->x - front.footX()) < kCellWidth / 2.0 &&
            std::abs(prop->y - front.footY()) < kCellHeight / 2.0)
            rise(*prop);
    }
    return top;
}

StandingCells Maps::standingCells() const {
    StandingCells standing;
    const auto mark = [&standing](Cell cell) {
        if (cell.onGrid()) standing.set(cell.index());
    };
    for (const Ref<MapObject>& each : objects_) {
        if (each->active() && each->visible && !each->isFlat()) mark(each->cell);
    }
    // A prop stands on its cell's foot, give or take its jitter.
    for (const MapSprite* prop : planted_) {
        const Cell cell{toInt(std::floor(prop->x / kCellWidth)),
                        toInt(std::round((prop->y - Cell{}.footY()) / kCellHeight))};
        if (prop->visible) mark(cell);
    }
    return standing;
}

void Maps::sortRows() {
    if (!settingUp_) rows_->sortChildren([](const Clip& each) { return static_cast<const MapSprite&>(each).depth; });
}

void Maps::playSceneOnArrival(Cutscene scene) {
    if (walkingIn_ && settingUp_) return scenesAfterWalkingIn_.push_back(std::move(scene));
    hub.dialogue().playScene(std::move(scene));
}

void Maps::walkIn() {
    if (!walkingIn_ && !scenesAfterWalkingIn_.empty() && busy == 0 && !player->busy && path.empty() && !hub.textbox) {
        for (Cutscene& scene : std::exchange(scenesAfterWalkingIn_, {})) hub.dialogue().playScene(std::move(scene));
        return;
    }
    if (!walkingIn_ || busy > 0 || player->busy || (readingOnTheWayIn_ && hub.textbox)) return;
    walkingIn_ = readingOnTheWayIn_ = false;
    const bool idle = path.empty() && interact == Dir::NONE && moveMap == Dir::NONE;
    if (!idle || hub.textbox || hub.treasurebox || hub.gallery) return;
    WayIn way = wayIn(heroCell());
    walkingIn_ = readingOnTheWayIn_ = way.readsOnTheWay;
    // The path is walked from its back.
    path.assign(way.steps.rbegin(), way.steps.rend());
    if (!path.empty()) player->move();
}

Maps::WayIn Maps::wayIn(Cell cell) const {
    // He comes in on plain ground or water only, and stops short of anything that the first steps would set off. A
    // cut-scene by the way in is there to meet him as he arrives: he walks on over one already seen, and stops on one
    // to come until it has been read.
    const auto onlyScenes = [this](Cell cell, bool seen) {
        return grid.at(cell) == Tile::SCENE && std::ranges::all_of(objects_, [&](const Ref<MapObject>& each) {
                   if (!each->active() || each->cell != cell) return true;
                   const auto* trigger = dynamic_cast<const SceneTrigger*>(each.get());
                   return trigger && std::ranges::all_of(trigger->scenes, [&](const auto& scene) {
                              return sceneData[layout.map][scene.first] == seen;
                          });
               });
    };
    // Afloat he rides on over still water as he would walk on over open ground; a current would carry him off.
    const Tile::Code open = Tile::isAfloat(grid.at(cell)) ? Tile::WATER : Tile::FLOOR;
    const auto plain = [this, open, &onlyScenes](Cell cell) {
        return (grid.at(cell) == open &&
                std::ranges::none_of(
                    objects_, [&](const Ref<MapObject>& each) { return each->active() && each->cell == cell; })) ||
               onlyScenes(cell, true);
    };
    const Footwear feet = Footwear::held();
    WayIn way;
    for (Cell at = cell; at.y < kFirstWholeRow && grid.allowsStep(at, Dir::DOWN, feet); at = at + Dir::DOWN) {
        const Cell next = at + Dir::DOWN;
        if (plain(next)) {
            way.steps.push_back(next);
        } else {
            if (onlyScenes(next, false)) {
                way.steps.push_back(next);
                way.readsOnTheWay = true;
            }
            break;
        }
    }
    if (way.readsOnTheWay || cell.y + std::ssize(way.steps) >= kFirstWholeRow) return way;
    // Something stands right below him: he goes round it by the fewest plain steps that bring him down whole, if a
    // few are enough, and reads a scene that meets him at their end.
    constexpr int kMostSteps = 6;
    std::map<Cell, Cell> cameFrom{{cell, cell}};
    std::vector<Cell> reached{cell};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Cell at = reached[next];
        if (at.y >= kFirstWholeRow) {
            std::vector<Cell> round;
            for (Cell back = at; back != cell; back = cameFrom.at(back)) round.push_back(back);
            return {{round.rbegin(), round.rend()}, grid.at(at) == Tile::SCENE};
        }
        int taken = 0;
        for (Cell back = at; back != cell; back = cameFrom.at(back)) ++taken;
        if (taken == kMostSteps) continue;
        for (Dir dir : {Dir::DOWN, Dir::LEFT, Dir::RIGHT}) {
            const Cell beyond = at + dir;
            if (!beyond.onGrid() || cameFrom.contains(beyond) || !grid.allowsStep(at, dir, feet)) continue;
            // A scene still to come may end the way round, once he shows whole on it.
            const bool meetsScene = beyond.y >= kFirstWholeRow && onlyScenes(beyond, false);
            if (!meetsScene && (!plain(beyond) || grid.at(beyond) == Tile::SCENE)) continue;
            cameFrom.emplace(beyond, at);
            reached.push_back(beyond);
        }
    }
    return way;
}

void Maps::countSeconds() {
    if (++secondTimer_ < kTicksPerSecond) return;
    secondTimer_ = 0;
    player->passiveHeal();
}

Cell Maps::heroCell() const {
    return player->cell;
}

bool Maps::canSaveHere() const {
    const Tile::Code code = tileUnderPlayer();
    return !player->boosting && Tile::flowOf(code) == Dir::NONE && Tile::boostOf(code) == Dir::NONE &&
           code != Tile::OFF_GRID && !(code == Tile::ICE && player->busy);
}

Cell Maps::cellUnderPointer() const {
    const Point pointer = stage().pointer();
    const Point at = globalToLocal(pointer);
    const double x = std::clamp(at.x, 0.0, kMapWidth - 1.0);
    const Cell plain{toInt(x / kCellWidth), toInt(at.y / kCellHeight)};
    return tallThingUnder(pointer, plain).value_or(plain);
}

// A thing drawn taller than its cell, such as a lectern, a ladder or a shelf of books, is used by a click anywhere on
// its drawing, so long as the cell under the pointer holds nothing of its own. Blocks and obstacles are left out: the
// hero has to be sent to the cell above them to push or to pass. Figures mark their heads on the grid instead.
std::optional<Cell> Maps::tallThingUnder(Point pointer, Cell plain) const {
    using namespace Tile;
    const auto standsOn = [](const MapObject& thing, Cell at) { return thing.active() && thing.covers(at); };
    const auto holdsAnything = [&](Cell at) {
        return std::ranges::any_of(objects_, [&](const Ref<MapObject>& each) { return standsOn(*each, at); });
    };
    // A head over a wall belongs to no one: it only keeps the hero from walking under an awning.
    const bool ownHead = isHead(grid.at(plain)) && grid.at(plain + Dir::DOWN) != WALL;
    if (!plain.onGrid() || ownHead || holdsAnything(plain)) return std::nullopt;
    const auto drawnOver = [&](const Clip& drawing) {
        return drawing.visible && drawing.stageBounds().contains(pointer);
    };
    // Scenery that stands on the cell of a sign is that sign's drawing.
    const auto footIn = [](const Clip& piece, Cell at) {
        return Cell{toInt(std::floor(piece.x / kCellWidth)), toInt(std::floor(piece.y / kCellHeight))} == at;
    };
    // A stall's awning and table spread over the cells beside its counter as well, which hold its posts and boxes.
    const auto usedThrough = [&](Cell at, int across) {
        const Code code = grid.at(at);
        if (across != 0) return code == SHOP;
        return code == SIGN || code == SIGN2 || code == PAINTING || code == SHOP || code == DOOR || code == LADDER ||
               code == PEDESTAL || code == TORCH;
    };
    std::vector<std::pair<int, int>> looks;
    for (int below = 1; below <= kTallestThing; ++below) looks.emplace_back(0, below);
    for (int below = 0; below <= kTallestThing; ++below) {
        for (const int across : {-1, 1}) looks.emplace_back(across, below);
    }
    for (const auto& [across, below] : looks) {
        const Cell at{plain.x + across, plain.y + below};
        if (!at.onGrid() || !usedThrough(at, across)) continue;
        for (const Ref<MapObject>& each : objects_) {
            if (!standsOn(*each, at)) continue;
            if (drawnOver(*each)) return at;
            for (const Ref<Scenery>& piece : scenery_) {
                if (piece->parent() != sky_.get() && footIn(*piece, at) && drawnOver(*piece)) return at;
            }
        }
    }
    return std::nullopt;
}

void Maps::select(Cell clicked) {
    if (player->boosting || busy > 0 || (player->busy && path.empty()) || !heroCell().onGrid() ||
        !scenesAfterWalkingIn_.empty())
        return;
    const std::optional<Errand> errand = planErrand(grid, heroCell(), clicked, Footwear::held(), standingCells());
    if (!errand) return;
    hub.clearMenus();
    static_cast<Errand&>(*this) = *errand;
    if (!mapBeyond(moveMap)) moveMap = Dir::NONE;
    // Each click that sends him into a barricade is told once, when he gets there.
    const Cell destination = path.empty() ? heroCell() : path.front();
    closedWayTried_ = destination == clicked && isClosedWay(clicked) ? std::optional(clicked) : std::nullopt;
    if (path.empty() && interact == Dir::NONE && closedWayTried_) return tellIfWayClosed();
    if (!path.empty() || interact != Dir::NONE || moveMap != Dir::NONE) return player->move();
    // There is no way there from here, for now; the mark says so until the pointer moves on.
    if (cursor_->visible && clicked != heroCell() && clicked != heroCell() + Dir::UP)
        cursor_->show(globalToLocal(stage().pointer()), clicked, PointerLook::BLOCKED, Dir::NONE);
}

void Maps::dropErrand() {
    // One who is stepping over the edge is already on his way to the next screen.
    const Dir leaving = heroCell().onGrid() ? Dir::NONE : moveMap;
    static_cast<Errand&>(*this) = {};
    moveMap = leaving;
    closedWayTried_.reset();
}

void Maps::highlight() {
    const Cell cell = cellUnderPointer();
    // Once he has come to rest under the pointer, the frame would sit on his face; where he would walk off the screen,
    // it still shows the way out.
    const bool onHim =
        cell == heroCell() && !player->busy && path.empty() && grid.exitAt(cell, Footwear::held()) == Dir::NONE;
    cursor_->visible = (!hideCursor_ || Options::stylus) && cell.onGrid() && !onHim && !hub.textbox &&
                       !hub.treasurebox && !settingUp_ && &stage().listenerAt(stage().pointer()) == this;
    if (!cursor_->visible) return;
    cursor_->show(globalToLocal(stage().pointer()), cell, lookAt(cell), grid.exitAt(cell, Footwear::held()));
}

PointerLook Maps::lookAt(Cell cell) const {
    const Footwear feet = Footwear::held();
    const Dir edge = grid.exitAt(cell, feet);
    PointerLook look = grid.pointerAt(doorwayAt(grid, heroCell(), cell), feet);
    if (look == PointerLook::LEAVE && !mapBeyond(edge)) look = PointerLook::WALK;
    // A foe, person or thing with no way to it from here must not promise what a click would not do.
    if ((look == PointerLook::USE || look == PointerLook::TALK) && heroCell().onGrid() && cell != heroCell() &&
        cell != heroCell() + Dir::UP) {
        const std::optional<Errand> errand = planErrand(grid, heroCell(), cell, feet, standingCells());
        const bool leaves = errand && errand->moveMap != Dir::NONE && mapBeyond(errand->moveMap);
        if (errand && errand->path.empty() && errand->interact == Dir::NONE && !leaves) look = PointerLook::BLOCKED;
    }
    return look;
}

void Maps::hideCursors() {
    cursor_->visible = false;
}

void Maps::clearText() {
    hub.closePainting();
    hub.closeTreasure();
    if (hub.textbox) hub.textbox->moreText();
}

void Maps::showGrid(bool shown) {
    if (shown && !gridOverlay_) gridOverlay_ = &content_->addPicture(gridPicture());
    if (!shown && gridOverlay_) std::exchange(gridOverlay_, nullptr)->remove();
}

void Maps::setShift(Point shift) {
    content_->setPosition(shift.x, shift.y);
}

}  // namespace vm
