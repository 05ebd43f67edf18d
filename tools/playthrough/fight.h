#pragma once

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
    bool lost = false;        // a battle that the story lets the party lose
};

// Plays the running battle through to the map. Losing it is a `Fault`, unless the story goes on from a defeat.
FightReport fight(Pilot& pilot);

}  // namespace vm::dev
