#include "shell/flags.h"

#include <algorithm>
#include <ctime>

#include "runtime/services.h"

namespace vm::Flags {

const std::vector<Flag*>& all() {
    return Enrolled<Flag>::all();
}

Flag* find(std::string_view name) {
    const auto found = std::ranges::find(all(), name, &Flag::name);
    return found == all().end() ? nullptr : *found;
}

namespace {

Date today() {
    const std::time_t now = platform().desktop->wallClock() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mon, local.tm_mday};
}

// Both ends count; a season may run over the new year.
bool inSeason(Date first, Date last) {
    const auto ordinal = [](Date day) { return day.month * 32 + day.day; };
    const bool begun = ordinal(*date) >= ordinal(first), notOver = ordinal(*date) <= ordinal(last);
    return ordinal(first) <= ordinal(last) ? begun && notOver : begun || notOver;
}

}  // namespace

void init() {
    for (Flag* flag : all()) {
        if (flag->saved) flag->quantity = 0;
    }
}

void checkSeason() {
    if (!date) date = today();
    HALLOWEEN.quantity = inSeason({9, 1}, {10, 7});
    CHRISTMAS.quantity = inSeason({11, 1}, {0, 7});
    VALENTINES.quantity = inSeason({1, 7}, {1, 21});
    EASTER.quantity = inSeason({2, 14}, {3, 30});
    LUNAR.quantity = inSeason({0, 18}, {1, 25});
}

bool dungeonBossesBeaten() {
    return SUPER_CYCLOPS_DEFEATED.quantity && SUPER_TANK_DEFEATED.quantity && SUPER_NEST_DEFEATED.quantity &&
           SUPER_GOLEM_DEFEATED.quantity && ICE_HYDRA_DEFEATED.quantity;
}

bool isBunkerBattle() {
    return (battleEvent >= QTX1A && battleEvent <= QTX4B) || battleEvent == TWO_PLAYER_RUSH ||
           battleEvent == THREE_PLAYER_RUSH;
}

bool isQTX3or4() {
    return (battleEvent >= QTX3A && battleEvent <= QTX4B) || battleEvent == THREE_PLAYER_RUSH;
}
bool isArcadeBossBattle() {
    return battleEvent >= BOSH && battleEvent <= TREAGURE;
}
bool isArcadeBattle() {
    return battleEvent == ARCADE_RUSH || isArcadeBossBattle();
}
bool isVideoGameBattle() {
    return isBunkerBattle() || isArcadeBattle();
}

}  // namespace vm::Flags
