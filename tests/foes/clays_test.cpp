// The clay folk: what their health and statuses leave of their turns, how often the pounding falls, and the light
// clay's potions.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"
#include "shell/options.h"
#include "skills/skills.h"

namespace vm {
namespace {

// The rows pin the precedence: below a quarter of its health a clay is left with one move, Syphon
// replaces that choice, and Berserk beats Syphon. The blue clay at 0.1 would have only attack4,
// but syphoned it has attack1 and attack4 again.
TEST(ClayFolk, LowHealthSyphonAndBerserkOverrideTheRollInThatOrder) {
    FoeBout bout;
    struct Case {
        std::string_view foeClass;
        std::vector<Status> statuses;
        double health;
        Actions expected;
    };
    const std::vector<Case> cases = {
        {"ClassicClayRed", {}, 0.23, {"magic1"}},
        {"ClassicClayDark", {}, 0.23, {"magic1"}},
        {"ClassicClayBlue", {}, 0.23, {"attack4"}},
        {"ClassicClayLight", {}, 0.23, {"magic2"}},
        {"ClassicClayRed", {}, 0.245, {"attack1", "attack3", "magic1"}},  // 25 is not below 25
        {"ClassicClayBlue", {Status::SYPHON}, 0.1, {"attack1", "attack4"}},
        {"ClassicClayDark", {Status::SYPHON}, 1, {"attack1", "attack3"}},
        {"ClassicClayLight", {Status::SYPHON}, 1, {"attack1"}},
        {"ClassicClayRed", {Status::SYPHON, Status::BERSERK}, 0.1, {"attack1"}},
    };
    for (const Case& c : cases) {
        // A new fight for each row, so that no row depends on the foe the last one left behind.
        bout.fight({c.foeClass});
        EXPECT_EQ(turnsOf(bout, bout.foe(), c.statuses, c.health), c.expected) << c.foeClass << " at " << c.health;
    }
}

// Every blow of a clay is a whole one, and the hard difficulties add a round of two.
TEST(ClayFolk, PoundThreeTimesOrFiveWhenHardEachBlowFinal) {
    FoeBout bout;
    for (const bool hard : {false, true}) {
        Options::difficulty = hard ? Options::HARD : Options::NORMAL;
        for (const std::string_view foeClass : {"ClassicClayRed", "ClassicClayDark"}) {
            bout.fight({foeClass});
            // Made anew for each foe, so the counts of one pounding don't run into the next.
            Tally tally;
            play(bout, bout.foe(), "attack3");
            EXPECT_EQ(tally.blows, hard ? 5 : 3) << foeClass << " hard " << hard;
            EXPECT_EQ(tally.finalBlows, tally.blows) << foeClass;
        }
    }
    // The difficulty is global and outlives the test; left on hard, it would change the blow
    // counts of tests that run later.
    Options::difficulty = Options::NORMAL;
}

TEST(ClayFolk, TheLightClayAnswersABlowWithAPotionForItselfUnlessSyphoned) {
    FoeBout bout;
    bout.fight({"ClassicClayRed", "ClassicClayLight"});
    Foe& light = bout.foe(1);
    // Half health leaves room for a potion to show, and gives the syphoned case an exact value to
    // stay at.
    light.realHP = light.maxHP / 2;
    light.status[Status::SYPHON] = 2;
    stage().run([&] { light.counter2(); });
    bout.settle();
    EXPECT_EQ(light.realHP, light.maxHP / 2) << "a syphoned light clay does nothing";

    // Only the status is lifted; health is still at half, so what follows is measured from the
    // same start.
    light.status[Status::SYPHON] = 0;
    stage().run([&] {
        Battle::action.caster = &light;
        light.counter2();
    });
    bout.settle();
    EXPECT_GT(light.realHP, light.maxHP / 2);
    // 100 is the unaltered level of a stat, so 170 is a rise of 70.
    EXPECT_EQ(light.buffs[Stats::ACCURACY], 170);
    EXPECT_EQ(light.buffs[Stats::EVADE], 170);
}

TEST(ClayFolk, TheMegalixirGivesRegenToEveryStandingFoeAndNoneToTheFallen) {
    FoeBout bout;
    bout.fight({"ClassicClayRed", "ClassicClayLight", "ClassicClayBlue"});
    Foe& fallen = bout.foe(2);
    // Health and the dead flag are set by hand, without a killing blow, and the fallen foe is
    // still watched through this reference after the potion.
    fallen.realHP = 0;
    fallen.dead = true;
    // A third of its health, so that the healing can be seen apart from the Regen.
    bout.foe(0).realHP = bout.foe(0).maxHP / 3;
    stage().run([&] { bout.foe(1).perform("megalixir"); });
    bout.settle();
    EXPECT_GT(bout.foe(0).realHP, bout.foe(0).maxHP / 3);
    EXPECT_GT(bout.foe(0).status[Status::REGEN], 0);
    EXPECT_GT(bout.foe(1).status[Status::REGEN], 0) << "the light clay itself, at full health";
    EXPECT_EQ(fallen.status[Status::REGEN], 0);
}

}  // namespace
}  // namespace vm
