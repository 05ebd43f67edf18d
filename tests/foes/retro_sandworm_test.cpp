// The sandworm, its tail and the wasps: a wasp that gives up leaves, and the head raises its tail when left alone.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"

namespace vm {
namespace {

void takeTurn(FoeBout& bout, Foe& foe) {
    stage().run([&] { foe.takeTurn(); });
    bout.settle();
}

// A wasp that a skill has talked into surrender leaves at its next turn, once, like any foe: its flight clip must not
// hand back to the battle as if nothing had happened.
TEST(DesertWasps, AWaspGivenSurrenderLeavesAtItsNextTurn) {
    FoeBout bout;
    for (const std::string_view wasp : {"ClassicWaspRed", "ClassicWaspBlack"}) {
        bout.fight({wasp, "ClassicWaspRed"});
        Foe& giver = bout.foe(0);
        giver.gain(Status::SURRENDER, 99);
        takeTurn(bout, giver);
        EXPECT_TRUE(giver.gone) << wasp;
        EXPECT_FALSE(bout.foe(1).gone) << wasp;
    }
}

TEST(Sandworm, ThreeLoneTurnsRaiseTheTailAgainAndNoWaspWithoutItsSlot) {
    FoeBout bout;
    bout.fight({"ClassicSandworm", "ClassicSandwormTail"});
    Foe& head = bout.foe(0);
    bout.strike(bout.foe(1), 2);
    bout.settle();
    ASSERT_TRUE(bout.foe(1).dead);
    for (int turn = 0; turn < 2; ++turn) takeTurn(bout, head);
    EXPECT_TRUE(bout.foe(1).dead) << "two lone turns are not yet enough";
    takeTurn(bout, head);
    EXPECT_FALSE(bout.foe(1).dead);
    EXPECT_EQ(bout.foe(1).record.name, "ClassicSandwormTail");
    EXPECT_EQ(Battle::foes.size(), 2u);
}

// Unhurt the head does not answer; wounded it breathes poison, and near its end it blasts spores.
TEST(Sandworm, TheHeadsCounterFollowsItsWounds) {
    FoeBout bout;
    bout.fight({"ClassicSandworm"});
    Foe& head = bout.foe();
    for (const auto& [share, expected] : std::vector<std::pair<double, std::string>>{
             {1, "stand"}, {0.795, "stand"}, {0.5, "special3"}, {0.15, "special4"}}) {
        head.realHP = toInt(share * head.maxHP);
        stage().run([&] {
            head.animate("stand");
            head.counter2();
        });
        EXPECT_EQ(head.graphic->lastAnim, expected) << share;
        bout.settle();
    }
}

}  // namespace
}  // namespace vm
