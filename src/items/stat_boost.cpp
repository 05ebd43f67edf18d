/*
 * Picks the stats a food raises and the points from its type; a type without its own case raises
 * HP by 2.
 */
#include "items/stat_boost.h"

namespace vm {

Boost boostOf(const Item& booster) {
    switch (booster.type) {
        case Item::PHYSICAL_BOOST: return {{Stats::ATTACK, Stats::DEFENCE}, 2};
        case Item::MAGIC_BOOST: return {{Stats::MAGIC_ATTACK, Stats::MAGIC_DEFENCE}, 2};
        case Item::DEXTERITY_BOOST: return {{Stats::ACCURACY, Stats::EVADE}, 1};
        default: return {{Stats::HP}, 2};
    }
}

}  // namespace vm
