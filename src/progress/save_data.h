#pragma once

#include <array>
#include <set>
#include <string_view>
#include <vector>

// The state of a game that belongs to no catalogue, and the way into saving.
namespace vm::SaveData {

inline constexpr int moneyMax = 999'999'999;
inline int money = 50;
inline int questNo = 1;  // 2 from new game plus on
inline int seed = 0;     // of the random equipment mode
inline double summonPower = 14;

// A stored outfit: empty, or the ids of weapon, hat, armor and three flairs.
using EquipSet = std::vector<int>;
inline std::array<std::array<EquipSet, 6>, 5> equipSets;

// A pin on the minimap. Styles are 1 to 3; 4 is a pin that was removed.
struct Marker {
    double x = 0;
    double y = 0;
    int style = 1;
};
inline std::vector<Marker> markerData;

inline std::array<bool, 20> limitsList{};  // limit breaks used
inline std::array<bool, 5> consoles{};     // console signs read
inline std::set<int> books;                // numbers of the library books read

// Records.
inline int battlesWithCounter = 0;
inline int battlesWithResistance = 0;
inline int chestsOpened = 0;
inline int secretsFound = 0;
inline int stepsWalked = -3;
inline int foesDefeated = 0;
inline int foesExecuted = 0;
inline int foesSpared = 0;
inline int playersWounded = 0;
inline int maxDamage = 0;
inline int playTime = 0;  // seconds
inline int playTimeAtLoad = 0;
inline int endlessBattlesScore = 0;  // kept in the medals file

// False while the game is in the background.
inline bool inGame = true;

// How close each pair of heroes has grown, and what a pair must pass to get its ending.
inline double dravikXlirz = 0;
inline double dravikXmireth = 0;
inline double dravikXtovrek = 0;
inline double tovrekXlirz = 0;
inline double tovrekXmireth = 0;
inline double mirethXlirz = 0;
inline double endingThreshhold = 400;
inline constexpr int SPEECH_POINTS = 50;

// The counters with their heroes, in the order of a save.
struct Pair {
    int hero, other;
    double* points;
};
inline constexpr Pair kPairs[] = {{1, 2, &dravikXlirz}, {1, 4, &dravikXmireth}, {1, 3, &dravikXtovrek},
                                  {3, 2, &tovrekXlirz}, {3, 4, &tovrekXmireth}, {4, 2, &mirethXlirz}};

// Sets the state of a new game.
void init();

// Clears what a new game plus starts without.
void initForNewgamePlus();

// Adds or takes money, staying between 0 and moneyMax.
void addMoney(double amount);

// The threshold and the pairs' points are worked out by the rules, in battle/relationships.h; the banter lines are
// marked unspoken by text/banter_lists.h.

// Saves as "autosave" or "file1" to "file7". True only once the file is safely on disk; a failure is logged. An
// autosave within two minutes of play after a load is skipped.
bool saveGame(std::string_view name = "autosave");

}  // namespace vm::SaveData
