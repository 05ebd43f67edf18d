#pragma once

#include "battle/ptr.h"

// Changing clothes between battles.
namespace vm {

class MapMenu;
class Player;
struct Equip;

inline constexpr int kSlotCount = 6;

// Slot 0 to 5: weapon, hat, armour and the three flairs.
Ptr<Equip>& slotOf(Player& hero, int slot);

// Brings looks, HP and the maximum SP into line with what a hero now wears.
void gearChanged(MapMenu& hub, Player& hero);

// Keeps what the hero wears as set 1 to 6.
void saveSet(const Player& hero, int set);

// Puts on the pieces of a set that no other hero wears. False, with nothing changed, for an empty set.
bool loadSet(Player& hero, int set);

// Opens a hero's sets, to save into or to load from.
void openSetsMenu(MapMenu& hub, Player& hero, bool saving);

// Opens the forge on a piece, if it can be upgraded at once.
void quickForge(MapMenu& hub, Equip& piece);

}  // namespace vm
