// A SavedGame as JSON.
#include <nlohmann/json.hpp>

#include "front_end/save/saved_game.h"
#include "runtime/numbers.h"
#include "shell/options.h"

namespace vm {
namespace {

// The overloads of jsonOf let the map version below convert whatever its values are, including
// further maps.
Json jsonOf(int value) {
    return value;
}
Json jsonOf(bool value) {
    return value;
}
Json jsonOf(Cell cell) {
    return Json::array({cell.x, cell.y});
}

// Whole numbers are written without a fraction.
Json jsonOf(double value) {
    // 3.0 is written as 3, while 2.5 stays as it is.
    return value == toInt<long long>(value) ? Json(toInt<long long>(value)) : Json(value);
}

// A sparse list, with null in its holes.
template <class Value>
Json jsonOf(const std::map<int, Value>& sparse) {
    Json list = Json::array();
    for (const auto& [place, value] : sparse) {
        // Assigning past the end of a JSON array fills the gap with null, so a map with only place
        // 2 gives [null, null, value]. A negative place cannot be an index and is left out.
        if (place >= 0) list[place] = jsonOf(value);
    }
    return list;
}

template <class List, class Convert>
Json listOf(const List& values, Convert convert) {
    // Starts as an array and not as null, so that no values give [] in the save.
    Json list = Json::array();
    for (const auto& value : values) list.push_back(convert(value));
    return list;
}

Json reals(const std::vector<double>& values) {
    return listOf(values, [](double value) { return jsonOf(value); });
}

Json skillSlots(const std::vector<int>& ids) {
    // An empty slot is written as null, which skillSlotsOf turns back into kNoSkill.
    return listOf(ids, [](int id) { return id == SavedGame::kNoSkill ? Json() : Json(id); });
}

Json heroEntry(const SavedGame::Hero& hero) {
    // heroOf reads these nine entries by their places, so the order here and there must change
    // together.
    return Json::array({hero.level, reals(hero.bonus), jsonOf(hero.limit), hero.equips, skillSlots(hero.skillsMain),
                        jsonOf(hero.EXP), hero.AP, skillSlots(hero.skillsLimit), hero.down});
}

Json mapData(const SavedGame::World& world) {
    const Game::Position& at = world.position;
    // A game that was read with no cell of its screen is written so again, and is put where he can go on when loaded.
    constexpr int kOffTheGrid = -2;
    // Fills places 0 to 4. Assigning to a later place below lengthens the list, and places that
    // nothing is assigned to stay null.
    Json list = Json::array({at.mapX, at.mapY, at.offGrid ? kOffTheGrid : at.x, at.y, jsonOf(world.blockData)});
    list[10] = world.mapVisits;
    list[12] = jsonOf(world.sceneData);
    for (std::size_t i = 0; i < world.objectStates.size(); ++i) {
        list[SavedGame::kObjectLists[i].place] = jsonOf(world.objectStates[i]);
    }
    for (std::size_t i = 0; i < world.flags.size(); ++i) list[SavedGame::kFlagLists[i].place] = jsonOf(world.flags[i]);
    list[22] = at.mapNo;
    // The highest place, which brings the list to the 24 entries that worldOf accepts at most.
    list[23] = at.watered;
    return list;
}

}  // namespace

Json SavedGame::toJson() const {
    Json object = Json::object();
    // Left out when the game holds no blocks, so that reading the save gives nullopt again and not
    // an empty map.
    if (blocks) object["blocks"] = jsonOf(*blocks);
    object["equipLevels"] = equipLevels;
    object["equipOwnage"] = equipOwnage;
    object["equipSets"] = equipSets;
    object["people"] = Json::object();
    for (const auto& [key, progress] : people) object["people"][key] = Json::array({progress.open, progress.asked});
    object["itemQuantities"] = itemQuantities;
    object["cardQuantities"] = cardQuantities;
    object["rareItemCosts"] = rareItemCosts;
    object["spellLevels"] = spellLevels;
    object["spellOwnage"] = spellOwnage;
    object["seed"] = seed;
    object["playerData"] = listOf(heroes, heroEntry);
    object["cheats"] = cheats;
    object["customizations"] = Json::array();
    // Each mode is a key of its own at the top level, as readStory looks for it. `customModes`
    // must not be longer than the catalogue, which is indexed alongside it.
    for (std::size_t i = 0; i < customModes.size(); ++i) object[Options::kCustomModes[i].key] = bool(customModes[i]);
    object["mapData"] = mapData(world);
    object["shipping"] = reals(shipping);
    object["markerData"] = listOf(markerData, [](const auto& pin) {
        return Json::array({jsonOf(pin.x), jsonOf(pin.y), pin.style});
    });
    // The presence of this key is what makes readStory take the story by name, so it must be
    // written together with "people" and "banter".
    object["storyFlags"] = storyFlags;
    object["limitsList"] = limitsList;
    object["consoles"] = consoles;
    object["books"] = Json::array();
    // Written as a sparse list: books 0 and 3 give [true, null, null, true], from which
    // readRecords collects the true places again.
    for (const int book : books) object["books"][book] = true;
    object["battlesWithCounter"] = battlesWithCounter;
    object["battlesWithResistance"] = battlesWithResistance;
    object["banter"] = banter;
    object["party"] = party;
    object["scans"] = scans;
    object["tipsRead"] = tipsRead;
    object["gameStats"] = gameStats;
    object["summonInfo"] = listOf(summons.summonInfo, [](const auto& info) {
        return Json::array({info.foeClass, info.nickname, info.skin});
    });
    object["ownedSummons"] = summons.ownedSummons;
    object["equippedSummons"] = summons.equippedSummons;
    object["recentSummons"] = summons.recentSummons;
    object["questNo"] = questNo;
    object["area"] = area;
    // readBelongings expects exactly these four, in this order.
    object["misc"] = Json::array({SP, maxSP, money, jsonOf(summonPower)});
    // Text and not a number, because timeOf parses digits.
    object["saveTime"] = std::to_string(saveTime);
    // Only the "medals" part of the medal file is taken. Its score goes to the top level below,
    // since fromJson hands MedalFile the whole object. Without medals the key is still written, as
    // null.
    object["medals"] = medals ? medals->toJson()["medals"] : Json();
    if (medals) object["score"] = medals->score;
    return object;
}

}  // namespace vm
