#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vm {
class Player;
}  // namespace vm

namespace vm::dev {

class Pilot;

// How a battle went.
struct FightReport {
    std::string formation;
    int turns = 0;            // of heroes
    int heals = 0;            // turns spent on healing or reviving
    int falls = 0;            // times that a hero went down
    int lowestPercent = 100;  // of any hero's HP
    std::string lowestHero;   // who came to it first
    int rowLostPercent = 0;   // the HP that the row lost along the way, mended or not, of its HP together
    int rowHeroes = 0;        // the most heroes that stood in the row at once
    int EXP = 0;              // that each hero who fought won
    bool lost = false;        // a battle that the story lets the party lose, or one fought on a save
    bool reloaded = false;    // lost, and the game loaded again from the save made before it
    bool fled = false;        // lost by running away, when it went on too long to be won
    std::string lostIn;       // of a battle lost on a save or sent back from: what its foes had left, and the wave
    int foesLeftPercent = 0;  // of such a battle: the health that its standing foes had left, of theirs together
    int endlessWave = 0;      // of the endless battle, the last wave that began
};

// How many of the heroes' turns one wave may take before a fight with a save to come back to is run from, and any
// other is found to go nowhere. Most fall in far fewer; the firebirds', who rise again and hatch more, are given more.
inline int mostTurnsOnAWave = 400;

// A battle met for one thing alone, such as a medal that a boss's fall gives, is run from as soon as that holds, where
// the battle lets the party run: the rest of it would win nothing more. The endless battle met so is run from only
// then, and not as soon as the wave of its medal has begun.
inline std::function<bool()> leaveOnceHeld;

// A line on how a battle went, for the run's log.
std::string describe(const FightReport& fight);

// How the row's health goes in a battle, watched on every frame, so that a hero mended between two blows counts both.
// One who leaves the row and comes back is counted afresh.
class HealthWatch {
public:
    void watch(const std::vector<Player*>& row);

    // Into `lowestPercent`, `rowLostPercent`, `rowHeroes` and `falls`.
    void fillIn(FightReport& report) const;

private:
    std::map<const Player*, int> lastSeen_;  // each hero's HP when last watched
    std::map<const Player*, bool> down_;
    long long lost_ = 0, fullestRow_ = 0;
    int lowestPercent_ = 100, falls_ = 0, rowHeroes_ = 0;
    std::string lowestHero_;
};

// Whether a boss put the row's HP at stake: the row lost more than half of all its HP along the way, mended or not,
// and someone was brought to 60 % or under. A hero alone has nobody beside him to take the blows, and what mends him
// between his turns can keep him high: he was at stake too once the boss took more than his whole health from him, at
// a tenth of it a turn or faster, which unmended would have felled him from full within ten turns. Scratches over a
// long fight are no such stake.
bool wasARealFight(const FightReport& fight);

// Plays the running battle through to the map. Losing it is a `Fault`, unless the story goes on from a defeat, or a way
// back is given: once the game is over, that brings it back, from a save made before the battle; and a battle that
// goes on too long to be won is then run from.
FightReport fight(Pilot& pilot, const std::function<void()>& wayBack = {});

}  // namespace vm::dev
