// The beholder and its watchers: the four bites that make one blow, and what statuses leave of their turns.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"
#include "shell/options.h"

namespace vm {
namespace {

// The count stays at four with the option off and on, unlike moves whose power is split further by
// it, and the one final blow shows that the bites belong to a single attack.
TEST(Beholder, BitesFourTimesWhateverTheOptionAndOnlyTheLastIsFinal) {
    FoeBout bout;
    for (const bool multihits : {false, true}) {
        Options::multihits = multihits;
        bout.fight({"ClassicBeholder"});
        Tally tally;
        play(bout, bout.foe(), "attack3");
        EXPECT_EQ(tally.blows, 4) << multihits;
        EXPECT_EQ(tally.finalBlows, 1) << multihits;
    }
    // The option is shared by all tests, so it is switched off again after the pass that turned it
    // on.
    Options::multihits = false;
}

// For the beholder, syphon takes special1 away and berserk leaves nothing else. Under both, that
// one move is barred too and it falls back on attack3, as the eyeball does on attack1. The sets
// are compared whole, so a move too many also fails.
TEST(Beholder, StatusesNarrowTheTurnsOfTheBeholderAndItsWatchers) {
    FoeBout bout;
    struct Case {
        std::string_view foeClass;
        std::vector<Status> statuses;
        Actions expected;
    };
    const std::vector<Case> cases = {
        {"ClassicBeholder", {}, {"attack1", "attack2", "attack3", "special1"}},
        {"ClassicBeholder", {Status::SYPHON}, {"attack1", "attack2", "attack3"}},
        {"ClassicBeholder", {Status::BERSERK}, {"special1"}},
        {"ClassicBeholder", {Status::BERSERK, Status::SYPHON}, {"attack3"}},
        {"ClassicEyeball", {Status::BERSERK}, {"special1"}},
        {"ClassicEyeball", {Status::BERSERK, Status::SYPHON}, {"attack1"}},
        {"ClassicTree", {}, {"attack1", "special1", "special2"}},
        {"ClassicTree", {Status::SYPHON}, {"attack1"}},
    };
    for (const Case& c : cases) {
        bout.fight({c.foeClass});
        EXPECT_EQ(turnsOf(bout, bout.foe(), c.statuses), c.expected) << c.foeClass << " " << c.statuses.size();
    }
}

}  // namespace
}  // namespace vm
