// The epic difficulty, turned to on the options page for a fight whose medal is won only there, and back after.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vm::dev {

class Journey;

// A fight on "epic" hits twice as hard and is half as hardy again as on "normal": a player after its medal goes in a
// few times from the save before he settles for winning it as before.
inline constexpr int kEpicTries = 3;

// Turns the difficulty to "epic" on the options page, meets this foe there on a save up to so many times, and turns
// it back to "normal", won or not; a go that is lost leaves the game as it was saved. Says how each go went and
// whether the foe fell on "epic".
bool fightOnEpic(Journey& trip, const std::string& foe, int tries = kEpicTries);

// On the thorough road, the same; on the main road, which plays on "normal" throughout, nothing. Whether it fell.
bool onEpicFirst(Journey& trip, const std::string& foe, int tries = kEpicTries);

// Of each battle met on "epic" and never won there, by its formation: what its foes had left after each go, in
// percent of their health.
const std::map<std::string, std::vector<int>>& heldOutOnEpic();

}  // namespace vm::dev
