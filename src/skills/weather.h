#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ptr.h"

namespace vm {

class Foe;
class Player;
struct Spell;

// A kind of battle weather. It acts once a round, by a clip that touches everyone or by a skill dropped on one
// fighter; a kind with neither is quiet.
struct Weather {
    std::string key;          // its name in code and in map tables ("LOW_GRAVITY")
    std::string SID;          // the key of its texts and the name of its icon
    std::string mc;           // the clip it plays
    std::vector<Spell*> mcs;  // the skills it draws from; one that stands twice is drawn twice as often
    std::string name;
    std::string desc;

    static Weather NONE, CLEAR, RAIN, SNOW, ASH, SUNNY, ACID, EARTHQUAKE, HAIL, BLOSSOM, LEAVES, SANDSTORM, WINDY,
        ELECTRIC, SACRED, CURSED, LOW_GRAVITY, HIGH_GRAVITY, RADIATION, ENERGY, FALLINGSTARS, AIRSTRIKES, ERUPTION,
        OVERGROWTH, GEYSERS, LAVAFLOW, UNDEAD, THUNDERSTORM, STALACTITES, GLITCH, GLITCH_2, FOG;

    static const std::array<Weather*, 32> WEATHER_LIST;

    // The battle's own weather, and one that stands in for it for `tempWeatherTime` more weather turns, even into the
    // next battle. Neither is ever null: &NONE means no weather.
    static inline Weather* currentWeather = &NONE;
    static inline Weather* tempWeather = &NONE;
    static inline int tempWeatherTime = 0;

    // Two fighters that never stand on the stage. They send the weather's hits, and every other hit that must come
    // from nobody on the field.
    static inline Ptr<Player> weatherPlayer;
    static inline Ptr<Foe> weatherFoe;

    // Finds a kind by its `key`; null if there is none.
    static Weather* find(std::string_view key);

    // Clears both weathers; runs at start-up and on every return to the title.
    static void init();

    // Builds the two casters anew at the first hero's level; runs at the start of every battle.
    static void initWeatherTargets();

    // Takes the weather's turn.
    static void doWeather();

    // Replaces the weather for five weather turns and refreshes the weather box.
    static void setTemporary(Weather& kind);

    // Gives the kind that the weather box shows.
    static Weather& shown() { return tempWeather != &NONE ? *tempWeather : *currentWeather; }

    static bool isActive() { return &shown() != &NONE; }
    static bool isGlitchy();
    static bool isGlitchy2();
};

}  // namespace vm
