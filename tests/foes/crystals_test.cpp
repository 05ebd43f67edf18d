// The crystals: what a syphoned or berserk crystal is left with, and their flurries, three blows or nine, each final.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"
#include "shell/options.h"

namespace vm {
namespace {

TEST(Crystals, SyphonWinsOverBerserkAndEachKeepsItsOwnSpells) {
    FoeBout bout;
    for (const auto& [foeClass, berserkMove] :
         {std::pair{"ClassicCrystalBlue", "special1"}, std::pair{"ClassicCrystalRed", "special3"}}) {
        bout.fight({foeClass});
        EXPECT_EQ(turnsOf(bout, bout.foe(), {Status::BERSERK}), Actions{berserkMove}) << foeClass;
        EXPECT_EQ(turnsOf(bout, bout.foe(), {Status::BERSERK, Status::SYPHON}), Actions{"attack2"}) << foeClass;
    }
}

TEST(Crystals, FlurriesStrikeThreeTimesOrNineEachFinal) {
    FoeBout bout;
    for (const bool multihits : {false, true}) {
        Options::multihits = multihits;
        bout.fight({"ClassicCrystalRed"});
        Tally tally;
        play(bout, bout.foe(), "attack2");
        EXPECT_EQ(tally.blows, multihits ? 9 : 3);
        EXPECT_EQ(tally.finalBlows, tally.blows);
    }
    Options::multihits = false;
}

}  // namespace
}  // namespace vm
