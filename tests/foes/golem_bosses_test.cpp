// The two great golems: their bands of moves, the crack that brings the limit break on the hard difficulties (also
// from a hit shown as a flash), their volleys and their falls.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"
#include "formations/formation.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm {
namespace {

const Wave kRiver{
    {"BitWater", 0, 670, 220}, {"BossGolemWater", 0, 830, 310}, {"BitHoly", 0, 850, 350}, {"BitIce", 0, 760, 400}};
const Wave kMountain{
    {"BitFire", 0, 670, 220}, {"BossGolemFire", 0, 830, 310}, {"BitThunder", 0, 850, 350}, {"BitPoison", 0, 760, 400}};

TEST(GolemBosses, PickFromTheBandOfTheirHealth) {
    const struct {
        const Wave& wave;
        double health;
        Actions expected;
    } cases[] = {
        {kRiver, 1, {"special9", "special7", "magic2"}},
        {kRiver, 0.6, {"special7", "magic2", "special8", "special10", "special6"}},
        {kRiver, 0.3, {"magic2", "special8", "special10", "special6", "attack1"}},
        {kMountain, 1, {"special2", "special3", "attack1"}},
        {kMountain, 0.3, {"magic1", "special1", "special4"}},
    };
    for (const auto& [wave, health, expected] : cases) {
        FoeBout bout;
        bout.fight(wave);
        Foe& golem = bout.foe(1);
        EXPECT_EQ(turnsOf(bout, golem, {}, health), expected) << wave.at(1).foe << " at " << health;
    }
}

TEST(GolemBosses, BraceWhenNearlySpentAndActAgainOnHard) {
    for (const Wave* wave : {&kRiver, &kMountain}) {
        FoeBout bout;
        bout.fight(*wave);
        Foe& golem = bout.foe(1);
        golem.isHard = true;
        golem.realHP = toInt(0.15 * golem.maxHP);
        stage().run([&] { golem.takeTurn(); });
        const std::string stance = wave == &kRiver ? "defend2" : "defend1";
        EXPECT_EQ(golem.graphic->lastAnim, stance) << wave->at(1).foe;
        bout.settle();
        EXPECT_GE(golem.buffs[Stats::MAGIC_DEFENCE], 150) << wave->at(1).foe;
        EXPECT_FALSE(golem.turnTaken) << wave->at(1).foe << " braced on hard and acts again";
    }
}

// One blow that passes both marks cracks the golem twice; on hard its next turn lets its element loose, and after that
// the band rolls as before.
TEST(GolemBosses, BreakTheirLimitOnceOnHardAfterTheLastCrack) {
    const struct {
        const Wave& wave;
        int lastSkin;
        const char* limit;
    } cases[] = {
        {kRiver, 6, "special6"},
        {kMountain, 3, "special1"},
    };
    for (const auto& [wave, lastSkin, limit] : cases) {
        for (const bool hard : {false, true}) {
            FoeBout bout;
            bout.fight(wave);
            Foe& golem = bout.foe(1);
            golem.isHard = hard;
            bout.strike(golem, 0.62);
            EXPECT_EQ(golem.skin, lastSkin) << wave.at(1).foe;
            for (int turn = 0; turn < 2; ++turn) {
                golem.dispelAll();
                golem.realHP = toInt(0.38 * golem.maxHP);
                stage().run([&] {
                    golem.animate("stand");
                    golem.takeTurn();
                });
                if (hard && turn == 0) {
                    EXPECT_EQ(golem.graphic->lastAnim, limit) << wave.at(1).foe;
                }
                bout.settle();
            }
            // Spent or never due, the limit no longer steers the roll.
            EXPECT_GT(turnsOf(bout, golem, {}, 0.38).size(), 1u) << wave.at(1).foe << (hard ? " on hard" : "");
        }
    }
}

// With an idle option off a hit shows as a flash, without the hit clip that takes the damage steps; the golem
// still cracks, and so its limit can still come.
TEST(GolemBosses, CrackFromAFlashedHitToo) {
    const struct {
        const Wave& wave;
        int lastSkin;
    } cases[] = {{kRiver, 6}, {kMountain, 3}};
    for (const auto& [wave, lastSkin] : cases) {
        for (bool* idle : {&Options::idlePlayers, &Options::idleFoes}) {
            FoeBout bout;
            bout.fight(wave);
            *idle = false;
            Foe& golem = bout.foe(1);
            bout.strike(golem, 0.62);
            *idle = true;
            EXPECT_EQ(golem.skin, lastSkin) << wave.at(1).foe;
        }
    }
}

TEST(GolemBosses, VolleysLandTheirHitsWithOnlyTheLastFinal) {
    // Three heroes stand in the row: a move on all of them lands once on each.
    const struct {
        const Wave& wave;
        const char* action;
        bool multihits;
        int blows, finalBlows;
    } cases[] = {
        {kRiver, "special9", false, 3, 1},   {kRiver, "special7", false, 6, 3},
        {kRiver, "special8", false, 6, 1},   {kMountain, "special2", false, 2, 1},
        {kMountain, "special2", true, 4, 1}, {kMountain, "special3", false, 4, 1},
        {kMountain, "special3", true, 6, 1}, {kMountain, "special4", false, 6, 6},
    };
    for (const auto& [wave, action, multihits, blows, finalBlows] : cases) {
        FoeBout bout;
        bout.fight(wave);
        Options::multihits = multihits;
        Foe& golem = bout.foe(1);
        Tally tally;
        stage().run([&] { golem.startTurn(); });
        play(bout, golem, action);
        EXPECT_EQ(tally.blows, blows) << action << (multihits ? " with multi-hits" : "");
        EXPECT_EQ(tally.finalBlows, finalBlows) << action << (multihits ? " with multi-hits" : "");
        Options::multihits = false;
    }
}

TEST(GolemBosses, RecordOnlyTheirOwnFall) {
    const struct {
        const Wave& wave;
        Flag& defeated;
        Flag& other;
    } cases[] = {
        {kRiver, Flags::GOLEM_DEFEATED, Flags::SUPER_GOLEM_DEFEATED},
        {kMountain, Flags::SUPER_GOLEM_DEFEATED, Flags::GOLEM_DEFEATED},
    };
    for (const auto& [wave, defeated, other] : cases) {
        defeated.quantity = 0;
        other.quantity = 0;
        FoeBout bout;
        bout.fight(wave);
        Foe& golem = bout.foe(1);
        bout.strike(golem, 2);
        bout.settle();
        EXPECT_TRUE(golem.dead) << wave.at(1).foe;
        EXPECT_EQ(defeated.quantity, 1) << wave.at(1).foe;
        EXPECT_EQ(other.quantity, 0) << wave.at(1).foe;
    }
}

}  // namespace
}  // namespace vm
