// The old games' foes strike whole blows: with or without the multi-hit option each hit is final, except the summon
// side of the eaters' breaths, which these foe-side counts do not reach.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"
#include "shell/options.h"

namespace vm {
namespace {

TEST(RetroBlows, HitCountsWithAndWithoutMultihitsAndEveryHitFinal) {
    FoeBout bout;
    struct Case {
        std::string_view foeClass, action;
        int usually, withMultihits;
        bool atTheRow = false;  // each hit then lands on every hero
    };
    const std::vector<Case> cases = {
        {"ClassicSandwormTail", "attack3", 4, 7},
        {"ClassicSandwormTail", "attack1", 2, 2},
        {"ClassicWaspBlack", "attack2", 3, 3},
        {"ClassicEaterIce", "attack2", 1, 2, true},
        {"ClassicEaterFire", "special3", 1, 4, true},
        {"ClassicEaterIce", "special1", 1, 7, true},
        {"ClassicSlime", "attack1", 1, 1},
    };
    for (const Case& c : cases) {
        for (const bool multihits : {false, true}) {
            Options::multihits = multihits;
            bout.fight({c.foeClass});
            Tally tally;
            play(bout, bout.foe(), c.action);
            const int heroes = c.atTheRow ? static_cast<int>(Battle::players.size()) : 1;
            EXPECT_EQ(tally.blows, (multihits ? c.withMultihits : c.usually) * heroes) << c.foeClass << " " << c.action;
            EXPECT_EQ(tally.finalBlows, tally.blows) << c.foeClass << " " << c.action;
        }
    }
    Options::multihits = false;
}

}  // namespace
}  // namespace vm
