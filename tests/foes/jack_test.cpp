// Jack and his slingers: when his squad comes, where his two single calls may place a newcomer, and the gun slinger's
// volleys spreading over the row.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"
#include "shell/options.h"

namespace vm {
namespace {

// The squad call comes on his sixth turn and every fifth after, at any health.
TEST(Jack, CallsHisSquadOnTheSixthTurnAndEveryFifthAfter) {
    FoeBout bout;
    for (const double health : {1.0, 0.3}) {
        bout.fight({"ClassicJack"});
        Foe& fresh = bout.foe();
        std::vector<std::string> moves;
        for (int turn = 1; turn <= 16; ++turn) {
            fresh.realHP = toInt(health * fresh.maxHP);
            stage().run([&] {
                fresh.animate("stand");
                fresh.takeTurn();
            });
            moves.push_back(fresh.graphic->lastAnim);
        }
        for (int turn = 1; turn <= 16; ++turn) {
            const bool squad = turn == 6 || turn == 11 || turn == 16;
            EXPECT_EQ(moves[turn - 1] == "special3", squad) << "turn " << turn << " at " << health;
            if (health < 0.4 && !squad) {
                EXPECT_NE(moves[turn - 1], "attack2") << "turn " << turn;
            }
        }
    }
}

// His rolling blow and his bombs refill only the front slot, and the bombs bring one gunman however many times they
// hit; the squad call fills the other gaps.
TEST(Jack, SingleCallsFillOnlyTheFrontSlot) {
    Options::multihits = true;
    FoeBout bout;
    bout.fight({"ClassicSlingerSword", "ClassicJack", "ClassicSlingerGun"});
    Foe& jack = bout.foe(1);
    bout.strike(bout.foe(2), 2);
    play(bout, jack, "attack3");
    EXPECT_TRUE(bout.foe(2).gone) << "the front slot was taken, so nobody comes";

    bout.strike(bout.foe(0), 2);
    play(bout, jack, "special1");
    EXPECT_FALSE(bout.foe(0).gone);
    EXPECT_EQ(bout.foe(0).className(), "ClassicSlingerGun");
    EXPECT_TRUE(bout.foe(2).gone) << "six bomb blasts, one newcomer";

    play(bout, jack, "special3");
    EXPECT_FALSE(bout.foe(2).gone);
    EXPECT_TRUE(bout.foe(2).className().starts_with("ClassicSlinger"));
    Options::multihits = false;
}

TEST(Jack, TheOtherCatalogueBringsClayFolk) {
    FoeBout bout;
    bout.fight({"ClassicSlingerSword", "ClassicJack"});
    Options::altFoes = true;
    bout.strike(bout.foe(0), 2);
    play(bout, bout.foe(1), "attack3");
    const std::string_view newcomer = bout.foe(0).className();
    EXPECT_TRUE(newcomer == "ClassicClayRed" || newcomer == "ClassicClayLight") << newcomer;
    Options::altFoes = false;
}

// Each mark of twenty that his health passes readies one counter, not every blow below it.
TEST(Jack, AnswersOnceForEachMarkOfTwentyPassed) {
    FoeBout bout;
    bout.fight({"ClassicJack"});
    Options::counterAttacks = true;
    Foe& jack = bout.foe();
    for (int blow = 0; blow < 10; ++blow) {
        bout.strike(jack, 0.09);
        jack.turnTaken = true;  // only his answers, none of his turns
        bout.passRound();
    }
    const std::vector<std::string> actions = bout.actionsOf("ClassicJack");
    const auto answers = std::ranges::count_if(
        actions, [](const std::string& action) { return action == "special1" || action == "special2"; });
    // 90 % of his health is gone: the marks 80, 60, 40 and 20 were passed, one answer each.
    EXPECT_EQ(answers, 4);
    Options::counterAttacks = false;
}

// Every shot of a volley is a whole blow, and the shots without the multi-hit option come three.
TEST(GunSlinger, VolleysStrikeThreeTimesOrSixEachFinal) {
    FoeBout bout;
    for (const bool multihits : {false, true}) {
        Options::multihits = multihits;
        bout.fight({"ClassicSlingerGun"});
        Tally tally;
        play(bout, bout.foe(), "attack5");
        EXPECT_EQ(tally.blows, multihits ? 6 : 3);
        EXPECT_EQ(tally.finalBlows, tally.blows);
    }
    Options::multihits = false;
}

TEST(GunSlinger, WhenSyphonedOnlyDodges) {
    FoeBout bout;
    bout.fight({"ClassicSlingerGun"});
    EXPECT_EQ(turnsOf(bout, bout.foe(), {Status::SYPHON}), Actions{"evade"});
    EXPECT_EQ(turnsOf(bout, bout.foe(), {Status::BERSERK}), Actions{"attack5"});
}

}  // namespace
}  // namespace vm
