#pragma once

// The words a boss is written in, on top of those of every family. A boss is a FoeRecord like any foe, its clips a
// ClipFamily and its turn a short function; what bosses have in common and keep getting wrong is here, once:
// banter that waits for its line, looks that follow the wounds, a second action, calls for help and the record of a
// fall. docs/battle.md says what a boss writer must know.

#include <functional>
#include <initializer_list>
#include <vector>

#include "foes/family.h"
#include "text/banter_line.h"

namespace vm {
struct Medal;
}

namespace vm::family {

// ---- Health marks

// Whether the foe's health has fallen below a mark, as every boss measures it: in whole percents from 1 to 101.
inline bool below(const Foe& foe, double mark) { return foe.getHpPercent() < mark; }

// Marks of health that a boss passes on its way down, in order, each once. What it has passed is a count that the
// foe keeps (a field of its state, or its look step), so that the marks themselves can be shared by every foe.
class HpMarks {
public:
    HpMarks(std::initializer_list<double> descending) : marks(descending) {}

    // Passes the next mark if the foe is below it, and counts it: one mark a call, however far the health has fallen,
    // for a boss that does something on each.
    bool passNext(int& passed, const Foe& foe) const;
    int size() const { return static_cast<int>(marks.size()); }

private:
    std::vector<double> marks;
};

// The hit clips' "skinDamage" move: the figure's look steps up once for each mark passed, every step in turn when a
// single blow passes several, and never back. Looks count from 1, unhurt.
Move woundsAt(HpMarks marks);

// The same for a boss whose wounds are its skin, counted up from the unhurt one: the foe, its figure and the clip that
// is playing change skin together, so that clips can tell the stages, and two bosses that share clips, apart.
Move skinStepsAt(HpMarks marks, int unhurtSkin);

// ---- Banter

// A line that a boss may say at one step of its banter, if its test passes.
struct BanterOffer {
    int line = 0;
    std::function<bool(const Foe&)> when = nullptr;  // always, if left out
};

// Says a line once the foe's health is below the mark.
BanterOffer lineBelow(int line, double mark);

// What a boss says on its turns, step by step. `textCount` names the step, from 1; a step offers the first of its
// lines whose test passes, and the ladder climbs only once that line has been said (now or before), so that a line
// held back by a busy speech box or a missing hero comes on a later turn. A step without lines is one that this
// speaker passes in silence, as in a conversation where the other has the line. Past the last step it says nothing.
struct BanterLadder {
    const BanterList& list;
    std::vector<std::vector<BanterOffer>> steps;
    bool ownVoice = true;  // with a portrait of the speaker's skin and wounds

    void climb(Foe& foe) const;
};

// Says a line of the list in the foe's own voice, its portrait showing its skin and wounds. True once said.
bool sayInOwnVoice(Foe& foe, BanterLine& line);

// ---- Turns

// A boss that acts twice a round while it may: every other action of its own clears `turnTaken`, so the next follows
// at once. The parity is the foe's and outlives the round, so an action that is lost shifts the rhythm; while the
// boss may not, the parity rests. Call it in the turn after `startTurn`.
void actAgainEveryOther(Foe& foe, bool& onSecondAction, bool allowed);

// Pressure that builds on each of a boss's turns while it holds, and is spent when it reaches the threshold: true on
// that turn, when the count starts again, whatever the boss then manages to do with it.
bool pressureSpent(int& pressure, int threshold, bool building);

// A boss who has stood with fewer than `company` foes for `turns` of his turns calls one of these. Help only ever
// takes the slot of a foe who is gone; a boss alone in a wave of one has nobody to call. True if someone came.
bool callForHelp(Foe& boss, int& turnsAlone, int turns, const std::vector<std::string_view>& classes,
                 int company = 2);

// Refills these slots, in this order, where a foe is gone, at the boss's level. Returns how many came.
int refillSlots(Foe& boss, std::initializer_list<int> slots, const std::vector<std::string_view>& classes);

// ---- A boss's fall

// What a die clip records on its late frame: the medal, the defeat flag set to 1 (a beaten boss counts as beaten even
// if an earlier one was caught) and the boss beaten for the battle. A capture sets the flag to 2 elsewhere.
void recordFall(Medal& medal, Flag& defeated);

// For a pair that must both fall: the first to go only marks the shared flag and gets false; the second finds it set
// and gets true, and then records the fall.
bool lastOfPair(bool& oneDown);

// ---- Clips

// Wait-until-quiet frames: `label(n, "die3"), at(n + 3, waitUntilQuiet("die3"))` plays on from the label until no
// clip but this one is busy. Put the label a few frames before the test and after any script that must run only once.
inline Step waitUntilQuiet(std::string_view labelName) { return waitAt(labelName); }

}  // namespace vm::family
