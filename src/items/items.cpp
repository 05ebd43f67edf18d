/*
 * Looks items up, sets the party's stock for a new run and loads the texts. All of this works on
 * the shared records behind `ALL_ITEMS`, which holds the throwables twice; the loops assign fixed
 * values, so a second visit to the same record changes nothing. Lookups go by `key` or `icon`,
 * whereas the texts are fetched by `SID`.
 */
#include "items/items.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "shell/debug.h"
#include "shell/main.h"
#include "text/set_strings.h"

namespace vm {

std::string_view Item::typeKey() const {
    // Indexed by the enumerator's number, so the order must follow `Item::Type`: `HP_COOLDOWN` is
    // 3 and gives "HP & cooldown". A value beyond the ninth entry makes `at` throw.
    constexpr std::array<std::string_view, 9> kKeys{"",         "HP",      "cooldown",  "HP & cooldown", "Misc",
                                                    "physical", "magical", "dexterity", "health"};
    return kKeys.at(static_cast<std::size_t>(type));
}

std::string Item::toString() const {
    return fmt::format("\n\nType: {}\nSubType: \nPower: {}\nCost: {}\nIcon: {}\nQuantity: {}", typeKey(), power, cost,
                       icon, quantity);
}

Item* Items::find(std::string_view key) {
    const auto found = std::ranges::find(ALL_ITEMS, key, &Item::key);
    return found == ALL_ITEMS.end() ? nullptr : *found;
}

Item* Items::findByIcon(int icon) {
    const auto found = std::ranges::find(ALL_ITEMS, icon, &Item::icon);
    return found == ALL_ITEMS.end() ? nullptr : *found;
}

void Items::init() {
    if (Main::newGamePlusFlag) return;
    for (Item* item : ALL_ITEMS) {
        item->quantity = Debug::allItems ? 99 : 0;
        item->purchased = 0;
    }
    // Has to follow the loop, which would wipe the kit. With `Debug::allItems` set it also brings
    // these five down from 99 to 1.
    for (Item* item : {&oldboots, &scouter, &map, &bru, &shuriken}) item->quantity = 1;
    pumpkin.quantity = 3;
}

void Items::resetKeyItems() {
    for (Item* item : {&axe, &hammer, &bighammer, &shovel, &stepladder, &raft, &leafyboots, &spikedboots, &thermalboots,
                       &greenjewel, &bluejewel, &redjewel, &earthorb, &waterorb, &fireorb, &windorb}) {
        item->quantity = 0;
    }
}

void SetStrings::setItemStrings() {
    const TextTable& table = getItemsFile();
    for (Item* item : Items::ALL_ITEMS) {
        item->name = table.name(item->SID);
        item->description = table.description(item->SID);
    }
}

}  // namespace vm
