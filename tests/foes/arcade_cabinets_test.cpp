// Six of the arcade's cabinet bosses: the eye that rages when left alone, the mouth that acts twice and answers each
// mark of its health, the pumpkin whose temper comes and goes with blows and heals, the firebird that rises again, the
// mermaid's round of two actions and stacking preens, and the totem that loses a head to each big blow.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "foes/foe_watching.h"
#include "shell/options.h"

namespace vm {
namespace {

constexpr int kAngryPumpkus = 11, kTotom = 14, kTotomCracked = 15, kTotomBroken = 16;

void takeTurn(FoeBout& bout, Foe& foe) {
    stage().run([&] {
        foe.animate("stand");
        foe.takeTurn();
    });
    bout.settle();
}

std::string joined(const std::vector<std::string>& actions) {
    return std::accumulate(actions.begin(), actions.end(), std::string(),
                           [](std::string all, const std::string& one) { return all + one + " "; });
}

// The actions of a class after its entrance.
std::vector<std::string> movesOf(FoeBout& bout, std::string_view foeClass) {
    std::vector<std::string> actions = bout.actionsOf(foeClass);
    std::erase(actions, "intro");
    return actions;
}

long count(const std::vector<std::string>& actions, std::string_view action) {
    return std::ranges::count(actions, std::string(action));
}

// What each boss turns to when it is held to blows, or has nobody fit to strike, whatever the dice say.
TEST(ArcadeBosses, TurnsWhenKeptToBlows) {
    struct Case {
        std::initializer_list<std::string_view> wave;
        std::vector<Status> statuses;
        Actions expected;
    };
    const Case cases[] = {
        {{"ArcadeGuoye", "ArcadeGuoye"}, {}, {"magic1b", "magic2c"}},
        {{"ArcadeGuoye", "ArcadeGuoye"}, {Status::BERSERK}, {"magic2c"}},
        {{"ArcadeGuoye", "ArcadeGuoye"}, {Status::BERSERK, Status::SYPHON}, {"magic1b"}},
        {{"ArcadePumpkus"}, {Status::BERSERK}, {"attack2b"}},
        // The phoenix's silent step after each action plays nothing: it stays standing.
        {{"ArcadePhoenix", "ArcadePhoenix", "ArcadePhoenix"}, {Status::SYPHON}, {"attack1c", "stand"}},
        // A thin flock always hatches more, unless the bird is kept to blows.
        {{"ArcadePhoenix"}, {}, {"magic1d", "stand"}},
        {{"ArcadePhoenix"}, {Status::BERSERK}, {"attack1c", "stand"}},
        {{"ArcadeTotom"}, {Status::BERSERK}, {"magic2t"}},
        {{"ArcadeTotom"}, {}, {"attack1t", "magic2t"}},
    };
    FoeBout bout;
    for (const Case& each : cases) {
        bout.fight(each.wave);
        const Actions actions = turnsOf(bout, bout.foe(), each.statuses);
        EXPECT_EQ(actions, each.expected) << bout.foe().className() << " with " << each.statuses.size() << " statuses";
    }
}

TEST(ArcadeGuoye, LeftAloneRagesOnceAndThenRunsWhenHurt) {
    FoeBout bout;
    bout.fight({"ArcadeGuoye"});
    Foe& eye = bout.foe();
    stage().run([&] {
        eye.animate("stand");
        eye.takeTurn();
    });
    EXPECT_TRUE(eye.has(Status::BERSERK));
    EXPECT_EQ(eye.graphic->lastAnim, "magic2c");
    bout.settle();
    eye.status[Status::BERSERK] = 0;
    eye.realHP = toInt(0.45 * eye.maxHP);
    stage().run([&] {
        eye.animate("stand");
        eye.takeTurn();
    });
    EXPECT_FALSE(eye.has(Status::BERSERK)) << "it rages only once";
    EXPECT_TRUE(eye.has(Status::SURRENDER));
    EXPECT_EQ(eye.graphic->lastAnim, "flee");
    bout.settle();
}

TEST(ArcadeGuoye, AfterItsFirstCounterItsHandsGoForOneHero) {
    FoeBout bout;
    bout.fight({"ArcadeGuoye", "ArcadeGuoye"});
    Foe& eye = bout.foe();
    Tally tally;
    play(bout, eye, "magic1b");
    EXPECT_EQ(tally.blows, 3) << "a hand for each hero";
    eye.lastAttacker = Battle::players.front();
    stage().run([&] { eye.counter2(); });
    bout.settle();
    tally.blows = 0;
    play(bout, eye, "magic1b");
    EXPECT_EQ(tally.blows, 1);
}

TEST(ArcadeMaw, ActsTwiceARoundArmsFirst) {
    FoeBout bout;
    bout.fight({"ArcadeMaw"});
    for (int round = 0; round < 4; ++round) bout.passRound();
    const std::vector<std::string> actions = movesOf(bout, "ArcadeMaw");
    ASSERT_EQ(actions.size(), 8u) << joined(actions);
    for (std::size_t step = 0; step < actions.size(); step += 2) {
        EXPECT_EQ(actions[step], "magic1c") << "step " << step;
        EXPECT_TRUE(actions[step + 1] == "magic1c" || actions[step + 1] == "attack1b") << actions[step + 1];
    }
}

// One blow from nearly whole to nearly dead readies one belch; each later blow readies the next while the health
// is below the next mark, and past the last mark there are none.
TEST(ArcadeMaw, BelchesOnceForEachMarkOfTwentyAndPoisonsItself) {
    FoeBout bout;
    bout.fight({"ArcadeMaw"});
    Foe& maw = bout.foe();
    const auto blow = [&](double share) {
        bout.strike(maw, share);
        maw.turnTaken = true;  // only its answers, none of its turns
        bout.passRound();
    };
    blow(0.88);
    EXPECT_EQ(count(bout.actionsOf("ArcadeMaw"), "special5"), 1);
    EXPECT_TRUE(maw.has(Status::POISON));
    EXPECT_EQ(maw.graphic->skinDamage, 3) << "both of its marks of wounds passed in one blow";
    for (int small = 0; small < 5; ++small) blow(0.001);
    EXPECT_EQ(count(bout.actionsOf("ArcadeMaw"), "special5"), 4);
}

TEST(ArcadePumpkus, AngryWhenStruckCalmWhenHealed) {
    FoeBout bout;
    bout.fight({"ArcadePumpkus"});
    Foe& pumpkin = bout.foe();
    const double attack = pumpkin.attack, defence = pumpkin.defence, evade = pumpkin.evade;
    bout.strike(pumpkin, 0.05);
    bout.settle();
    EXPECT_EQ(pumpkin.skin, kAngryPumpkus);
    EXPECT_LT(pumpkin.graphic->skinDamage, 2) << "a scratch leaves no mark";
    EXPECT_DOUBLE_EQ(pumpkin.attack, attack * 20);
    EXPECT_DOUBLE_EQ(pumpkin.defence, defence * 4);
    EXPECT_DOUBLE_EQ(pumpkin.evade, evade * 2);

    stage().run([&] { pumpkin.getHeal({.damage = 1, .randomness = 0}); });
    bout.settle();
    EXPECT_EQ(pumpkin.skin, kAngryPumpkus) << "a heal of a single HP does not calm it";
    stage().run([&] { pumpkin.getHeal({.damage = 50, .randomness = 0}); });
    bout.settle();
    EXPECT_EQ(pumpkin.skin, 10);
    EXPECT_DOUBLE_EQ(pumpkin.attack, attack);
    EXPECT_DOUBLE_EQ(pumpkin.defence, defence);
}

TEST(ArcadePumpkus, SyphonedItsRootsAndVinesComeToNothing) {
    FoeBout bout;
    for (const bool syphoned : {false, true}) {
        bout.fight({"ArcadePumpkus"});
        Foe& pumpkin = bout.foe();
        if (syphoned) pumpkin.status[Status::SYPHON] = 2;
        Tally tally;
        play(bout, pumpkin, "magic2");
        EXPECT_EQ(tally.blows, syphoned ? 0 : 3);
    }
}

TEST(ArcadePhoenix, RisesAgainWholeAndBurningAndTakesItsSpareLifeBack) {
    FoeBout bout;
    bout.fight({"ArcadePhoenix", "ArcadePhoenix", "ArcadePhoenix"});
    Foe& bird = bout.foe();
    ASSERT_TRUE(bird.has(Status::AUTOLIFE));
    bout.strike(bird, 3);
    bout.settle();
    EXPECT_FALSE(bird.dead);
    EXPECT_FALSE(bird.gone);
    EXPECT_EQ(bird.realHP, bird.maxHP);
    EXPECT_TRUE(bird.has(Status::BURN));
    EXPECT_FALSE(bird.has(Status::AUTOLIFE));
    EXPECT_EQ(bout.foe(1).realHP, bout.foe(1).maxHP);

    // Its action, then the silent step in which it sits in the heat.
    stage().run([&] {
        bird.animate("stand");
        bird.takeTurn();
    });
    EXPECT_FALSE(bird.turnTaken);
    bout.settle();
    takeTurn(bout, bird);
    EXPECT_TRUE(bird.has(Status::AUTOLIFE));

    // Without a spare life it falls for good.
    bird.status[Status::AUTOLIFE] = 0;
    bout.strike(bird, 3);
    bout.settle();
    EXPECT_TRUE(bird.dead);
}

TEST(ArcadeMermaid, CastsAndThenSingsOrPreensEachRound) {
    FoeBout bout;
    bout.fight({"ArcadeMermaid"});
    for (int round = 0; round < 4; ++round) bout.passRound();
    const std::vector<std::string> actions = movesOf(bout, "ArcadeMermaid");
    ASSERT_EQ(actions.size(), 8u) << joined(actions);
    for (std::size_t step = 0; step < actions.size(); step += 2) {
        EXPECT_EQ(actions[step], "magic1m") << "step " << step;
        EXPECT_TRUE(actions[step + 1] == "magic2m" || actions[step + 1] == "magic3m") << actions[step + 1];
    }
}

TEST(ArcadeMermaid, HerPreensStackInARoundOfThree) {
    FoeBout bout;
    bout.fight({"ArcadeMermaid"});
    Foe& mermaid = bout.foe();
    for (int preen = 0; preen < 3; ++preen) play(bout, mermaid, "magic3m");
    EXPECT_EQ(mermaid.buffs[Stats::ATTACK], 135);
    EXPECT_EQ(mermaid.buffs[Stats::MAGIC_ATTACK], 135);
    EXPECT_EQ(mermaid.buffs[Stats::DEFENCE], 170);
    EXPECT_EQ(mermaid.buffs[Stats::MAGIC_DEFENCE], 170);
}

// A big blow knocks a head off, and no second one falls before its next turn; a turn that starts worn down lets
// any blow do it, and the last head only grows nimbler.
TEST(ArcadeTotom, LosesAHeadToABigBlowAndOneAtMostBetweenTurns) {
    FoeBout bout;
    bout.fight({"ArcadeTotom", "ArcadeTotom"});
    Foe& totem = bout.foe();
    const double evade = totem.evade;
    bout.strike(totem, 0.05);
    bout.settle();
    EXPECT_EQ(totem.skin, kTotom) << "a small blow to a whole totem";
    bout.strike(totem, 0.2);
    bout.settle();
    EXPECT_EQ(totem.skin, kTotomCracked);
    EXPECT_DOUBLE_EQ(totem.evade, evade * 1.25);
    bout.strike(totem, 0.2);
    bout.settle();
    EXPECT_EQ(totem.skin, kTotomCracked) << "one head between two turns";

    totem.realHP = toInt(0.3 * totem.maxHP);
    takeTurn(bout, totem);
    bout.strike(totem, 0.02);
    bout.settle();
    EXPECT_EQ(totem.skin, kTotomBroken);
    EXPECT_DOUBLE_EQ(totem.elementalResistance[Element::WIND], 0.5);

    totem.realHP = totem.maxHP;
    takeTurn(bout, totem);
    bout.strike(totem, 0.2);
    bout.settle();
    EXPECT_EQ(totem.skin, kTotomBroken);
    EXPECT_DOUBLE_EQ(totem.evade, evade * 1.25 * 1.2 * 1.2);
}

}  // namespace
}  // namespace vm
