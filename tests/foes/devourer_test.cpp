// The Devourer and its parts: the rhythm in which it regrows them, the mending when two are held down, its charges and
// the deletion of the world, how many blows its great moves land, an arm losing its head, and the fall that ends the
// story.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"

namespace vm {
namespace {

const Wave kLastBattle{{"BossDevourerTentacle", 1, 750, 165},
                       {"BossDevourerEyeball", 1, 660, 280},
                       {"BossDevourer", 1, 770, 410},
                       {"BossDevourerEyeball", 1, 850, 415},
                       {"BossDevourerClub", 1, 880, 455}};

constexpr int kBoss = 2;

// Its next turn, played out; the action it began with.
std::string turnOf(FoeBout& bout, Foe& boss, double health = 1) {
    if (health < 1) boss.realHP = toInt(health * boss.maxHP);
    stage().run([&] {
        boss.animate("stand");
        boss.takeTurn();
    });
    const std::string action = boss.graphic->lastAnim;
    bout.settle();
    return action;
}

void cutDownParts(FoeBout& bout) {
    for (const int slot : {0, 1, 3, 4}) {
        if (!bout.foe(slot).dead) bout.strike(bout.foe(slot), 2);
    }
    bout.settle();
}

bool standing(FoeBout& bout, int slot) {
    return !bout.foe(slot).dead;
}

// Alone, it regrows a part on its second turn when whole and on its first when worst hurt; slot 4 comes first.
TEST(Devourer, RegrowsItsPartsTheFasterTheMoreItIsHurt) {
    for (const auto& [health, turnsToFirstPart] : {std::pair{0.9, 2}, {0.25, 1}}) {
        FoeBout bout;
        bout.fight(kLastBattle);
        Foe& boss = bout.foe(kBoss);
        cutDownParts(bout);
        Flags::deleting = 1;  // keeps it from the deletion, which would regrow every part at once
        bout.strike(boss, 1 - health);
        for (int turn = 1; turn <= turnsToFirstPart; ++turn) {
            EXPECT_FALSE(standing(bout, 4)) << health << " turn " << turn;
            turnOf(bout, boss);
        }
        EXPECT_TRUE(standing(bout, 4)) << health;
        EXPECT_FALSE(standing(bout, 1) || standing(bout, 0) || standing(bout, 3)) << health;
        Flags::deleting = 0;
    }
}

TEST(Devourer, MendsEveryAllyAfterTwoTurnsWithTwoHeldDownAndActsAgain) {
    FoeBout bout;
    bout.fight(kLastBattle);
    Foe& boss = bout.foe(kBoss);
    const auto holdDown = [&] { bout.foe(1).status[Status::STUN] = bout.foe(3).status[Status::FREEZE] = 2; };
    holdDown();
    EXPECT_NE(turnOf(bout, boss), "magic1");
    holdDown();
    bout.foe(3).realHP = bout.foe(3).maxHP / 2;
    EXPECT_EQ(turnOf(bout, boss), "magic1");
    EXPECT_FALSE(boss.turnTaken) << "it moves again at once";
    EXPECT_FALSE(bout.foe(1).has(Status::STUN));
    EXPECT_FALSE(bout.foe(3).has(Status::FREEZE)) << "the mending thaws";
    EXPECT_GT(bout.foe(3).realHP, bout.foe(3).maxHP / 2);
}

// Below three quarters it charges and releases on its next turn; below 30 percent it deletes the world, and from then
// on nobody leaves.
TEST(Devourer, ChargesThenReleasesThenDeletesTheWorld) {
    FoeBout bout;
    bout.fight(kLastBattle);
    Foe& boss = bout.foe(kBoss);
    EXPECT_EQ(turnOf(bout, boss, 0.7), "special4");
    EXPECT_TRUE(boss.has(Status::CHARGE));
    EXPECT_EQ(turnOf(bout, boss, 0.7), "special3");
    EXPECT_FALSE(boss.has(Status::CHARGE));
    EXPECT_NE(turnOf(bout, boss, 0.7), "special4") << "one charge for each mark";

    EXPECT_EQ(turnOf(bout, boss, 0.25), "magic1");
    EXPECT_EQ(Flags::deleting, 1);
    EXPECT_FALSE(Game::fleeable);
    turnOf(bout, boss, 0.25);
    EXPECT_EQ(Flags::deleting, 2) << "every turn deletes a little more";
    Flags::deleting = 0;
    Game::fleeable = true;
}

TEST(Devourer, GreatMovesLandTheirBlowsWithOnlyTheLastFinal) {
    // Three heroes stand in the row: each blow lands on all three.
    const struct {
        const char* action;
        bool multihits;
        int blows, finalBlows;
    } cases[] = {
        {"attack1", false, 3, 3},  {"attack1", true, 9, 3},   {"special1", false, 3, 3},
        {"special1", true, 18, 3}, {"special2", false, 6, 3}, {"special2", true, 15, 3},
    };
    for (const auto& [action, multihits, blows, finalBlows] : cases) {
        FoeBout bout;
        bout.fight(kLastBattle);
        Options::multihits = multihits;
        Foe& boss = bout.foe(kBoss);
        Tally tally;
        play(bout, boss, action);
        EXPECT_EQ(tally.blows, blows) << action << (multihits ? " with multi-hits" : "");
        EXPECT_EQ(tally.finalBlows, finalBlows) << action << (multihits ? " with multi-hits" : "");
        Options::multihits = false;
    }
}

// A heavy blow takes an arm's head off once it is low; headless, it only sprays acid, and no blow is heavy again.
TEST(Devourer, AnArmLosesItsHeadToAHeavyBlowWhenLow) {
    for (const int slot : {0, 4}) {
        FoeBout bout;
        bout.fight(kLastBattle);
        Foe& arm = bout.foe(slot);
        arm.realHP = toInt(0.6 * arm.maxHP);
        bout.strike(arm, 0.2);
        EXPECT_EQ(bout.actionsOf(arm.className()).back(), "hit2");
        EXPECT_NE(arm.skin, 3);
        bout.strike(arm, 0.2);
        EXPECT_EQ(bout.actionsOf(arm.className()).back(), "hit3");
        EXPECT_EQ(arm.skin, 3);
        EXPECT_EQ(turnsOf(bout, arm, {}, 0.5), Actions{"special1"});
    }
}

TEST(Devourer, ItsFallTakesItsPartsAndEndsTheStory) {
    Flags::FINAL_BOSS_DEFEATED.quantity = 0;
    FoeBout bout;
    bout.fight(kLastBattle);
    bout.strike(bout.foe(kBoss), 2);
    bout.settle();
    EXPECT_TRUE(bout.over());
    EXPECT_EQ(Flags::FINAL_BOSS_DEFEATED.quantity, 1);
    Flags::FINAL_BOSS_DEFEATED.quantity = 0;
}

}  // namespace
}  // namespace vm
