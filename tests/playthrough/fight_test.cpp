// What a battle costs the row, as the playthrough weighs a boss by it.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/player.h"
#include "harness/battle_session.h"
#include "playthrough/fight.h"

namespace vm {
namespace {

// Every blow counts, mended or not; a fall counts only the HP that was left; the share is of the row's HP together.
TEST(HealthWatch, CountsEveryBlowThatTheRowTakes) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({1, 2, 3}, 12);
    ASSERT_TRUE(battle.begin({"SlimeWater"}));
    const std::vector<Player*> row = Battle::players;
    ASSERT_EQ(row.size(), 3U);
    for (Player* hero : row) hero->maxHP = hero->realHP = 1000;

    dev::HealthWatch watch;
    const auto setTo = [&](Player& hero, int HP) {
        hero.realHP = HP;
        hero.dead = HP <= 0;
        watch.watch(row);
    };
    watch.watch(row);
    setTo(*row[0], 400);
    setTo(*row[0], 1000);
    setTo(*row[0], 700);
    setTo(*row[1], -500);

    dev::FightReport report;
    watch.fillIn(report);
    EXPECT_EQ(report.rowLostPercent, 100 * (600 + 300 + 1000) / 3000);
    EXPECT_EQ(report.lowestPercent, 0);
    EXPECT_EQ(report.lowestHero, row[1]->name);  // who fell, not who was brought low first
    EXPECT_EQ(report.falls, 1);
}

}  // namespace
}  // namespace vm
