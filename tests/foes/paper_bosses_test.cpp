// The four sketches of the library's paper battle.
#include <gtest/gtest.h>

#include <algorithm>

#include "foes/foe_watching.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/weather.h"

namespace vm {
namespace {

TEST(PaperBosses, DrawTheirMovesEvenlyAndFallBackOnTheirFirst) {
    const struct {
        std::string_view foe;
        std::vector<Status> statuses;
        Actions expected;
    } cases[] = {
        {"SketchGuncat", {}, {"attack1", "special1", "special2", "special3"}},
        {"SketchGuncat", {Status::BERSERK}, {"special1"}},
        {"SketchPapalotl", {}, {"attack1", "magic2"}},
        {"SketchXolotl", {Status::BERSERK}, {"magic2"}},
        {"SketchGlaurung", {}, {"attack1", "attack3", "attack4", "magic3", "special4"}},
        {"SketchGlaurung", {Status::BERSERK}, {"magic3"}},
    };
    FoeBout bout;
    for (const auto& [foe, statuses, expected] : cases) {
        bout.fight({foe});
        EXPECT_EQ(turnsOf(bout, bout.foe(), statuses), expected) << foe;
    }
}

// The pencil belongs to the paper world: its strikes come from the weather's caster, and the last of each stab is
// final on one hero.
void countPencilStabs(const std::vector<Player*>& heroes, int& stabs) {
    for (Player* hero : heroes) {
        hero->evade = 0.001;
        hero->onHit = [hero, &stabs] {
            if (Battle::finalHit && hero->lastAttacker == Weather::weatherFoe.get()) ++stabs;
        };
    }
}

TEST(PaperBosses, StabAndBraceAtEveryStepPassedBeforeTheirMove) {
    const struct {
        std::string_view foe;
        double health;
        int stabs;
        double attackBuff;
    } cases[] = {
        {"SketchGlaurung", 0.805, 0, 100},  // 81 by the boss's measure: not yet
        {"SketchGlaurung", 0.79, 1, 100},
        {"SketchGlaurung", 0.15, 4, 160},  // steps of 80, 60, 40, 20; braces at 75, 50, 25
        {"SketchPapalotl", 0.15, 2, 160},  // steps of 70 and 40; 10 is still to come
    };
    FoeBout bout;
    for (const auto& [foe, health, stabs, attackBuff] : cases) {
        bout.fight({foe});
        Foe& boss = bout.foe();
        int stabbed = 0;
        countPencilStabs(Battle::players, stabbed);
        boss.realHP = static_cast<int>(health * boss.maxHP);
        bout.passRound();
        EXPECT_EQ(stabbed, stabs) << foe << " at " << health;
        EXPECT_EQ(boss.buffs[Stats::ATTACK], attackBuff) << foe << " at " << health;
        for (Player* hero : Battle::players) hero->onHit = nullptr;
    }
}

TEST(PaperBosses, TheButterflyAndTheHoundAnswerEveryBlowWhateverTheOptions) {
    const struct {
        std::string_view foe;
        bool counterAttacks;
        bool answers;
    } cases[] = {
        {"SketchPapalotl", false, true},
        {"SketchXolotl", false, true},
        {"SketchGuncat", false, false},
        {"SketchGlaurung", false, false},
    };
    FoeBout bout;
    for (const auto& [foe, counterAttacks, answers] : cases) {
        Options::counterAttacks = counterAttacks;
        bout.fight({foe});
        bout.strike(bout.foe(), 0.01);
        EXPECT_EQ(std::ranges::count(Battle::counterStack, &bout.foe()), answers ? 1 : 0) << foe;
    }
    Options::counterAttacks = true;

    // Without the option the butterfly's answer is always its two slashes at whoever struck it.
    Options::counterAttacks = false;
    bout.fight({"SketchPapalotl"});
    bout.strike(bout.foe(), 0.01);
    bout.passRound();
    const std::vector<std::string> actions = bout.actionsOf("SketchPapalotl");
    EXPECT_NE(std::ranges::find(actions, "attack2"), actions.end());
    Options::counterAttacks = true;
}

TEST(PaperBosses, StrikeAFixedNumberOfTimes) {
    const std::tuple<std::string_view, std::string_view, int, int> cases[] = {
        {"SketchPapalotl", "attack2", 2, 1},  // two slashes, only the last final
        {"SketchGlaurung", "attack3", 2, 2},  // the wyrm comes round once more, to another hero
        {"SketchGlaurung", "attack4", 4, 4},  // three bites at successive heroes and a stamp
        {"SketchXolotl", "attack3", 1, 1},
    };
    FoeBout bout;
    for (const auto& [foe, action, blows, finalBlows] : cases) {
        for (const bool multihits : {false, true}) {
            Options::multihits = multihits;
            bout.fight({foe});
            Tally tally;
            play(bout, bout.foe(), action);
            EXPECT_EQ(tally.blows, blows) << foe << " " << action;
            EXPECT_EQ(tally.finalBlows, finalBlows) << foe << " " << action;
        }
    }
    Options::multihits = false;
}

TEST(PaperBosses, CallCompanionsOnlyWithTheAlternativeFoes) {
    FoeBout bout;
    for (const bool altFoes : {false, true}) {
        Options::altFoes = altFoes;
        bout.fight({"SketchGlaurung", "SlimeWater", "SlimeWater"});
        bout.strike(bout.foe(1), 2);
        bout.strike(bout.foe(2), 2);
        for (int round = 0; round < 3; ++round) bout.passRound();
        EXPECT_EQ(Battle::foeCount(), altFoes ? 3 : 1) << "alternative foes " << altFoes;
    }
    Options::altFoes = false;
}

}  // namespace
}  // namespace vm
