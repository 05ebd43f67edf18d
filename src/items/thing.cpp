/*
 * Counts what the party holds: an item by its quantity, a summon as 1 or 0, other records as 0.
 */
#include "items/thing.h"

#include <algorithm>

#include "capture/summons.h"
#include "items/item.h"

namespace vm {

int Thing::held() const {
    if (item) return item->quantity;
    const Summon* record = summon.empty() ? nullptr : Summons::find(summon);
    return record && std::ranges::find(Summons::OWNED_SUMMONS, record) != Summons::OWNED_SUMMONS.end();
}

}  // namespace vm
