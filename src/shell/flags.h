#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/enrolled.h"

namespace vm {

// One piece of story progress; 0 means "not yet". Gates on NPCs and scenes compare a `quantity`, a flag's or an item's.
// Defining one is all it takes: saves keep it under its name, which must therefore never change.
struct Flag {
    std::string_view name;
    bool saved = true;
    int quantity = 0;
    Enrolled<Flag> enrolled{this};
};

}  // namespace vm

// The progress of the game being played, and the scripted kind of the running battle.
namespace vm::Flags {

// Bosses: 1 when beaten, 2 when captured.
inline Flag EVIL_MIRETH_DEFEATED{"EVIL_MIRETH_DEFEATED"}, EVIL_DRAVIK_DEFEATED{"EVIL_DRAVIK_DEFEATED"},
    EVIL_LIRZ_DEFEATED{"EVIL_LIRZ_DEFEATED"}, EVIL_WHISKETT_DEFEATED{"EVIL_WHISKETT_DEFEATED"},
    EVIL_TOVREK_DEFEATED{"EVIL_TOVREK_DEFEATED"}, UNDERLEGS_DEFEATED{"UNDERLEGS_DEFEATED"},
    ICE_HYDRA_DEFEATED{"ICE_HYDRA_DEFEATED"}, SUPER_CYCLOPS_DEFEATED{"SUPER_CYCLOPS_DEFEATED"},
    SUPER_TANK_DEFEATED{"SUPER_TANK_DEFEATED"}, SUPER_NEST_DEFEATED{"SUPER_NEST_DEFEATED"},
    SUPER_BOSSES_DEFEATED{"SUPER_BOSSES_DEFEATED"}, SUPER_GOLEM_DEFEATED{"SUPER_GOLEM_DEFEATED"},
    CYCLOPS_DEFEATED{"CYCLOPS_DEFEATED"}, TANK_DEFEATED{"TANK_DEFEATED"}, NEST_DEFEATED{"NEST_DEFEATED"},
    GOLEM_DEFEATED{"GOLEM_DEFEATED"}, TOVREK_DEFEATED{"TOVREK_DEFEATED"}, GLITCH_DEFEATED{"GLITCH_DEFEATED"},
    ZOMBIE_HYDRA_DEFEATED{"ZOMBIE_HYDRA_DEFEATED"}, GIGALITH_DEFEATED{"GIGALITH_DEFEATED"},
    GLOB_DEFEATED{"GLOB_DEFEATED"}, SNEK_DEFEATED{"SNEK_DEFEATED"}, ROBO_DEFEATED{"ROBO_DEFEATED"},
    BOSH_DEFEATED{"BOSH_DEFEATED"}, GUEYE_DEFEATED{"GUEYE_DEFEATED"}, TOTOM_DEFEATED{"TOTOM_DEFEATED"},
    MAW_DEFEATED{"MAW_DEFEATED"}, MERMAID_DEFEATED{"MERMAID_DEFEATED"}, PUMPKUS_DEFEATED{"PUMPKUS_DEFEATED"},
    PHOENIX_DEFEATED{"PHOENIX_DEFEATED"}, TRAEGURE_DEFEATED{"TRAEGURE_DEFEATED"}, CHAIR_DEFEATED{"CHAIR_DEFEATED"},
    PAPER_DEFEATED{"PAPER_DEFEATED"}, FINAL_BOSS_DEFEATED{.name = "FINAL_BOSS_DEFEATED", .saved = false};

// Places reached.
inline Flag GLITCH_1_REACHED{"GLITCH_1_REACHED"}, GLITCH_2_REACHED{"GLITCH_2_REACHED"},
    GLITCH_3_REACHED{"GLITCH_3_REACHED"}, GLITCH_4_REACHED{"GLITCH_4_REACHED"}, RAPTURE_REACHED{"RAPTURE_REACHED"},
    HAUNTED_WOODS{"HAUNTED_WOODS"}, TOWN_3_REACHED{"TOWN_3_REACHED"}, FORT_ENTERED{"FORT_ENTERED"},
    GOLD_ENTERED{"GOLD_ENTERED"}, TEMPLE_REACHED{"TEMPLE_REACHED"}, EVIL_REACHED{"EVIL_REACHED"},
    TUNDRA_REACHED{"TUNDRA_REACHED"};

// Seasons, from the date.
inline Flag VALENTINES{"VALENTINES"}, EASTER{"EASTER"}, CHRISTMAS{"CHRISTMAS"}, HALLOWEEN{"HALLOWEEN"}, LUNAR{"LUNAR"};

// Rushes, the arena and the bunker.
inline Flag BOSS_RUSH_1{"BOSS_RUSH_1"}, BOSS_RUSH_2{"BOSS_RUSH_2"}, BOSS_RUSH_3{"BOSS_RUSH_3"},
    BOSS_RUSH_4{"BOSS_RUSH_4"}, P1_ARENA_DONE{"P1_ARENA_DONE"}, P2_ARENA_DONE{"P2_ARENA_DONE"},
    P3_ARENA_DONE{"P3_ARENA_DONE"}, P4_ARENA_DONE{"P4_ARENA_DONE"}, P5_ARENA_DONE{"P5_ARENA_DONE"},
    P1_ARENA_EPIC{"P1_ARENA_EPIC"}, P2_ARENA_EPIC{"P2_ARENA_EPIC"}, P3_ARENA_EPIC{"P3_ARENA_EPIC"},
    P4_ARENA_EPIC{"P4_ARENA_EPIC"}, P5_ARENA_EPIC{"P5_ARENA_EPIC"}, ALL_ARENA_DONE{"ALL_ARENA_DONE"},
    QTX1A_DONE{"QTX1A_DONE"}, QTX1B_DONE{"QTX1B_DONE"}, QTX2A_DONE{"QTX2A_DONE"}, QTX2B_DONE{"QTX2B_DONE"},
    QTX3A_DONE{"QTX3A_DONE"}, QTX3B_DONE{"QTX3B_DONE"}, QTX4A_DONE{"QTX4A_DONE"}, QTX4B_DONE{"QTX4B_DONE"};

// Medal counts, renewed on every map.
inline Flag MEDAL_COUNT{"MEDAL_COUNT"}, MIN_MEDALS{"MIN_MEDALS"}, MAX_MEDALS{"MAX_MEDALS"}, MAN_MEDALS{"MAN_MEDALS"},
    DAO_MEDALS{"DAO_MEDALS"}, GIM_MEDALS{"GIM_MEDALS"}, LEO_MEDALS{"LEO_MEDALS"}, SUPER_CHEATS{"SUPER_CHEATS"};

// Glitch timers, counted down on every map change.
inline Flag GLITCHINESS{"GLITCHINESS"}, GLITCHINESS_2{"GLITCHINESS_2"}, GLITCHINESS_3{"GLITCHINESS_3"};

// The story, and what quests have changed in the world.
inline Flag POPCORN_GOT{"POPCORN_GOT"}, DUNGEONS_UNLOCKED{"DUNGEONS_UNLOCKED"}, LEFT_HOME{"LEFT_HOME"},
    SLIME_GET{"SLIME_GET"}, FOUND_HOUSE{"FOUND_HOUSE"}, STEAL_SHOVEL{"STEAL_SHOVEL"}, SMITH_ROBBED{"SMITH_ROBBED"},
    STEEL_STOLEN{"STEEL_STOLEN"}, HOUSE_BUILT{"HOUSE_BUILT"}, SCARECROW_UP{"SCARECROW_UP"}, FISHING{"FISHING"},
    TREES_GROWN{"TREES_GROWN"}, HOUSE_BOMBED{"HOUSE_BOMBED"}, DOG_GET{"DOG_GET"}, TOMB_OPEN{"TOMB_OPEN"},
    EARTHENWARE{"EARTHENWARE"}, BRIDGE_BUILT{"BRIDGE_BUILT"}, BANNERS_DOWN{"BANNERS_DOWN"}, TOTEM_BUILT{"TOTEM_BUILT"},
    MONOLITH_MOVED{"MONOLITH_MOVED"}, BARN_OPEN{"BARN_OPEN"}, LAVA_SWITCH{"LAVA_SWITCH"}, BOTH_SWITCH{"BOTH_SWITCH"},
    TURBINES_FIXED{"TURBINES_FIXED"}, PALISADE_BUILT{"PALISADE_BUILT"}, CAMP_BUILT{"CAMP_BUILT"},
    LIRZ_KIDNAPPED{"LIRZ_KIDNAPPED"};

// Every flag, and the one of a name (null if there is none). All but FINAL_BOSS_DEFEATED are saved.
const std::vector<Flag*>& all();
Flag* find(std::string_view name);

// The values of `battleEvent`.
inline constexpr int NONE = 0;
inline constexpr int FIRE_GOLEM_BATTLE = 1;
inline constexpr int WATER_GOLEM_BATTLE = 2;
inline constexpr int WHISKETT_BATTLE = 3;
inline constexpr int LIRIEN_BATTLE = 4;
inline constexpr int TOVREK_BATTLE_1 = 5;
inline constexpr int TOVREK_BATTLE_2 = 6;
inline constexpr int TOVREK_BATTLE_3 = 7;
inline constexpr int MIRETH_BATTLE = 8;
inline constexpr int GIGA_TANK_BATTLE = 9;
inline constexpr int EVIL_DRAVIK = 10;
inline constexpr int EVIL_LIRIEN = 11;
inline constexpr int EVIL_TOVREK = 12;
inline constexpr int EVIL_MIRETH = 13;
inline constexpr int EVIL_WHISKETT = 14;
inline constexpr int KILL_BUSH_QUEST = 15;
inline constexpr int KILL_ROBOT_QUEST = 16;
inline constexpr int KILL_MONSTERS_QUEST = 17;
inline constexpr int CHIBI_BATTLE = 18;
inline constexpr int SNOWFLAKE = 19;
inline constexpr int GLITCH = 20;
inline constexpr int ZOMBIE_HYDRA = 21;
inline constexpr int BLAZE_HYDRA = 22;
inline constexpr int SISTERS_BATTLE = 23;
inline constexpr int INFINITE_HP = 24;
inline constexpr int DOG_BATTLE = 25;
inline constexpr int FOE_RUSH = 26;
inline constexpr int MINIBOSS_RUSH = 27;
inline constexpr int BOSS_RUSH = 28;
inline constexpr int SUPER_BOSS_RUSH = 29;
inline constexpr int ENDLESS_BATTLE = 30;
inline constexpr int EVIL_PLAYER_RUSH = 31;
inline constexpr int ARCADE_RUSH = 32;
inline constexpr int TWO_PLAYER_RUSH = 33;
inline constexpr int THREE_PLAYER_RUSH = 34;
inline constexpr int BOSH = 35;
inline constexpr int SNEK = 36;
inline constexpr int ROBO = 37;
inline constexpr int GLOB = 38;
inline constexpr int TOTOM = 39;
inline constexpr int GUOYE = 40;
inline constexpr int MAW = 41;
inline constexpr int PHOENIX = 42;
inline constexpr int MERMAID = 43;
inline constexpr int CHAIR = 44;
inline constexpr int PUMPKUS = 45;
inline constexpr int TREAGURE = 46;
inline constexpr int QTX1A = 47;
inline constexpr int QTX1B = 48;
inline constexpr int QTX2A = 49;
inline constexpr int QTX2B = 50;
inline constexpr int QTX3A = 51;
inline constexpr int QTX3B = 52;
inline constexpr int QTX4A = 53;
inline constexpr int QTX4B = 54;
inline constexpr int PAPER_BATTLE = 55;
inline constexpr int ARENA_BATTLE = 56;
inline constexpr int ICE_HYDRA = 57;
inline constexpr int FINAL_BOSS = 60;
inline constexpr int MIMIC = 66;

inline int battleEvent = NONE;

// The value of a battle event by the name that the screens' layouts give it ("LIRIEN_BATTLE"); null if there is none.
std::optional<int> battleEventNamed(std::string_view name);

// The values of `expStyle`: how the current map's battles scale and pay.
inline constexpr int NORMAL = 0;
inline constexpr int SCALE_TO_LEVEL = 1;
inline constexpr int NO_EXP = 2;

inline int expStyle = NORMAL;

// A day of the year; January is month 0.
struct Date {
    int month = 0;
    int day = 1;
};

// The day the seasons go by, taken from the calendar once per run.
inline std::optional<Date> date;

// The sound of the last world change, for the screen transition to play and clear.
inline std::string soundFlag;

inline int deleting = 0;  // grows each turn once the final boss has used its special move
inline bool devSummoned = false;
inline constexpr int stonedTimerInit = 15;
inline int stonedTimer = 0;  // the countdown of the battle against Dravik's double

// Clears every saved flag.
void init();

// Sets the five season flags from the date.
void checkSeason();

// The changes of the world that quests and switches make are the map's: overworld/map_flags.h.

// Whether the bosses of all five optional dungeons have been beaten or caught.
bool dungeonBossesBeaten();

bool isBunkerBattle();
bool isQTX3or4();
bool isArcadeBattle();
bool isVideoGameBattle();

// One of the twelve arcade bosses, fought alone (so not the arcade rush).
bool isArcadeBossBattle();

}  // namespace vm::Flags
