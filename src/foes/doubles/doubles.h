#pragma once

// The heroes' evil doubles: five superbosses, each fought in a battle that lays a curse on the heroes. They wear their
// heroes' figures, mirrored, and the hero clips call their moves by name. Each chains its strikes at changing heroes,
// counters, fills a limit gauge with every 35 percent of its health that it loses, and calls help when its side thins
// out. Killing or catching a double lifts its curse at once. One file for each double; this is what they share.

#include <initializer_list>
#include <vector>

#include "foes/boss/boss.h"

namespace vm::family::doubles {

// What a double keeps count of. Each uses the fields its own turns need.
struct Double {
    int summons = 0;              // pressure to call help, growing while its side is thin
    int spell = 0;                // which variant the next clip's move performs
    int multiattack = 0;          // strikes still to chain after the one playing
    bool mealToCome = true;       // Dravik's double eats once
    bool counterSpell = false;    // the strike playing is a counter: no follow-up spell
    bool firstActionNext = true;  // Whiskett's double: the next action is the first of its round's two
    int turnsSinceSnack = 0;      // Whiskett's double: turns since its last random meal or guard
    bool spiritBomb = false;      // Whiskett's double: the bomb is charged
    bool dispelSelf = true;       // Lirien's double: the next dispel cleans its own side
    int whackWait = 0;            // Mireth's double: turns since the last whack
};

// What the double has to go on, from anywhere in its turn or its clips.
Double& memory(Foe& foe);

// The same as its turn begins. A chain whose clip was replaced before its last strike leaves none over.
Double& freshTurn(Foe& foe);

// What all five are built on: superboss numbers, the mirrored hero figure, the limit gauge and the curse's end.
const FoeRecord& doubleFrame();

// ---- Turns

int heroesStanding();

// A whole number from `first` up to `first + count - 1`, each as likely.
int roll(int count, int first = 0);

// How thin the double's side has grown: 1 with one companion left, 2 when it stands alone.
int thinness();

// Above a third of its health: which of its two limit moves a double picks.
inline bool limitOverThird(const Foe& foe) { return foe.getHpPercent() > 33; }

// ---- Moves

// Another hero than the one just struck, or the same if none other stands.
void turnToAnotherHero();

// The move at a chained strike's late frame: strikes again, at another hero, while strikes are left.
Move chainOn(Action label);

// The last strike of a chain, on the only hero left, is sent not final: what it carries would land on a hero it has
// already struck.
Move chainStrike(Strike blow);

// A counter at the last attacker: a single strike, never chained. `skipsFollowUp` for the doubles whose strike brings
// a spell after it.
Move counterInto(std::vector<Action> actions, bool skipsFollowUp);

// Raises these stats of the double's own.
void strengthen(Foe& foe, std::initializer_list<Stats> stats, Amount degree);

// Takes these statuses off the double.
void clear(Foe& foe, std::initializer_list<Status> statuses);

// Each foe of the wave that still stands.
template <class Act>
void eachFoe(Act act) {
    for (Foe* foe : std::vector(Battle::foes)) {
        if (!foe->dead && !foe->gone) act(*foe);
    }
}

}  // namespace vm::family::doubles
