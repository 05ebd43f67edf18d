// The giga golem: it casts on every third turn of its own, and each spell turns its stone and its weakness over.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"

namespace vm {
namespace {

TEST(GigaGolem, CastsEveryThirdTurnAndTurnsFromFrostToMagmaAndBack) {
    FoeBout bout;
    bout.fight({"ClassicGigaGolem"});
    Foe& golem = bout.foe();
    ASSERT_EQ(golem.skin, 3);
    const double frostDefence = golem.defence;
    std::vector<std::string> actions;
    for (int turn = 0; turn < 6; ++turn) {
        stage().run([&] { golem.takeTurn(); });
        actions.push_back(golem.graphic->lastAnim);
        bout.settle();
        if (turn == 2) {
            EXPECT_EQ(golem.skin, 2) << "the first spell melts it";
            EXPECT_GT(golem.elementalResistance[Element::ICE], 1);
            EXPECT_LT(golem.elementalResistance[Element::FIRE], 1);
            EXPECT_DOUBLE_EQ(golem.defence, frostDefence * 1.25);
        }
    }
    EXPECT_EQ(actions[2], "magic1");
    EXPECT_EQ(actions[5], "magic1");
    EXPECT_NE(actions[3], "magic1");
    EXPECT_EQ(golem.skin, 3);
    EXPECT_GT(golem.elementalResistance[Element::FIRE], 1);
}

}  // namespace
}  // namespace vm
