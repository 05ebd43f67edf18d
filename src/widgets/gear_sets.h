#pragma once

#include <array>

#include "battle/keys.h"

// What the map's and the battle's equipment lists share.
namespace vm {

class Icon;
class Player;
struct Equip;

// Weapon, hat, armour and three flairs.
using GearSet = std::array<Equip*, 6>;

inline constexpr int kSetCount = 6;

GearSet wornSet(const Player& hero);

// What the pieces add to a stat together, in percent.
int totalOf(const GearSet& pieces, Stats stat);

// A hero's set 1 to 6. The ids come from a saved game: one that names nothing, does not fit its slot or comes a
// second time gives null.
GearSet storedSet(const Player& hero, int set);

// Marks the icon of a piece with the face of whoever wears it.
void markWearer(Icon& icon);

}  // namespace vm
