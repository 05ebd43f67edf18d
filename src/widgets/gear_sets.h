#pragma once

#include <array>

// What the map's and the battle's equipment lists share.
namespace vm {

class Icon;
class Player;
struct Equip;

// Weapon, hat, armour and three flairs.
using GearSet = std::array<Equip*, 6>;

GearSet wornSet(const Player& hero);

// A hero's set 1 to 6. The ids come from a saved game: one that names nothing, or does not fit its slot, gives null.
GearSet storedSet(const Player& hero, int set);

// Marks the icon of a piece with the face of whoever wears it.
void markWearer(Icon& icon);

}  // namespace vm
