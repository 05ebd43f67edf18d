#pragma once

#include <string_view>

#include "battle/selected_skill.h"

namespace vm {
class Player;
class Target;
}  // namespace vm

namespace vm::dev {

// What a hero is to do with a turn.
struct Order {
    std::string_view command;  // the button that opens the list
    SelectedSkill what;
    const Target* target = nullptr;  // null: a whole side
};

// Whether the espresso, burgers and pizzas that the party has kept are spent, on the bosses that call for them.
inline bool spendTheHoard = false;

// The choice of a sensible player who knows the foes' weaknesses, and nothing of what the dice will do. Whoever is
// still `collecting` throws a box at a weakened foe of a kind that is not caught yet.
Order chooseOrder(const Player& hero, bool collecting);

}  // namespace vm::dev
