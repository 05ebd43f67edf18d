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
    EXPECT_EQ(report.rowHeroes, 3);
}

// A boss is weighed by what it put at stake: for a row, half its HP and someone brought low; for a hero alone, also
// more than his whole health, fast enough to fell him unmended within ten turns.
TEST(RealFight, WeighsWhatTheBossPutAtStake) {
    struct Case {
        const char* what;
        int heroes, turns, lowestPercent, rowLostPercent;
        bool real;
    };
    const Case cases[] = {
        {"a row brought low with half its HP gone", 3, 20, 40, 120, true},
        {"a row brought low, most of it untouched", 3, 10, 20, 45, false},
        {"a row barely scratched", 3, 5, 70, 30, false},
        {"a row that lost more than one hero's worth but nobody low", 3, 9, 67, 116, false},
        {"a hero alone felled and raised", 1, 12, 0, 501, true},
        {"a hero alone, kept high, stripped of more than his health", 1, 9, 67, 116, true},
        {"a hero alone, just within ten turns' pace", 1, 11, 65, 110, true},
        {"a hero alone, just past ten turns' pace", 1, 12, 65, 110, false},
        {"a hero alone, losing exactly his whole health", 1, 8, 70, 100, false},
        {"a hero alone, scratched over a long fight", 1, 30, 75, 150, false},
        {"a hero alone, brought low but losing half", 1, 3, 55, 50, false},
        {"a boss that falls before it strikes", 1, 1, 100, 0, false},
    };
    for (const Case& fight : cases) {
        const dev::FightReport report{.turns = fight.turns,
                                      .lowestPercent = fight.lowestPercent,
                                      .rowLostPercent = fight.rowLostPercent,
                                      .rowHeroes = fight.heroes};
        EXPECT_EQ(dev::wasARealFight(report), fight.real) << fight.what;
    }
}

}  // namespace
}  // namespace vm
