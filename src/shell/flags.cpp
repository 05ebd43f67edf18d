#include "shell/flags.h"

#include <ctime>

#include "runtime/services.h"

namespace vm::Flags {

// clang-format off
const std::array<Flag*, 111> ALL_EVENTS{
    &EVIL_MIRETH_DEFEATED, &EVIL_DRAVIK_DEFEATED, &EVIL_LIRZ_DEFEATED, &EVIL_WHISKETT_DEFEATED, &EVIL_TOVREK_DEFEATED,
    &BOSS_RUSH_1, &BOSS_RUSH_2, &BOSS_RUSH_3, &BOSS_RUSH_4, &GLITCH_1_REACHED, &GLITCH_2_REACHED, &GLITCH_3_REACHED,
    &GLITCH_4_REACHED, &UNDERLEGS_DEFEATED, &RAPTURE_REACHED, &POPCORN_GOT, &ICE_HYDRA_DEFEATED,
    &SUPER_CYCLOPS_DEFEATED, &SUPER_TANK_DEFEATED, &VALENTINES, &EASTER, &CHRISTMAS, &HALLOWEEN, &SUPER_NEST_DEFEATED,
    &SUPER_BOSSES_DEFEATED, &SUPER_GOLEM_DEFEATED, &DUNGEONS_UNLOCKED, &LEFT_HOME, &SLIME_GET, &FOUND_HOUSE,
    &STEAL_SHOVEL, &SMITH_ROBBED, &HAUNTED_WOODS, &STEEL_STOLEN, &HOUSE_BUILT, &SCARECROW_UP, &TOWN_3_REACHED, &FISHING,
    &TREES_GROWN, &HOUSE_BOMBED, &DOG_GET, &TOMB_OPEN, &EARTHENWARE, &FORT_ENTERED, &BRIDGE_BUILT, &BANNERS_DOWN,
    &TOTEM_BUILT, &MONOLITH_MOVED, &CYCLOPS_DEFEATED, &TANK_DEFEATED, &NEST_DEFEATED, &GOLEM_DEFEATED, &GOLD_ENTERED,
    &BARN_OPEN, &LAVA_SWITCH, &BOTH_SWITCH, &TURBINES_FIXED, &TEMPLE_REACHED, &PALISADE_BUILT, &CAMP_BUILT,
    &MEDAL_COUNT, &GLITCHINESS, &GLITCHINESS_2, &GLITCHINESS_3, &EVIL_REACHED, &MIN_MEDALS, &MAX_MEDALS, &MAN_MEDALS,
    &DAO_MEDALS, &GIM_MEDALS, &LEO_MEDALS, &LIRZ_KIDNAPPED, &TUNDRA_REACHED, &TOVREK_DEFEATED, &GLITCH_DEFEATED,
    &ZOMBIE_HYDRA_DEFEATED, &LUNAR, &GIGALITH_DEFEATED, &GLOB_DEFEATED, &SNEK_DEFEATED, &ROBO_DEFEATED, &BOSH_DEFEATED,
    &GUEYE_DEFEATED, &TOTOM_DEFEATED, &MAW_DEFEATED, &MERMAID_DEFEATED, &PUMPKUS_DEFEATED, &PHOENIX_DEFEATED,
    &TRAEGURE_DEFEATED, &CHAIR_DEFEATED, &P1_ARENA_DONE, &P2_ARENA_DONE, &P3_ARENA_DONE, &P4_ARENA_DONE, &P5_ARENA_DONE,
    &PAPER_DEFEATED, &P1_ARENA_EPIC, &P2_ARENA_EPIC, &P3_ARENA_EPIC, &P4_ARENA_EPIC, &P5_ARENA_EPIC, &ALL_ARENA_DONE,
    &QTX1A_DONE, &QTX1B_DONE, &QTX2A_DONE, &QTX2B_DONE, &QTX3A_DONE, &QTX3B_DONE, &QTX4A_DONE, &QTX4B_DONE,
    &SUPER_CHEATS,
};
// clang-format on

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
    for (Flag* flag : ALL_EVENTS) flag->quantity = 0;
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
