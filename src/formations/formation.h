#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vm {

// One foe of a wave. Its slot is its place in the wave.
struct FormationEntry {
    std::string foe;  // the foe class
    int levelBonus = 0;
    int x = 0;
    int y = 0;
    int scale = 0;        // percent; 0 keeps the class's own, negative turns the figure over
    std::string written;  // "file:line", for the checker's reports
};

using Wave = std::vector<FormationEntry>;

// The foes of one battle, wave after wave. Formations are told apart by address, never by content.
struct Formation {
    std::string name;
    std::vector<Wave> waves;
    bool alternative = false;  // belongs to the catalogue of the alternative-foes mode
    int storyLevel = 0;        // the fixed level of a story battle; 0 if it follows the party
};

namespace Battles {
// A formation of the main catalogue; null if there is none of that name.
const Formation* find(std::string_view name);
// The next wave of the endless battle, whose formation is "endlessMarathon".
Wave generateEndlessBattleWave(bool advance = true);
// A random cat class, for the cat simulator.
std::string_view getCat();
}  // namespace Battles

namespace BattlesAlt {
const Formation* find(std::string_view name);
}  // namespace BattlesAlt

}  // namespace vm
