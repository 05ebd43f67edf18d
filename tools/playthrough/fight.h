#pragma once

#include <functional>
#include <string>

namespace vm::dev {

class Pilot;

// How a battle went.
struct FightReport {
    std::string formation;
    int turns = 0;            // of heroes
    int heals = 0;            // turns spent on healing or reviving
    int falls = 0;            // times that a hero went down
    int lowestPercent = 100;  // of any hero's HP
    int rowLostPercent = 0;   // the HP that the row lost along the way, mended or not, of its HP together
    bool lost = false;        // a battle that the story lets the party lose, or one fought on a save
    bool reloaded = false;    // lost, and the game loaded again from the save made before it
};

// Plays the running battle through to the map. Losing it is a `Fault`, unless the story goes on from a defeat, or a way
// back is given: once the game is over, that brings it back, from a save made before the battle.
FightReport fight(Pilot& pilot, const std::function<void()>& wayBack = {});

}  // namespace vm::dev
