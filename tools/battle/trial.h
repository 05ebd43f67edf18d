#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness/battle_session.h"
#include "registry.h"

// What the parts of `sweep` share. A part is a Step of that command that runs one trial for each case.
namespace vm::dev {

// The circumstances of one case.
struct Circumstances {
    bool multihits = false;
    int partySize = 3;
    bool fallenHero = false;  // the second of the row is down
    bool idleAnimations = true;
    bool drawn = false;  // clips get their looks; with --shots, a film of the case is saved
    int leader = 1;      // the hero in the first slot
    int level = 20;

    std::string toString() const;
};

// With multi-hits off and on: parties of one to five, and one with a fallen hero. `--quick` gives two of them.
std::vector<Circumstances> everyCircumstance(const Run& run);

// Sets a party up, lets `play` begin and play a battle, and then checks that the battle is at rest: no fault, the gate
// open, no series of hits or summon left half done, and every living hero at home. Counts one of `kind`.
void trial(Run& run, const std::string& kind, const std::string& name, const Circumstances& circumstances,
           const std::function<void(BattleSession&)>& play);

// Begins a battle against three foes who never act, and who stand nearly any blow.
void beginSparring(BattleSession& battle, const Circumstances& circumstances);

// Strikes the second hero of the row down if the circumstances ask for it.
void fellHeroIfAsked(BattleSession& battle, const Circumstances& circumstances);

// Throws a Fault that says so, unless the condition holds.
void require(bool condition, const std::string& otherwise);

}  // namespace vm::dev
