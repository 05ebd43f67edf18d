#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "items/thing.h"
#include "overworld/map_battle.h"
#include "overworld/world_matrix.h"
#include "progress/place.h"
#include "runtime/object.h"
#include "runtime/static_text.h"

namespace vm {

class Maps;
class Scenery;
class MapObject;
struct NPC;

struct DoorLink {
    int map = 0;
    Cell cell;
    int fade = 1;  // 1 and 3 close in on the hero, 2 and 4 fade to light; 3 and 4 turn him to face down
    StaticText sound = "door";
};

struct Shop {
    StaticText kind;
    std::span<Item* const> items;
    const std::vector<Equip*>* equips = nullptr;
};

// The set-up of one screen. Define one beside the others of its area; docs/content/maps.md shows how.
struct MapScript {
    MapScript(int map, std::function<void()> setUp);
};

std::map<int, std::function<void()>>& mapScripts();

// What the map scripts work with, and what they leave behind for the battle and the save.
namespace MapData {

inline constexpr StaticText EQUIP_SHOP = "equip shop", ITEM_SHOP = "item shop", FOOD_SHOP = "food shop",
                            RARE_FOOD_SHOP = "rare shop";

inline Weak<Maps> map;  // the screen whose script ran last
inline bool wasInBattle = false;
inline int MX = 4, MY = 4;  // the room of the mine maze

// By foe marker number: the rows that the layout's foe lines give, and what the script adds or changes. The battle
// reads it after the screen has gone.
inline std::map<int, MapBattle> battles;

// The background and music of the rows that name none. A screen's layout gives them on its `battles` line; a script
// may change them before its rows.
inline BattleDefaults battleDefaults;

// By door tile number; link 0 also serves a super teleporter. The links that the layout's doors name are put in before
// the script runs; a screen that names and sets none keeps the last one's.
inline std::map<int, DoorLink> doorLinks;

// Gives the battle of a foe marker; null if it has none.
const MapBattle* battle(int marker);

// Gives the link of a door tile; null if it has none or leads to a screen that is still pending.
const DoorLink* doorLink(int door);

// Resets the tables and runs the script of `mapNo`.
void init(Maps& screen);

// Turns on the switches, and fills the pedestals, that a new game starts with.
void initMapVars();

// Shows or hides the grid overlay, as the option says.
void addGrid(Maps& screen);

// ---- For scripts. Each names an object of the layout by its number; naming one that is not there is a fault.

// Enters an area: its music, its banner, the return of its foes. Every script starts with it. An interior passes
// false, and leaves the current area as it is.
void setArea(std::string_view key, bool makeCurrent = true);

// Marks another place on the minimap than the screen's own; (-1, -1) marks none.
void markMinimap(int column, int row);

void initNPC(int slot, NPC& record, bool show = true);
void initChest(int chest, Things contents);
void initSign(int sign, StaticText key);   // read from below
void initSign2(int sign, StaticText key);  // read from any side
void initShop(int shop, StaticText kind, std::span<Item* const> stock);
void initShop(int shop, const std::vector<Equip*>& stock);
void initPainting(int painting, int picture);
void initSwitch(int switchNo, int id);
void initPed(int pedestal, int id, Item& item, bool reusable);
void initKey(int block, Item& key);

// Gives push blocks their looks and shapes, as {block, skin} pairs.
void skinBlocks(std::initializer_list<std::pair<int, int>> skins);

bool switchOn(int id);

// The number of torches that light the room and solve its puzzle.
void setDarkLevel(int torches);

// Puts the torches out again and brings the dark back.
void douseTorches();

// Runs after every change of a switch or pedestal, and once for each switch as the screen is built.
void onSwitch(std::function<void()> handler);

// Runs when the blocks, torches or glow tiles are solved; for torches, again on every later visit.
void onSuccess(std::function<void()> handler);

// Tell whether this screen's puzzle was solved earlier.
bool blocksSolved();
bool glowTilesSolved();

// Lowers the spikes, or opens the gates, while the condition holds; raises or closes them otherwise.
void setSpikes(bool lowered, std::initializer_list<int> spikes);
void setDoors(bool open, std::initializer_list<int> gates);
// Whether the gate stands open, or is on its way open.
bool gateOpen(int gate);

// Keeps a chest out of sight until `dropChest` lets it fall.
void hideChest(int chest);
void dropChest(int chest);

// Takes a chest off the screen until it is released, while the treasure finder still counts it.
void concealChest(int chest);
void makeSecret(int chest);

// Drops a chest once the hero has rested on land for half a minute and then takes to the water.
void dropChestAfterRest(int chest);

// Keeps objects ("door0", "foe2") off the screen and off the grid, or brings them back.
void withhold(std::initializer_list<std::string_view> names);
void release(std::initializer_list<std::string_view> names);

// Moves an object that has not taken its cell yet sideways by whole columns (to the right when positive).
void shiftColumns(std::string_view name, int columns);

// Gives the scenery named "special" and this number.
Scenery& special(int number);

// Shows or hides every piece of scenery with that name.
void showSpecial(int number, bool shown);

// Write walk codes. What the layout puts on the same cell replaces them, unless the screen is already built.
void blockTheseOff(std::initializer_list<Cell> cells);
void setFloor(std::initializer_list<Cell> cells);

// The hero's cell; during a script, where he arrives.
Cell heroCell();

// Plays a cut-scene now, once per map and id, if its speakers are in the party and the gate has one of the values.
// A story scene brings its slides by its key.
void initScene(std::string_view key, int id, Gate gate = {}, int value = 1, int value2 = -1);

// Plays a cut-scene when the hero steps on one of the scene markers.
void initScenes(std::initializer_list<int> markers, std::string_view key, int id, Gate gate = {}, int value = 1);
void disableCutscene(int id);

// The size of the party at this moment, as a gate.
Gate partySize();

// Plays the scene for the number of glitch zones found so far.
void glitchScene();

// Lays out the four sides of a maze room: 0 open, 1 wall, 2 rubble, 3 rubble further in.
void setPaths(int up, int down, int left, int right);
void setDecor(int a = 1, int b = 1, int c = 2, int d = 3, int e = 1);

// Shows a maze room's clutter ("barrels", "coffins") on a special, and walls off the cells under it.
void setClutter(int number, std::string_view label);

// Gives a maze room's rock pile the tools that its place in the maze calls for.
void setRockPile(int number);

// The map checker listens to these: every sign and cut-scene that a script names, whether or not it is shown, and
// every switch that it asks about.
inline std::function<void(std::string_view key)> onTextNamed;
inline std::function<void(int id)> onSwitchRead;

// While a script is rehearsed, its switches read as `levers` has them where it has them, and the spikes and gates that
// it would open are noted in `opened` and left as they stand.
struct Rehearsal {
    std::map<int, bool> levers;
    std::set<const MapObject*> opened;
};
inline Rehearsal* rehearsal = nullptr;

}  // namespace MapData
}  // namespace vm
