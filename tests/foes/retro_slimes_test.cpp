// The slime king and his court: what berserk and syphon leave of his turns, and the slimes he calls back.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"

namespace vm {
namespace {

TEST(SlimeKing, BerserkAndSyphonNarrowHisTurns) {
    FoeBout bout;
    bout.fight({"ClassicSlimeKing"});
    Foe& king = bout.foe();
    EXPECT_EQ(turnsOf(bout, king), (Actions{"attack1", "attack2", "attack3", "special1", "special2"}));
    EXPECT_EQ(turnsOf(bout, king, {Status::SYPHON}), (Actions{"attack1", "attack2", "special1", "special2"}));
    EXPECT_EQ(turnsOf(bout, king, {Status::BERSERK}), (Actions{"attack3", "special1"}));
    EXPECT_EQ(turnsOf(bout, king, {Status::BERSERK, Status::SYPHON}), (Actions{"attack2", "special1"}));
}

// Alone he calls nobody; between two fallen slimes he refills both places.
TEST(SlimeKing, CallsSlimesOnlyIntoTheSlotsOfFallenOnes) {
    FoeBout bout;
    bout.fight({"ClassicSlimeKing"});
    play(bout, bout.foe(), "attack2");
    EXPECT_EQ(Battle::foes.size(), 1u);

    for (const std::string_view move : {"attack2", "special2"}) {
        bout.fight({"ClassicSlime", "ClassicSlimeKing", "ClassicSlime"});
        Foe& king = bout.foe(1);
        for (const int slot : {0, 2}) bout.strike(bout.foe(slot), 2);
        bout.settle();
        ASSERT_TRUE(bout.foe(0).dead && bout.foe(2).dead) << move;
        play(bout, king, move);
        for (const int slot : {0, 2}) {
            EXPECT_FALSE(bout.foe(slot).dead) << move << " slot " << slot;
            EXPECT_EQ(bout.foe(slot).record.name, "ClassicSlime") << move;
        }
    }
}

TEST(SlimeKing, RoyalJellyHealsHimBySixteenPartsInAHundred) {
    FoeBout bout;
    bout.fight({"ClassicSlimeKing"});
    Foe& king = bout.foe();
    king.realHP = king.maxHP / 2;
    play(bout, king, "special2");
    EXPECT_GT(king.realHP, king.maxHP / 2 + king.maxHP / 10);
}

}  // namespace
}  // namespace vm
