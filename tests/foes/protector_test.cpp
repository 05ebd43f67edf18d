// The protector: help that comes once enough of its side has been missing, and a charged beam that always fires on
// its next turn.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"

namespace vm {
namespace {

void takeTurn(FoeBout& bout, Foe& foe) {
    stage().run([&] {
        foe.animate("stand");
        foe.takeTurn();
    });
    bout.settle();
}

int standing(FoeBout& bout) {
    return static_cast<int>(!bout.foe(1).gone) + static_cast<int>(!bout.foe(2).gone);
}

TEST(Protector, LeftAloneCallsNobodyOnItsFirstTurnAndOneOnItsSecond) {
    FoeBout bout;
    bout.fight({"ClassicProtector", "ClassicClayRed", "ClassicClayBlue"});
    bout.strike(bout.foe(1), 2);
    bout.strike(bout.foe(2), 2);
    bout.settle();
    Foe& protector = bout.foe();
    takeTurn(bout, protector);
    EXPECT_EQ(standing(bout), 0);
    takeTurn(bout, protector);
    EXPECT_EQ(standing(bout), 1);
    // Two stand now: two more missing each turn, so the next call comes two turns later.
    takeTurn(bout, protector);
    EXPECT_EQ(standing(bout), 1);
    takeTurn(bout, protector);
    EXPECT_EQ(standing(bout), 2);
}

TEST(Protector, FiresTheBeamItChargedOnItsNextTurn) {
    FoeBout bout;
    for (const auto& [charge, beam] : {std::pair{"special2", "special3"}, std::pair{"special4", "special5"}}) {
        bout.fight({"ClassicProtector"});
        Foe& protector = bout.foe();
        play(bout, protector, charge);
        EXPECT_TRUE(protector.has(Status::CHARGE));
        stage().run([&] {
            protector.animate("stand");
            protector.takeTurn();
        });
        EXPECT_EQ(protector.graphic->lastAnim, beam);
        bout.settle();
        takeTurn(bout, protector);
        EXPECT_NE(protector.graphic->lastAnim, beam) << "the beam is spent";
    }
}

}  // namespace
}  // namespace vm
