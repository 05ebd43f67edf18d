// The rafflesia and its flowers: where the razor leaf falls when nobody is the strongest, the two heal steps, and the
// red flower that never flees.
#include <gtest/gtest.h>

#include "battle/foe_ai.h"
#include "foes/foe_watching.h"
#include "shell/options.h"

namespace vm {
namespace {

// With every standing hero loved, the strongest-hero pick finds nobody; the leaf must not fall on a fallen hero.
TEST(Rafflesia, ARazorLeafThatFindsNoStrongestHeroFallsOnAStandingOne) {
    FoeBout bout;
    bout.fight({"ClassicRafflesia"});
    Player& fallen = *Battle::players[0];
    fallen.realHP = 0;
    fallen.dead = true;
    for (Player* hero : Battle::players) {
        if (!hero->dead) hero->status[Status::LOVED] = 5;
    }
    ASSERT_FALSE(FoeAI::targetStrongestPlayer());

    int onFallen = 0, onStanding = 0;
    for (Player* hero : Battle::players) {
        hero->evade = 0.001;
        hero->onHit = [&, hero] { ++(hero->dead ? onFallen : onStanding); };
    }
    play(bout, bout.foe(), "special1");
    EXPECT_EQ(onFallen, 0);
    EXPECT_GT(onStanding, 0);
    for (Player* hero : Battle::players) hero->onHit = nullptr;
}

// A blow from full health to below 30 % brings one heal step on the next turn and the second on the turn after;
// under berserk a due step is lost and the turn is its thorn spell.
TEST(Rafflesia, HealsOnceForEachMarkAndLosesAStepToBerserk) {
    FoeBout bout;
    bout.fight({"ClassicRafflesia"});
    Foe& bloom = bout.foe();
    const auto turnAt = [&](double health, bool berserk) {
        bloom.dispelAll();
        if (berserk) bloom.status[Status::BERSERK] = 2;
        bloom.realHP = toInt(health * bloom.maxHP);
        stage().run([&] {
            bloom.animate("stand");
            bloom.takeTurn();
        });
        const std::string played = bloom.graphic->lastAnim;
        stage().run([&] { bloom.animate("stand"); });
        bout.settle();
        return played;
    };
    EXPECT_EQ(turnAt(0.25, false), "special3");
    EXPECT_EQ(turnAt(0.25, false), "special3");
    EXPECT_NE(turnAt(0.25, false), "special3") << "two steps and no more";

    bout.fight({"ClassicRafflesia"});
    Foe& other = bout.foe();
    other.status[Status::BERSERK] = 2;
    other.realHP = other.maxHP / 2;
    stage().run([&] {
        other.animate("stand");
        other.takeTurn();
    });
    EXPECT_EQ(other.graphic->lastAnim, "magic1");
}

// Syphoned or low, the red flower takes the way out, which turns into its poisoned lunge, and falls.
TEST(RedFlower, ItsFleeTurnsIntoALungeAndItFalls) {
    FoeBout bout;
    bout.fight({"ClassicFlowerRed"});
    Foe& flower = bout.foe();
    flower.status[Status::SYPHON] = 3;
    Tally tally;
    stage().run([&] { flower.takeTurn(); });
    bout.settle();
    EXPECT_EQ(bout.actionsOf("ClassicFlowerRed"), (std::vector<std::string>{"intro", "flee", "attack1"}));
    EXPECT_EQ(tally.blows, 1);
    EXPECT_TRUE(flower.dead);
}

}  // namespace
}  // namespace vm
