/*
 * Finds flags and battle events by name, clears saved progress, derives the season flags from the
 * calendar and sorts the running battle into kinds. Flags come from the registry that each one
 * joins when it is constructed, so lookup and clearing need no list here. Battle events are plain
 * integers, so their names need a table, and the battle tests at the end compare `battleEvent`
 * with ranges of them. The season flags hold only what the last checkSeason() call worked out.
 */
#include "shell/flags.h"

#include <algorithm>
#include <ctime>

#include "runtime/services.h"

namespace vm::Flags {

const std::vector<Flag*>& all() {
    return Enrolled<Flag>::all();
}

Flag* find(std::string_view name) {
    // The projection is applied through the pointers, so the elements compare by their names; the
    // match is exact and case-sensitive.
    const auto found = std::ranges::find(all(), name, &Flag::name);
    return found == all().end() ? nullptr : *found;
}

std::optional<int> battleEventNamed(std::string_view name) {
    struct Named {
        std::string_view name;
        int event;
    };
    // A new battle event needs its own row here, or its name will not be found.
    static constexpr Named kEvents[] = {
        {"NONE", NONE},
        {"FIRE_GOLEM_BATTLE", FIRE_GOLEM_BATTLE},
        {"WATER_GOLEM_BATTLE", WATER_GOLEM_BATTLE},
        {"WHISKETT_BATTLE", WHISKETT_BATTLE},
        {"LIRIEN_BATTLE", LIRIEN_BATTLE},
        {"TOVREK_BATTLE_1", TOVREK_BATTLE_1},
        {"TOVREK_BATTLE_2", TOVREK_BATTLE_2},
        {"TOVREK_BATTLE_3", TOVREK_BATTLE_3},
        {"MIRETH_BATTLE", MIRETH_BATTLE},
        {"GIGA_TANK_BATTLE", GIGA_TANK_BATTLE},
        {"EVIL_DRAVIK", EVIL_DRAVIK},
        {"EVIL_LIRIEN", EVIL_LIRIEN},
        {"EVIL_TOVREK", EVIL_TOVREK},
        {"EVIL_MIRETH", EVIL_MIRETH},
        {"EVIL_WHISKETT", EVIL_WHISKETT},
        {"KILL_BUSH_QUEST", KILL_BUSH_QUEST},
        {"KILL_ROBOT_QUEST", KILL_ROBOT_QUEST},
        {"KILL_MONSTERS_QUEST", KILL_MONSTERS_QUEST},
        {"CHIBI_BATTLE", CHIBI_BATTLE},
        {"SNOWFLAKE", SNOWFLAKE},
        {"GLITCH", GLITCH},
        {"ZOMBIE_HYDRA", ZOMBIE_HYDRA},
        {"BLAZE_HYDRA", BLAZE_HYDRA},
        {"SISTERS_BATTLE", SISTERS_BATTLE},
        {"INFINITE_HP", INFINITE_HP},
        {"DOG_BATTLE", DOG_BATTLE},
        {"FOE_RUSH", FOE_RUSH},
        {"MINIBOSS_RUSH", MINIBOSS_RUSH},
        {"BOSS_RUSH", BOSS_RUSH},
        {"SUPER_BOSS_RUSH", SUPER_BOSS_RUSH},
        {"ENDLESS_BATTLE", ENDLESS_BATTLE},
        {"EVIL_PLAYER_RUSH", EVIL_PLAYER_RUSH},
        {"ARCADE_RUSH", ARCADE_RUSH},
        {"TWO_PLAYER_RUSH", TWO_PLAYER_RUSH},
        {"THREE_PLAYER_RUSH", THREE_PLAYER_RUSH},
        {"BOSH", BOSH},
        {"SNEK", SNEK},
        {"ROBO", ROBO},
        {"GLOB", GLOB},
        {"TOTOM", TOTOM},
        {"GUOYE", GUOYE},
        {"MAW", MAW},
        {"PHOENIX", PHOENIX},
        {"MERMAID", MERMAID},
        {"CHAIR", CHAIR},
        {"PUMPKUS", PUMPKUS},
        {"TREAGURE", TREAGURE},
        {"QTX1A", QTX1A},
        {"QTX1B", QTX1B},
        {"QTX2A", QTX2A},
        {"QTX2B", QTX2B},
        {"QTX3A", QTX3A},
        {"QTX3B", QTX3B},
        {"QTX4A", QTX4A},
        {"QTX4B", QTX4B},
        {"PAPER_BATTLE", PAPER_BATTLE},
        {"ARENA_BATTLE", ARENA_BATTLE},
        {"ICE_HYDRA", ICE_HYDRA},
        {"FINAL_BOSS", FINAL_BOSS},
        {"MIMIC", MIMIC},
    };
    const auto found = std::ranges::find(kEvents, name, &Named::name);
    // "NONE" gives an optional that holds 0, which differs from the empty result for an unknown
    // name.
    return found == std::end(kEvents) ? std::nullopt : std::optional(found->event);
}

namespace {

Date today() {
    // The clock counts in milliseconds, while time_t takes seconds.
    const std::time_t now = platform().desktop->wallClock() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mon, local.tm_mday};
}

// Both ends count; a season may run over the new year.
bool inSeason(Date first, Date last) {
    // No month has 32 days, so these numbers keep calendar order without clashes: 31 January is 31
    // and 1 February is 33. `date` must be set before this runs.
    const auto ordinal = [](Date day) { return day.month * 32 + day.day; };
    const bool begun = ordinal(*date) >= ordinal(first), notOver = ordinal(*date) <= ordinal(last);
    // A season whose first day is the larger number wraps: for 353 (1 December) to 7 (7 January),
    // 5 January passes as not over, while 10 June (170) fails both tests.
    return ordinal(first) <= ordinal(last) ? begun && notOver : begun || notOver;
}

}  // namespace

void init() {
    for (Flag* flag : all()) {
        // The season flags are saved ones too, so they stay 0 until checkSeason() runs again.
        if (flag->saved) flag->quantity = 0;
    }
}

void checkSeason() {
    // A date already present is kept, so seasons do not change when a run passes midnight.
    if (!date) date = today();
    // Months count from 0, so this is 1 October to 7 November. Seasons may overlap: 10 February
    // sets both VALENTINES and LUNAR.
    HALLOWEEN.quantity = inSeason({9, 1}, {10, 7});
    CHRISTMAS.quantity = inSeason({11, 1}, {0, 7});
    VALENTINES.quantity = inSeason({1, 7}, {1, 21});
    EASTER.quantity = inSeason({2, 14}, {3, 30});
    LUNAR.quantity = inSeason({0, 18}, {1, 25});
}

bool dungeonBossesBeaten() {
    // Any nonzero quantity counts, so a captured boss (2) serves as well as a beaten one (1).
    return SUPER_CYCLOPS_DEFEATED.quantity && SUPER_TANK_DEFEATED.quantity && SUPER_NEST_DEFEATED.quantity &&
           SUPER_GOLEM_DEFEATED.quantity && ICE_HYDRA_DEFEATED.quantity;
}

bool isBunkerBattle() {
    // The range relies on QTX1A to QTX4B being numbered without foreign events between them; the
    // two rushes lie outside it and are named separately.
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
