#pragma once

#include <string_view>

#include "runtime/static_text.h"

namespace vm {

struct Formation;
struct Weather;

// The battle behind one foe marker.
struct MapBattle {
    StaticText formation;
    StaticText icon;  // a foe class, or a label such as "mimic" or "lirz"; empty for an unseen trigger
    StaticText altIcon = icon;
    int background = 0;
    StaticText music;  // empty: the map's music plays on
    int event = 0;     // for Flags::battleEvent
    bool respawn = false;
    Weather* weather = nullptr;
    Weather* altWeather = nullptr;
    StaticText ambush;  // "jump", "fly" or "slime": hidden until the hero comes near

    // Its namesake in the alternative catalogue unless stated; the usual formation serves where that has none.
    StaticText altFormation = formation;

    // What the options make of it. The formation is null while it is pending.
    const Formation* chosenFormation() const;
    std::string_view chosenIcon() const;
    Weather& chosenWeather() const;
};

// The background and music of a screen's battles, for the rows that name none, so that each row says only what
// differs. The music is a default only if every row of the screen has it.
struct BattleDefaults {
    int background = 0;
    StaticText music;
};

}  // namespace vm
