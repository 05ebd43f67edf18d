// How the playthrough weighs the gear that it dresses the party in.
#include <gtest/gtest.h>

#include <string>

#include "items/equip.h"
#include "items/equips.h"
#include "playthrough/housekeeping.h"

namespace vm {
namespace {

// A flair that lays a harm on its own wearer, at any odds, is one to shed for a long meeting; one that gives him a good
// status, or gives nothing, is not.
TEST(HarmfulFlairs, AreTheOnesThatHarmTheirOwnWearer) {
    const struct {
        Equip* piece;
        int level;
        bool harms;
    } cases[] = {
        {&Equips::onering, 3, true},        // scorched every round
        {&Equips::onering, 1, true},        // scorched a round in three
        {&Equips::luckyclover, 3, false},   // good luck
        {&Equips::cattail, 3, false},       // evasion on bracing
        {&Equips::heartpendant, 3, false},  // more points for summons
        {&Equips::empty, 0, false},
    };
    for (const auto& [piece, level, harms] : cases) {
        const int before = piece->level;
        piece->level = level;
        EXPECT_EQ(dev::harmsItsWearer(*piece), harms) << piece->key << " at level " << level;
        piece->level = before;
    }
}

}  // namespace
}  // namespace vm
