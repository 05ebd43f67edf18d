// The pixel foes: what their turns waste on worn heroes, their three-blow clip, and an idol too small to count.
#include <gtest/gtest.h>

#include <algorithm>

#include "foes/foe_watching.h"
#include "items/items.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm {
namespace {

void wearDown(Stats stat, double buff) {
    for (Player* hero : Battle::players) hero->buffs[stat] = buff;
}

// A move that would lower a defence already lowered to 90 or below is given up for another; at 91 it is still played.
TEST(PixelFoes, PassOverAWornDefenceAndKeepToOneMoveWhenSyphonedOrBerserk) {
    FoeBout bout;
    struct Case {
        std::string_view foeClass;
        Stats worn;
        std::string_view wasted, instead, keptTo;
    };
    for (const Case& c : {Case{"PixelBush", Stats::DEFENCE, "attack4", "attack2", "attack2"},
                          Case{"PixelIdol", Stats::MAGIC_DEFENCE, "attack4", "attack3", "attack5"}}) {
        bout.fight({c.foeClass});
        Foe& foe = bout.foe();
        wearDown(c.worn, 90);
        const Actions worn = turnsOf(bout, foe);
        EXPECT_FALSE(worn.contains(std::string(c.wasted))) << c.foeClass;
        EXPECT_TRUE(worn.contains(std::string(c.instead))) << c.foeClass;
        wearDown(c.worn, 91);
        EXPECT_TRUE(turnsOf(bout, foe).contains(std::string(c.wasted))) << c.foeClass;
        wearDown(c.worn, 100);
        for (const Status status : {Status::SYPHON, Status::BERSERK}) {
            EXPECT_EQ(turnsOf(bout, foe, {status}), Actions{std::string(c.keptTo)}) << c.foeClass;
        }
    }
}

TEST(PixelFoes, TheBatAndTheIdolStrikeThreeTimesWithOrWithoutMultiHits) {
    FoeBout bout;
    for (const std::string_view foeClass : {"PixelBat", "PixelIdol"}) {
        for (const bool multihits : {false, true}) {
            Options::multihits = multihits;
            bout.fight({foeClass});
            Tally tally;
            play(bout, bout.foe(), "attack5");
            EXPECT_EQ(tally.blows, 3) << foeClass << " multi-hits " << multihits;
            EXPECT_EQ(tally.finalBlows, 1) << foeClass;
        }
    }
    Options::multihits = false;
}

// Its base health is a point and a bit: however far the level and a small party cut it, it starts alive, with one.
TEST(PixelFoes, TheIdolKeepsAtLeastOnePointOfHealthAndCarriesABatteryForTheRobotQuest) {
    FoeBout bout;
    Options::onePlayerMode = true;
    bout.fight(Wave{{.foe = "PixelIdol", .levelBonus = -40}});
    Foe& idol = bout.foe();
    EXPECT_GE(idol.maxHP, 1);
    EXPECT_GE(idol.realHP, 1);
    EXPECT_FALSE(idol.dead);
    EXPECT_EQ(idol.getHpPercent(), 101);
    Options::onePlayerMode = false;

    const auto carriesBattery = [&](int event) {
        Flags::battleEvent = event;
        bout.fight({"PixelIdol"});
        return std::ranges::any_of(bout.foe().dropList,
                                   [](const Drop& drop) { return drop.item == &Items::battery && drop.chance == 100; });
    };
    EXPECT_TRUE(carriesBattery(Flags::KILL_ROBOT_QUEST));
    EXPECT_FALSE(carriesBattery(Flags::NONE));
}

}  // namespace
}  // namespace vm
