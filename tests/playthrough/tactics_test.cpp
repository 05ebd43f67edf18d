// What the playthrough's tactics choose in a real battle.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/foe.h"
#include "harness/battle_session.h"
#include "playthrough/tactics.h"
#include "skills/spells.h"

namespace vm {
namespace {

TEST(Tactics, BraceWhileAFoeHoldsACharge) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({1, 2, 3}, 12);
    ASSERT_TRUE(battle.begin({"MonolithViking", "SlimeWater"}));
    Foe& monolith = *Battle::foes.at(0);

    const dev::Order calm = dev::chooseOrder(*Battle::currentPlayer, false);
    EXPECT_NE(calm.what.spell(), &Spells::defend);

    monolith.status[Status::CHARGE] = 3;
    const dev::Order braced = dev::chooseOrder(*Battle::currentPlayer, false);
    EXPECT_EQ(braced.command, "tactics");
    EXPECT_EQ(braced.what.spell(), &Spells::defend);

    // A fallen monolith lets nothing go.
    monolith.dead = true;
    EXPECT_NE(dev::chooseOrder(*Battle::currentPlayer, false).what.spell(), &Spells::defend);
}

}  // namespace
}  // namespace vm
