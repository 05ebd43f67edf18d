#pragma once

#include <vector>

#include "items/equip.h"

namespace vm {

class Player;

// A special that is in force on a hero, with the level of the piece that carries it.
struct WornSpecial {
    const Special& special;
    int level;
};

// Every active special of one kind on what a hero wears, in slot order.
std::vector<WornSpecial> wornSpecials(const Player& hero, SpecialCode code);
int countSpecials(const Player& hero, SpecialCode code);

}  // namespace vm
