// The words that every boss is written in: marks of health, banter that waits for its line, second actions, calls for
// help and frames that wait for quiet.
#include <gtest/gtest.h>

#include "battle/battle_stage.h"
#include "clips/target_mc.h"
#include "foes/boss/boss.h"
#include "foes/foe_watching.h"
#include "shell/flags.h"
#include "text/text.h"

namespace vm::family {
namespace {

// Two clips that only these tests play: one that keeps the stage busy, and one that waits for it to be quiet.
const ClipFamily kWaitingClips{
    "Cyclops",
    {
        {"testBusy", at(60, k())},
        {"testQuiet", at(2, sound("272")), label(4, "testQuiet2"), at(7, waitUntilQuiet("testQuiet2")), at(10, k())},
    }};

// Writes the health directly instead of striking, so a test can put a foe at an exact share, or
// heal it, without a blow being dealt.
void setHealth(Foe& foe, double share) {
    foe.realHP = toInt(share * foe.maxHP);
}

TEST(BossScaling, RaisesTheSistersWhereverTheyAreBuiltAndNotTheirBrother) {
    const auto attackOf = [](std::string_view foeClass, bool inBattle) {
        const FoeRecord& record = *findFoeRecord(foeClass);
        return inBattle ? Foe::create(record, 5)->attack : Foe::sample(record)->attack;
    };
    // Each way of building is compared with its own attack from before the flags were set, so the
    // two need not give equal numbers.
    for (const bool inBattle : {false, true}) {
        const double sister = attackOf("BossCyclopsInfernal", inBattle),
                     brother = attackOf("BossCyclopsDesert", inBattle);
        Flags::GLITCH_DEFEATED.quantity = Flags::PAPER_DEFEATED.quantity = 1;
        // The two defeats add up to 2 percent; compounding 1.01 twice would give 1.0201 and miss
        // the tolerance.
        EXPECT_NEAR(attackOf("BossCyclopsInfernal", inBattle) / sister, 1.02, 1e-9) << inBattle;
        EXPECT_NEAR(attackOf("BossCyclopsDesert", inBattle) / brother, 1, 1e-9) << inBattle;
        // The flags outlive the pass: left at 1, they would already be in the next pass's starting
        // attack and its ratio would come out as 1.
        Flags::GLITCH_DEFEATED.quantity = Flags::PAPER_DEFEATED.quantity = 0;
    }
}

TEST(HpMarks, PassOneAtATimeInOrderHoweverFarTheHealthFalls) {
    const std::unique_ptr<Foe> foe = Foe::sample(*findFoeRecord("BossCyclopsDesert"));
    foe->maxHP = 1000;
    const HpMarks marks{75, 40, 10};
    int passed = 0;
    // The count of passed marks lives outside the const marks and carries over from one check to
    // the next, so the order of the checks matters.
    const auto passedAfter = [&](double share, int calls) {
        setHealth(*foe, share);
        for (int call = 0; call < calls; ++call) marks.passNext(passed, *foe);
        return passed;
    };
    EXPECT_EQ(passedAfter(1, 3), 0);
    EXPECT_EQ(passedAfter(0.745, 1), 0) << "a mark of 75 is passed below 74 percent";
    EXPECT_EQ(passedAfter(0.735, 1), 1);
    // 50 HP of 1000 is below both 40 and 10 percent, yet a single call passes only the 40; the
    // next check's five calls pass the 10 and then find nothing left.
    EXPECT_EQ(passedAfter(0.05, 1), 2) << "one mark a call";
    EXPECT_EQ(passedAfter(0.05, 5), 3);
    EXPECT_EQ(passedAfter(1, 3), 3) << "a healed boss passes nothing again";
}

TEST(Wounds, StepUpForEveryMarkOneBlowPassesAndNeverClose) {
    FoeBout bout;
    bout.fight({"BossCyclopsDesert"});
    Foe& boss = bout.foe();
    // Unlike the health marks above, one look takes in every mark passed: at half health both 90
    // and 60 are behind, so the damage goes from 1 to 3.
    const Move wounds = woundsAt({90, 60, 30});
    const auto lookAt = [&](double share) {
        setHealth(boss, share);
        wounds(boss);
        return boss.graphic->skinDamage;
    };
    EXPECT_EQ(lookAt(1), 1);
    EXPECT_EQ(lookAt(0.5), 3);
    EXPECT_EQ(lookAt(0.2), 4);
    EXPECT_EQ(lookAt(1), 4);

    // A boss whose skin is its wounds changes it everywhere a clip may look.
    const Move skins = skinStepsAt({75, 40}, 5);
    boss.skin = 5;
    setHealth(boss, 0.3);
    skins(boss);
    // 30 percent is below both marks, so skin 5 becomes 7, and the foe, its graphic and its
    // current clip must all agree.
    EXPECT_EQ((std::vector{boss.skin, boss.graphic->skin, boss.clip()->skin}), (std::vector{7, 7, 7}));
    setHealth(boss, 1);
    skins(boss);
    EXPECT_EQ(boss.skin, 7);
}

TEST(BanterLadders, WaitForEachLineAndPassSilentSteps) {
    FoeBout bout;
    bout.fight({"BossCyclopsDesert"});
    Foe& boss = bout.foe();
    const BanterLadder ladder{Text::cyclops, {{}, {lineBelow(4, 50)}, {{5}}}};
    const auto climb = [&](double share) {
        setHealth(boss, share);
        stage().run([&] { ladder.climb(boss); });
        bout.settle();
        return boss.textCount;
    };
    boss.textCount = 1;
    // The spoken marks sit on the shared lines, not on the boss, so they are cleared before the
    // climb is judged by them.
    Text::cyclops[4].spoken = Text::cyclops[5].spoken = false;
    EXPECT_EQ(climb(1), 2) << "a silent step";
    EXPECT_FALSE(Text::cyclops[4].spoken);
    EXPECT_EQ(climb(1), 2) << "the line waits for its mark";
    EXPECT_EQ(climb(0.4), 3);
    EXPECT_TRUE(Text::cyclops[4].spoken);
    EXPECT_EQ(climb(0.4), 4);
    EXPECT_EQ(climb(0.4), 4) << "nothing past the last step";
}

TEST(SecondActions, AlternateWhileAllowedAndKeepTheirParityAcrossRounds) {
    const std::unique_ptr<Foe> foe = Foe::sample(*findFoeRecord("BossCyclopsGlacial"));
    bool onSecondAction = false;
    // Each action in turn: whether a second action is allowed, and whether this one then earns another at once.
    const std::pair<bool, bool> actions[] = {{false, false}, {true, true},   {true, false}, {true, true},
                                             {false, false}, {false, false}, {true, true},  {true, false}};
    // One flag is carried through all eight actions. The fourth earns another action but the fifth
    // is not allowed one, and the seventh still earns one afresh, so an extra action left unused
    // does not upset the later alternation.
    for (const auto& [allowed, actsAgain] : actions) {
        // Set before each call, because a cleared turnTaken is how the helper grants another
        // action.
        foe->turnTaken = true;
        actAgainEveryOther(*foe, onSecondAction, allowed);
        EXPECT_EQ(!foe->turnTaken, actsAgain);
    }
}

// With a threshold of 3, the turn that does not build leaves the count at 1 instead of clearing
// it, so turns 0, 2 and 3 make three and spend it. The count then starts from nothing, and turns 4
// to 6 spend it again.
TEST(Pressure, IsSpentOnTheThresholdAndBuildsOnlyWhileItHolds) {
    int pressure = 0;
    const bool builds[] = {true, false, true, true, true, true, true};
    const bool spent[] = {false, false, false, true, false, false, true};
    for (std::size_t turn = 0; turn < std::size(builds); ++turn) {
        EXPECT_EQ(pressureSpent(pressure, 3, builds[turn]), spent[turn]) << "turn " << turn;
    }
}

TEST(CallsForHelp, FillOnlyTheSlotsOfFoesWhoAreGone) {
    FoeBout bout;
    bout.fight({"BossCyclopsDesert"});
    for (int round = 0; round < 7; ++round) bout.passRound();
    EXPECT_EQ(Battle::foes.size(), 1u) << "a boss alone in a wave of one has nobody to call";

    bout.fight({"IdolStone", "BossCyclopsDesert", "IdolStone"});
    bout.strike(bout.foe(0), 2);
    bout.strike(bout.foe(2), 2);
    bout.settle();
    Foe& boss = bout.foe(1);
    int came = 0;
    // Slot 0 is empty and gets the slime, slot 1 still holds the boss and is left alone, and slot
    // 2 is empty but not in the list, so it stays gone and the count is 1.
    stage().run([&] { came = refillSlots(boss, {0, 1}, {"SlimeSand"}); });
    bout.settle();
    EXPECT_EQ(came, 1);
    EXPECT_EQ(bout.foe(0).className(), "SlimeSand");
    EXPECT_EQ(&bout.foe(1), &boss);
    EXPECT_TRUE(bout.foe(2).gone);
}

TEST(WaitUntilQuiet, HoldsTheClipWhileAnotherIsBusyAndThenEndsIt) {
    FoeBout bout;
    bout.fight({"BossCyclopsGlacial", "BossCyclopsInfernal"});
    const auto quietClip = [&] { return bout.foe(0).clip(); };

    bout.start(bout.foe(0), "testQuiet");
    bout.step(12);
    EXPECT_FALSE(quietClip()->busy) << "nothing else was busy";

    // The busy clip starts first, so it is already running when the quiet one reaches its wait at
    // frame 7 and is sent back to the label at frame 4.
    bout.start(bout.foe(1), "testBusy");
    bout.start(bout.foe(0), "testQuiet");
    bout.step(40);
    EXPECT_TRUE(quietClip()->busy);
    EXPECT_LE(quietClip()->currentFrame(), 7);
    // 70 steps in all outlast the 60 frames of the busy clip, with enough left for the waiting one
    // to go on from its loop to its end at frame 10.
    bout.step(30);
    EXPECT_FALSE(quietClip()->busy);
    bout.settle();
}

}  // namespace
}  // namespace vm::family
