/*
 * Sets up a map screen and gives its script the functions to do so. The layout's battles, door
 * links and chests are put in first, then the script registered for the map may change them, and
 * last the battle rows get their defaults. The script functions find objects by kind and number on
 * the screen that init has made current, so they need init to have started. During a rehearsal
 * some of them note or skip their effect.
 */
#include "overworld/map_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/players.h"
#include "formations/formation.h"
#include "overworld/hub/map_menu.h"
#include "overworld/hub/map_text.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/objects/creatures.h"
#include "overworld/objects/markers.h"
#include "overworld/objects/obstacles.h"
#include "overworld/objects/push_block.h"
#include "overworld/objects/puzzle_tiles.h"
#include "overworld/objects/scenery.h"
#include "overworld/objects/treasure.h"
#include "runtime/numbers.h"
#include "runtime/rehearsal.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/weather.h"

namespace vm {

const Formation* MapBattle::chosenFormation() const {
    const Formation* other = Options::altFoes ? BattlesAlt::find(altFormation) : nullptr;
    return other ? other : Battles::find(formation);
}

std::string_view MapBattle::chosenIcon() const {
    return Options::altFoes ? altIcon : icon;
}

// An alternative row without a weather of its own gives NONE; it does not fall back to the usual
// weather.
Weather& MapBattle::chosenWeather() const {
    Weather* chosen = Options::altWeather ? altWeather : weather;
    return chosen ? *chosen : Weather::NONE;
}

// The table is built on the first call, so MapScript objects at namespace scope can register from
// any source file, whatever order they are constructed in.
std::map<int, std::function<void()>>& mapScripts() {
    static std::map<int, std::function<void()>> scripts;
    return scripts;
}

MapScript::MapScript(int map, std::function<void()> setUp) {
    // emplace keeps the first script; the second is reported and dropped.
    if (!mapScripts().emplace(map, std::move(setUp)).second) reportFault(fmt::format("map {} has two scripts", map));
}

namespace MapData {

namespace {

MapObject& named(std::string_view name) {
    MapObject* object = map->object(name);
    if (!object)
        throw ContentError(map->layout.file, 0, fmt::format("its script names \"{}\", which is not there", name));
    return *object;
}

// Joins kind and number into the layout's name: "chest" and 3 give "chest3". The cast is to a
// reference, so an object of another class throws std::bad_cast.
template <class Kind>
Kind& numbered(std::string_view kind, int number) {
    return dynamic_cast<Kind&>(named(fmt::format("{}{}", kind, number)));
}

void bindSign(int number, StaticText key, bool fromAnySide) {
    Sign& sign = numbered<Sign>("sign", number);
    sign.key = key;
    sign.fromAnySide = fromAnySide;
    if (onTextNamed) onTextNamed(key);
}

// Portraits count from 1, thirty to a hero: 30 gives (30 - 1) / 30 + 1 = 1 and 31 gives 2. A
// negative portrait other than kNarration finds no speaker and rejects the scene. On the two maps
// named here the party is not asked.
bool allInParty(const Pages& pages) {
    constexpr int kPrison = 53, kHome = 152, kFacesPerHero = 30;
    return mapNo == kPrison || mapNo == kHome || std::ranges::all_of(pages, [](const Page& page) {
               if (page.portrait == 0 || page.portrait == kNarration) return true;
               const Ptr<Player> speaker =
                   page.portrait > 0 ? Players::byNumber((page.portrait - 1) / kFacesPerHero + 1) : nullptr;
               return speaker && std::ranges::count(Game::party, &*speaker) > 0;
           });
}

// Gives the cut-scene of a key if its gate, its speakers and the developers' switches let it play.
std::optional<Cutscene> sceneIfDue(std::string_view key, Gate gate, int value, int value2) {
    if (onTextNamed) onTextNamed(key);
    // An empty gate lets the scene through, and -1 means that there is no second value. With value
    // 1 and value2 3, a gate at 2 stops the scene.
    if (gate && gate.quantity() != value && (value2 == -1 || gate.quantity() != value2)) return std::nullopt;
    Cutscene scene = storyScene(key);
    // Minor scenes are those with neither gate nor slides. They play with showCutscenes off, but
    // showMinorCutscenes off stops the others too.
    const bool wanted = Debug::showMinorCutscenes && (Debug::showCutscenes || (!gate && scene.slides.empty()));
    return wanted && !scene.pages.empty() && allInParty(scene.pages) ? std::optional(std::move(scene)) : std::nullopt;
}

// The links that the layout's doors name ("to=150:8,9 fade=2 sound=glitch"). A screen that names none keeps the last
// one's, as a script that sets none does.
void linkDoors(const Layout& layout) {
    // Collected apart and moved in whole, so a single linked door is enough to drop all links of
    // the last screen.
    std::map<int, DoorLink> links;
    for (const Placement& door : layout.objects) {
        if (door.kind != "door" || !door.to) continue;
        // The sound is not given here and so stays "door" unless the option replaces it.
        DoorLink& link = links[door.index] = {door.to->map, door.to->cell, toInt(door.options.number("fade", 1))};
        if (door.options.has("sound")) link.sound = StaticText::kept(door.options.text("sound"));
    }
    if (!links.empty()) doorLinks = std::move(links);
}

// The battle rows that the layout's foe lines give, and the defaults of its `battles` line; the script may change them.
void seatBattles(const Layout& layout) {
    // Assigned even if the layout names none, so the last screen's defaults do not carry over.
    battleDefaults = layout.battleDefaults;
    for (const Placement& foe : layout.objects) {
        if (foe.kind == "foe" && foe.battle) battles[foe.index] = *foe.battle;
    }
}

// What the layout's chests hold; the script may fill them otherwise as the story goes.
void fillChests(const Layout& layout) {
    for (const Placement& chest : layout.objects) {
        if (chest.kind == "chest" && !chest.holds.empty()) initChest(chest.index, chest.holds);
    }
}

}  // namespace

const MapBattle* battle(int marker) {
    const auto found = battles.find(marker);
    return found == battles.end() ? nullptr : &found->second;
}

const DoorLink* doorLink(int door) {
    const auto found = doorLinks.find(door);
    return found != doorLinks.end() && findLayout(found->second.map) ? &found->second : nullptr;
}

void init(Maps& screen) {
    // Must come before the steps below: filling the chests and running the script both look
    // objects up through it.
    map = &screen;
    Flags::expStyle = Flags::NORMAL;
    battles.clear();
    addGrid(screen);
    seatBattles(screen.layout);
    linkDoors(screen.layout);
    fillChests(screen.layout);
    if (const auto script = mapScripts().find(mapNo); script != mapScripts().end()) script->second();
    // Runs after the script, so that rows it added and defaults it changed are covered. Zero and
    // empty text mean unset: with a default background of 5, a row with 0 gets 5 and a row with 7
    // keeps it.
    for (auto& [marker, row] : battles) {
        if (row.background == 0) row.background = battleDefaults.background;
        if (row.music.empty()) row.music = battleDefaults.music;
    }
}

void initMapVars() {
    // Both ends belong to a range: {11, 13} turns on 11, 12 and 13. Apart from the pedestal below,
    // ids outside the ranges are left as they are.
    constexpr std::pair<int, int> kStartOn[] = {{0, 1},     {11, 13},   {18, 18},   {31, 40},   {44, 49},
                                                {57, 60},   {65, 86},   {106, 106}, {108, 119}, {133, 142},
                                                {145, 149}, {155, 158}, {160, 168}, {180, 182}};
    constexpr int kFlowerPedestal = 107;
    for (auto [first, last] : kStartOn) {
        for (int id = first; id <= last; ++id) Maps::switchData[id] = true;
    }
    Maps::switchData[kFlowerPedestal] = false;
}

void addGrid(Maps& screen) {
    screen.showGrid(Options::mapGrid);
}

void markMinimap(int column, int row) {
    Maps::minimapCoords = {column, row};
}

void initNPC(int slot, NPC& record, bool show) {
    NpcMarker& marker = numbered<NpcMarker>("npc", slot);
    marker.data = &record;
    marker.withheld = !show;
}

void initChest(int chest, Things contents) {
    numbered<Chest>("chest", chest).contents = std::move(contents);
}

void initSign(int sign, StaticText key) {
    bindSign(sign, key, false);
}

void initSign2(int sign, StaticText key) {
    bindSign(sign, key, true);
}

void initShop(int shop, StaticText kind, std::span<Item* const> stock) {
    numbered<ShopCounter>("shop", shop).shop = {.kind = kind, .items = stock};
}

// Keeps the address of the list, not a copy, so the stock must outlive the counter; a temporary
// would leave it dangling.
void initShop(int shop, const std::vector<Equip*>& stock) {
    numbered<ShopCounter>("shop", shop).shop = {.kind = EQUIP_SHOP, .equips = &stock};
}

void initPainting(int painting, int picture) {
    numbered<Painting>("painting", painting).number = picture;
}

void initSwitch(int switchNo, int id) {
    numbered<Switch>("switch", switchNo).id = id;
}

void initPed(int pedestal, int id, Item& item, bool reusable) {
    Pedestal& stand = numbered<Pedestal>("ped", pedestal);
    stand.id = id;
    stand.item = &item;
    stand.reusable = reusable;
}

void initKey(int block, Item& key) {
    numbered<KeyBlock>("key", block).key = &key;
}

void skinBlocks(std::initializer_list<std::pair<int, int>> skins) {
    for (auto [block, skin] : skins) numbered<Pushblock>("push", block).skin = skin;
}

bool switchOn(int id) {
    if (onSwitchRead) onSwitchRead(id);
    if (rehearsal) {
        if (const auto tried = rehearsal->levers.find(id); tried != rehearsal->levers.end()) return tried->second;
    }
    return Maps::entry(Maps::switchData, id);
}

void setDarkLevel(int torches) {
    map->darkLevel = torches;
}

void douseTorches() {
    if (rehearsing()) return;
    // The record goes as well as the flames, since it is kept by map number apart from the Torch
    // objects.
    Maps::torchData.erase(mapNo);
    for (Torch* torch : map->objectsOf<Torch>()) torch->douse();
    map->lightness = 0;
    map->showDarkness();
}

void onSwitch(std::function<void()> handler) {
    map->switchEvent = std::move(handler);
}

void onSuccess(std::function<void()> handler) {
    map->success = std::move(handler);
}

bool blocksSolved() {
    return Maps::blockData.contains(mapNo);
}

bool glowTilesSolved() {
    return Maps::entry(Maps::puzzleData, mapNo);
}

namespace {

// Whether a rehearsal took note of what would open, in place of opening or shutting it.
bool noteOpening(bool open, std::string_view kind, std::initializer_list<int> numbers) {
    // The result tells the caller to leave the barriers alone, so it is true throughout a
    // rehearsal, even if nothing was noted. Barriers that already stand open are passed over, as
    // is any closing.
    if (!rehearsal) return false;
    for (int number : numbers) {
        const Barrier& barrier = numbered<Barrier>(kind, number);
        if (open && !barrier.isOpen()) rehearsal->opened.insert(&barrier);
    }
    return true;
}

}  // namespace

void setSpikes(bool lowered, std::initializer_list<int> spikes) {
    if (noteOpening(lowered, "spikes", spikes)) return;
    bool moved = false;
    // The |= calls setOpen for each number, where || would stop after the first that moved. The
    // sound then plays once for the whole group, and only when spikes rise.
    for (int number : spikes) moved |= numbered<Barrier>("spikes", number).setOpen(lowered);
    if (moved && !lowered) Maps::playSound("spikes");
}

void setDoors(bool open, std::initializer_list<int> gates) {
    if (noteOpening(open, "gate", gates)) return;
    for (int number : gates) numbered<Barrier>("gate", number).setOpen(open);
}

bool gateOpen(int gate) {
    return numbered<Barrier>("gate", gate).isOpen();
}

void hideChest(int chest) {
    numbered<Chest>("chest", chest).hide();
}

void dropChest(int chest) {
    if (rehearsing()) return;
    numbered<Chest>("chest", chest).drop();
}

void concealChest(int chest) {
    numbered<Chest>("chest", chest).conceal();
}

void makeSecret(int chest) {
    numbered<Chest>("chest", chest).secret = true;
}

void dropChestAfterRest(int chest) {
    constexpr int kRestTicks = 840;
    Chest& reward = numbered<Chest>("chest", chest);
    // The count is held through a pointer, so that copies of the handler share it. It is not reset
    // by water: 400 frames on land, a swim and 440 more also make 840.
    reward.onEnterFrame([&reward, rested = std::make_shared<int>(0)] {
        if (!MapPlayer::watered) ++*rested;
        if (MapPlayer::watered && *rested >= kRestTicks) reward.drop();
    });
}

void withhold(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) named(name).leave();
}

void release(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        named(name).withheld = false;
        // During set-up clearing the mark is enough; on a screen already built the object has to
        // be entered here.
        if (!map->settingUp()) named(name).enter();
    }
}

void shiftColumns(std::string_view name, int columns) {
    MapObject& object = named(name);
    object.cell.x += columns;
    object.standOn(object.cell);
}

Scenery& special(int number) {
    const std::vector<Scenery*> pieces = map->specials(number);
    if (pieces.empty())
        throw ContentError(map->layout.file, 0,
                           fmt::format("its script names \"special{}\", which is not there", number));
    return *pieces.front();
}

void showSpecial(int number, bool shown) {
    if (rehearsing()) return;
    // Called first for its error: the loop alone would pass over a number that no piece has.
    special(number).visible = shown;
    for (Scenery* piece : map->specials(number)) piece->visible = shown;
}

void blockTheseOff(std::initializer_list<Cell> cells) {
    for (Cell cell : cells) map->grid.put(cell, Tile::WALL);
}

void setFloor(std::initializer_list<Cell> cells) {
    for (Cell cell : cells) map->grid.put(cell, Tile::FLOOR);
}

Cell heroCell() {
    return map->heroCell();
}

void initScene(std::string_view key, int id, Gate gate, int value, int value2) {
    const std::optional<Cutscene> scene = sceneIfDue(key, gate, value, value2);
    // The exchange marks the scene as played and tests the old mark in one step. It is reached
    // only if the scene is due, so one held back by its gate or speakers stays unmarked and can
    // play on a later visit.
    if (scene && !std::exchange(Maps::sceneData[mapNo][id], true)) map->playSceneOnArrival(*scene);
}

void initScenes(std::initializer_list<int> markers, std::string_view key, int id, Gate gate, int value) {
    const std::optional<Cutscene> scene = sceneIfDue(key, gate, value, -1);
    for (int marker : markers) {
        SceneTrigger& trigger = numbered<SceneTrigger>("scene", marker);
        // Done even if the scene is not due, so a wrong marker number shows whatever the state of
        // the story.
        trigger.named = true;
        if (scene) trigger.scenes.emplace_back(id, *scene);
    }
}

void disableCutscene(int id) {
    // Sets the same mark that initScene tests, so it has to come before that call to stop the
    // scene.
    Maps::sceneData[mapNo][id] = true;
}

Gate partySize() {
    return Gate::fixed(static_cast<int>(Game::party.size()));
}

void glitchScene() {
    constexpr std::string_view kScenes[] = {"retro1", "retro2", "retro3", "retro4"};
    int found = 0;
    // Counts the zones without regard to which they are: any two give found = 2 and "retro2". The
    // test for 0 keeps the index from becoming -1. The scenes share id 0, so the mark of one keeps
    // the others from playing on the same map.
    for (const Flag* zone :
         {&Flags::GLITCH_1_REACHED, &Flags::GLITCH_2_REACHED, &Flags::GLITCH_3_REACHED, &Flags::GLITCH_4_REACHED}) {
        found += zone->quantity != 0;
    }
    if (found > 0) initScene(kScenes[found - 1], 0);
}

}  // namespace MapData
}  // namespace vm
