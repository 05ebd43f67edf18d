// The praetorian's ion: charged at the end of its seventh turn, fired on its eighth, and the count starts again.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"

namespace vm {
namespace {

TEST(Praetorian, ChargesOnItsSeventhTurnAndFiresTheIonOnItsEighth) {
    FoeBout bout;
    bout.fight({"ClassicPraetorian"});
    Foe& praetorian = bout.foe();
    for (int turn = 1; turn <= 8; ++turn) {
        praetorian.realHP = praetorian.maxHP;
        stage().run([&] {
            praetorian.animate("stand");
            praetorian.takeTurn();
        });
        const std::string played = praetorian.graphic->lastAnim;
        bout.settle();
        if (turn < 8) {
            EXPECT_EQ(praetorian.has(Status::CHARGE), turn == 7) << "turn " << turn;
        }
        if (turn == 8) {
            EXPECT_EQ(played, "magic1");
            EXPECT_FALSE(praetorian.has(Status::CHARGE)) << "the ion spends the charge";
        }
    }
}

}  // namespace
}  // namespace vm
