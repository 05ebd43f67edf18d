/*
 * Holds the banter lines and finds lists by key. A `BanterList` is a constant handle; its lines
 * are made at first use in one store and can change.
 */
#include "text/banter_lists.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace vm {

std::span<BanterLine> BanterList::lines() const {
    static std::map<std::string_view, std::vector<BanterLine>> store;
    // A vector is never resized once made, and a map does not move its entries, so references to
    // lines stay valid.
    return store.try_emplace(key, slots).first->second;
}

BanterLine& BanterList::operator[](int index) const {
    if (index >= 0 && index < slots) return lines()[index];
    // Shared and wiped at each bad index, so nothing written to it lasts.
    static BanterLine silent;
    silent = {};
    return silent;
}

namespace Text {

const std::vector<const BanterList*>& allLists() {
    return Enrolled<const BanterList>::all();
}

const BanterList& heroList(const BanterList& dravikList, int hero) {
    // The five lists of an event are named alike: dravikDies, lirzDies, and so on.
    static constexpr std::string_view kHeroes[]{"dravik", "lirz", "tovrek", "mireth", "whiskett"};
    if (hero < 1 || hero > 5 || !dravikList.key.starts_with(kHeroes[0])) return bunker;
    // Swaps the prefix: dravikDies for hero 3 gives tovrekDies.
    return list(fmt::format("{}{}", kHeroes[hero - 1], dravikList.key.substr(kHeroes[0].size())));
}

const BanterList& list(std::string_view key) {
    for (const BanterList* candidate : allLists()) {
        if (candidate->key == key) return *candidate;
    }
    throw std::invalid_argument(fmt::format("there is no banter list '{}'", key));
}

}  // namespace Text
}  // namespace vm

namespace vm::SaveData {

void resetText() {
    for (const BanterList* list : Text::allLists()) {
        for (BanterLine& line : list->lines()) line.spoken = false;
    }
}

}  // namespace vm::SaveData
