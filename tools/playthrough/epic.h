// The epic difficulty, turned to on the options page for a fight whose medal is won only there, and back after.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vm {
struct Medal;
}

namespace vm::dev {

class Journey;

// A fight on "epic" hits twice as hard and is half as hardy again as on "normal": a player after its medal goes in
// again and again from the save before he settles for winning it as before. Every boss met there is met there once,
// for it does not come back once it has fallen, or the road does not pass it again: so it is the last chance for
// the medal, and is given as many goes as the end of the side roads gives a great foe, where each go may win only
// about one time in four to six.
inline constexpr int kEpicTries = 15;

// Turns the difficulty to "epic" on the options page, meets this foe there on a save up to so many times, and turns
// it back to "normal", won or not; a go that is lost leaves the game as it was saved. Where the medal played for
// comes with the fall of one foe of the battle rather than with the battle, a go that wins it is the last, however
// the battle then went: the medals are kept apart from the save, and a go lost after it keeps the medal. Says how
// each go went and whether the battle was won on "epic".
bool fightOnEpic(Journey& trip, const std::string& foe, int tries = kEpicTries, const Medal* medal = nullptr);

// On the thorough road, the same; on the main road, which plays on "normal" throughout, nothing. Whether it fell.
bool onEpicFirst(Journey& trip, const std::string& foe, int tries = kEpicTries, const Medal* medal = nullptr);

// Of each battle met on "epic" and never won there, by its formation: what its foes had left after each go, in
// percent of their health.
const std::map<std::string, std::vector<int>>& heldOutOnEpic();

}  // namespace vm::dev
