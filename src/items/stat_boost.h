#pragma once

#include <vector>

#include "battle/stats.h"
#include "items/item.h"

namespace vm {

// What a stat food raises for good, in percent.
struct Boost {
    std::vector<Stats> stats;
    int points;
};

Boost boostOf(const Item& booster);

}  // namespace vm
