#pragma once

#include <optional>
#include <string_view>

#include "runtime/static_text.h"

namespace vm {

struct Formation;
struct Weather;

// A battle as the map offers it, with the options already applied.
struct Encounter {
    const Formation* formation = nullptr;  // null while it is pending
    int background = 0;
    StaticText music;  // empty: the map's music plays on
    Weather* weather = nullptr;
    int event = 0;  // for Flags::battleEvent
    bool respawn = false;
};

// What the way into a battle and out again needs of the map. overworld/ implements it and sets `map` as the program
// starts; a program without maps has none, and enters its battles by Battle::begin.
class MapLink {
public:
    static inline MapLink* map = nullptr;

    virtual ~MapLink() = default;

    // The battle behind foe marker `marker` of the current screen; none if it has no battle.
    virtual std::optional<Encounter> encounter(int marker) const = 0;

    // Leaves the screen for a battle: keeps the hero's place for the way back, and takes the map's menu down.
    virtual void leave() = 0;
    // Comes back from a battle: the map's menu again unless it was lost, and the screen is rebuilt from the kept
    // place. The medal pop-up stays on top.
    virtual void comeBack(bool lost) = 0;

    // Marks battle `battle` of screen `mapNo` as beaten, for good or until the screen is entered again.
    virtual void markBeaten(int mapNo, int battle, bool respawns) = 0;

    // The map's menu, if it is up: the heroes' bars, and the skin of the whole menu.
    virtual void updatePlayerBars() = 0;
    virtual void reskin() = 0;
};

}  // namespace vm
