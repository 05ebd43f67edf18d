#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/element.h"
#include "runtime/enrolled.h"

namespace vm {

// A trading card. Holding it, once or many times, adds `power` to one of the party's perks.
struct Card {
    enum class Effect : std::uint8_t { MAX_SP_UP, POWER_UP, GOLD_UP, CATCHING_UP };

    int number = 0;
    Element element;
    Effect effect = Effect::MAX_SP_UP;
    int power = 0;

    std::string key = "card" + std::to_string(number);  // its name in `Cards`, and the name of its picture
    std::string SID = key;
    int icon = 947 + number;
    int cost = 0;
    int quantity = 0;

    std::string name;
    std::string description;

    Enrolled<Card> enrolled{this};

    // Gives "sp", "power", "gold" or "catching"; followed by `power` it is the key of the perk's text.
    std::string_view effectKey() const;
};

}  // namespace vm
