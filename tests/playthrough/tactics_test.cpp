// What the playthrough does with a turn, against foes whose rules call for more than the hardest blow.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "harness/foe_bout.h"
#include "playthrough/tactics.h"

namespace vm {
namespace {

void woundTo(Foe& foe, double share) {
    foe.realHP = std::max(1, toInt(foe.maxHP * share));
}

// A hydra's heads grow back unless they fall together: the healthiest is struck, not the one nearly down.
TEST(Tactics, WearsAHydrasHeadsDownEvenly) {
    dev::FoeBout bout;
    bout.fight({"HydraZombie", "HydraZombie", "HydraZombie"});
    woundTo(bout.foe(0), 0.2);
    woundTo(bout.foe(1), 0.9);
    woundTo(bout.foe(2), 0.5);
    const dev::Order order = dev::chooseOrder(*Battle::players.at(0), false);
    EXPECT_EQ(order.target, &bout.foe(1));
}

// Other foes are finished off: the one nearly down is struck.
TEST(Tactics, FinishesTheWeakestOfOtherFoes) {
    dev::FoeBout bout;
    bout.fight({"BitIce", "BitIce", "BitIce"});
    woundTo(bout.foe(0), 0.9);
    woundTo(bout.foe(1), 0.2);
    woundTo(bout.foe(2), 0.5);
    const dev::Order order = dev::chooseOrder(*Battle::players.at(0), false);
    EXPECT_EQ(order.target, &bout.foe(1));
}

// A golem calls his rock bits again at once, but the holy ore mends him: it is broken first once he is hurt.
TEST(Tactics, BreaksTheOreThatWouldMendAGolem) {
    dev::FoeBout bout;
    bout.fight({"BitIce", "BossGolemWater", "BitHoly"});
    woundTo(bout.foe(0), 0.1);
    woundTo(bout.foe(1), 0.5);
    const dev::Order order = dev::chooseOrder(*Battle::players.at(0), false);
    EXPECT_EQ(order.target, &bout.foe(2));
}

}  // namespace
}  // namespace vm
