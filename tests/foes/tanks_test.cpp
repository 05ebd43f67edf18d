// The tanks, their turrets and their countdown bombs.
#include <gtest/gtest.h>

#include <cmath>

#include "foes/foe_watching.h"
#include "foes/tanks.h"
#include "formations/formation.h"
#include "progress/medals.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm {
namespace {

// The tank battles stand the escorts on the hull, as their formations do.
const Wave kHoverWave{{"BossTankHover", 0, 780, 320}, {"TurretCannon", 0, 820, 250}};
// The tank is slot 0 and its escorts follow as slots 1 to 3, the turret between two bombs; the
// tests below address them by these numbers.
const Wave kGigaWave{{"BossTankGiga", 0, 780, 370},
                     {"BombShockwave", 0, 770, 205},
                     {"TurretHarpoon2", 0, 815, 255},
                     {"BombShockwave", 0, 850, 345}};

// Sets the global battle event for one scope. Build it before the fight starts, so that the fight
// begins under that event. The destructor runs on an early return from a failed ASSERT too, and it
// puts back NONE, not the value found before.
struct InBattleEvent {
    explicit InBattleEvent(int event) { Flags::battleEvent = event; }
    ~InBattleEvent() { Flags::battleEvent = Flags::NONE; }
};

bool isMove(const std::string& action) {
    return action == "heal" || action.starts_with("attack") || action.starts_with("special");
}

// Works on its own copy of the recorded actions and drops whatever is not a move, so that
// positions in the result count moves alone.
std::vector<std::string> movesOf(const FoeBout& bout, std::string_view foeClass) {
    std::vector<std::string> moves = bout.actionsOf(foeClass);
    std::erase_if(moves, [](const std::string& action) { return !isMove(action); });
    return moves;
}

TEST(GigaTank, HealsThenMovesEveryRoundAndCallsEscortsOnEveryFourthMove) {
    FoeBout bout;
    const InBattleEvent event(Flags::GIGA_TANK_BATTLE);
    bout.fight(kGigaWave);
    // Eight rounds at a heal and a move each give the sixteen entries looked at below.
    for (int round = 0; round < 8; ++round) bout.passRound();
    const std::vector<std::string> moves = movesOf(bout, "BossTankGiga");
    // Must stop the test when it fails, since the loop indexes the first sixteen entries.
    ASSERT_GE(moves.size(), 16u);
    for (std::size_t turn = 0; turn < 16; ++turn) {
        // Even turns heal, so the other moves fall on turns 1, 3, 5 and 7, and the fourth of them
        // is turn 7, then 15.
        const bool heal = turn % 2 == 0, escorts = turn % 8 == 7;
        // An ordinary move may be whichever the tank picked: it is compared with itself here, and
        // the check below rules out special4.
        const std::string expected = heal ? "heal" : escorts ? "special4" : moves[turn];
        EXPECT_EQ(moves[turn], expected) << "turn " << turn;
        if (!heal && !escorts) {
            EXPECT_NE(moves[turn], "special4") << "turn " << turn;
        }
    }
}

// The escort move sends off the escorts that cannot fight and fills every empty slot, each with its own pick.
TEST(GigaTank, RefillsEveryEmptySlotButNeverAStandingOne) {
    FoeBout bout;
    const InBattleEvent event(Flags::GIGA_TANK_BATTLE);
    bout.fight(kGigaWave);
    // The address is kept to show afterwards that slot 2 holds the very same foe, not a new one of
    // the same class.
    Foe* const standing = &bout.foe(2);
    bout.strike(bout.foe(1), 2);
    bout.strike(bout.foe(3), 2);
    play(bout, bout.foe(), "special4");
    EXPECT_EQ(&bout.foe(2), standing);
    for (const int slot : {1, 3}) {
        EXPECT_FALSE(bout.foe(slot).dead) << "slot " << slot;
        EXPECT_TRUE(bout.foe(slot).turnTaken) << "a newcomer waits for the next round";
    }
    EXPECT_FALSE(family::tankRefillingEscorts);
}

TEST(HoverTank, RefillsItsEscortOnTheThirdEmptyTurnByItsHealth) {
    // Health is a share of the maximum: 0.9 and 0.71 still bring the laser, 0.6 the harpoon, 0.35
    // the nuke. With the alternative foes on, 0.9 brings the nuke as well.
    const struct {
        double health;
        bool alternative;
        std::string_view expected;
    } cases[] = {
        {0.9, false, "TurretLaser"}, {0.71, false, "TurretLaser"}, {0.6, false, "TurretHarpoon"},
        {0.35, false, "BombNuke"},   {0.9, true, "BombNuke"},
    };
    FoeBout bout;
    for (const auto& [health, alternative, expected] : cases) {
        Options::altFoes = alternative;
        bout.fight(kHoverWave);
        bout.strike(bout.foe(1), 2);
        Foe& tank = bout.foe();
        for (int turn = 1; turn <= 3; ++turn) {
            // The fallen cannon still occupies the slot at the start of all three turns; the
            // newcomer appears during the third.
            EXPECT_EQ(bout.foe(1).className(), "TurretCannon") << "turn " << turn << " at " << health;
            // Set anew before each round, so that the pick on the third turn is made at the health
            // of this case.
            tank.realHP = toInt(health * tank.maxHP);
            bout.passRound();
        }
        EXPECT_EQ(bout.foe(1).className(), expected) << "at " << health;
    }
    Options::altFoes = false;
}

// In the first battle against Tovrek the smash is meant to overwhelm, and grows a hundredfold each time: even past
// every number it keeps felling heroes, rather than spreading into nothing.
TEST(HoverTank, FirstBattleSmashKeepsGrowingAndStillLands) {
    FoeBout bout;
    bout.fight(kHoverWave);
    // The baseline comes from a fight without the event, where the attack has not grown.
    const double usual = bout.foe().attack;

    InBattleEvent event(Flags::TOVREK_BATTLE_1);
    bout.fight(kHoverWave, false);
    bout.step(80);
    EXPECT_DOUBLE_EQ(bout.foe().attack, usual * 100) << "the entrance already smashes";

    // Smashes that fell a hero each time, on a battle that goes on.
    Flags::battleEvent = Flags::TOVREK_BATTLE_3;
    // The fight opens under the third battle's event and is switched to the first's afterwards, so
    // the smashes below grow while the battle runs on.
    bout.fight(kHoverWave);
    Flags::battleEvent = Flags::TOVREK_BATTLE_1;
    Foe& tank = bout.foe();
    Player& hero = *Battle::players.at(0);
    for (int smash = 1; smash <= 200; ++smash) {
        // The last smash felled him, so he is raised with fresh health and next to no evasion
        // before each new one.
        hero.dead = false;
        hero.realHP = 1000;
        hero.evade = 0.001;
        stage().run([&] { tank.perform("attack1"); });
        ASSERT_EQ(hero.realHP, 0) << "smash " << smash << " at attack " << tank.attack;
    }
    // Two hundred smashes at a hundredfold multiply the attack by 1e400, while a double ends near
    // 1.8e308, so it turns infinite well before the loop ends.
    EXPECT_TRUE(std::isinf(tank.attack));

    hero.dead = false;
    // From 1 HP, a heal that came to nothing would show.
    hero.realHP = 1;
    stage().run([&] { hero.getHeal({.damage = tank.attack}); });
    EXPECT_EQ(hero.realHP, hero.maxHP) << "a boundless heal fills up";
}

TEST(Tanks, TakeTheirEscortsAlongAndCountAsTheyMust) {
    // The flag is held by reference, so the test resets and reads the global counter itself. A
    // hover tank counts as defeated even when it flees; a giga tank that flees does not.
    const struct {
        int event;
        const Wave& wave;
        bool flees;
        Flag& flag;
        int expected;
    } cases[] = {
        {Flags::TOVREK_BATTLE_3, kHoverWave, false, Flags::TANK_DEFEATED, 1},
        {Flags::TOVREK_BATTLE_3, kHoverWave, true, Flags::TANK_DEFEATED, 1},
        {Flags::GIGA_TANK_BATTLE, kGigaWave, false, Flags::SUPER_TANK_DEFEATED, 1},
        {Flags::GIGA_TANK_BATTLE, kGigaWave, true, Flags::SUPER_TANK_DEFEATED, 0},
    };
    for (const auto& [battleEvent, wave, flees, flag, expected] : cases) {
        FoeBout bout;
        const InBattleEvent event(battleEvent);
        flag.quantity = 0;
        bout.fight(wave);
        Foe& tank = bout.foe();
        // Slot 0 is the tank, which leaves one escort on the hover tank and three on the giga
        // tank.
        const std::size_t escorts = wave.size() - 1;
        if (flees) {
            bout.start(tank, "flee");
        } else {
            stage().run([&] { tank.realHP = 1; });
            bout.start(tank, "die");
        }
        const auto escortsGone = [&] {
            for (std::size_t slot = 1; slot <= escorts; ++slot) {
                if (!bout.foe(static_cast<int>(slot)).dead) return false;
            }
            return true;
        };
        // A falling tank sends its escorts off at once, long before it is down itself; a fleeing one as it leaves.
        bout.step(flees ? 20 : 3);
        // After 3 steps of dying the escorts are already gone; after 20 steps of fleeing at least
        // one is still there. The tank itself has not left in either case.
        EXPECT_EQ(escortsGone(), !flees);
        EXPECT_FALSE(tank.gone);
        bout.settle();
        EXPECT_TRUE(escortsGone());
        EXPECT_TRUE(tank.gone);
        EXPECT_EQ(flag.quantity, expected) << (flees ? "fled" : "beaten") << " in event " << battleEvent;
    }
}

TEST(Bombs, CountDownOnTheirTurnsAndGoOffAtOne) {
    // The counts are those shown before each round. The nuke starts at 4, but at 3 in the arena,
    // like the other bombs.
    const struct {
        std::string_view bomb;
        int event;
        std::vector<int> shown;
    } cases[] = {
        {"BombNuke", Flags::NONE, {4, 3, 2, 1}},      {"BombAcid", Flags::NONE, {3, 2, 1}},
        {"BombEarthquake", Flags::NONE, {3, 2, 1}},   {"BombShockwave", Flags::NONE, {3, 2, 1}},
        {"BombNuke", Flags::ARENA_BATTLE, {3, 2, 1}},
    };
    for (const auto& [bomb, battleEvent, shown] : cases) {
        FoeBout bout;
        const InBattleEvent event(battleEvent);
        bout.fight({bomb, "SlimeWater"});
        Foe& foe = bout.foe();
        Player& hero = *Battle::players.at(0);
        const int unhurt = hero.realHP;
        std::vector<int> seen;
        // The count is read before the round is played, so the closing 1 belongs to the round in
        // which the bomb goes off. The limit of six turns ends the loop if it never does.
        for (int turn = 0; turn < 6 && !foe.dead; ++turn) {
            seen.push_back(foe.graphic->countdown);
            bout.passRound();
        }
        EXPECT_EQ(seen, shown) << bomb;
        EXPECT_TRUE(foe.dead) << bomb << " has gone off";
        EXPECT_TRUE(foe.finalDrops.has_value()) << bomb << " pays out although it was not beaten";
        EXPECT_LT(hero.realHP, unhurt) << bomb << " hurt nobody";
    }
}

TEST(Bombs, SyphonedAtOneGiveUpAndLeave) {
    FoeBout bout;
    bout.fight({"BombAcid", "BombNuke"});
    Foe& bomb = bout.foe();
    // The acid bomb starts at 3, so two rounds bring it to 1, and the next turn would set it off.
    bout.passRound();
    bout.passRound();
    ASSERT_EQ(bomb.graphic->countdown, 1);
    // Syphoned now, it spends that turn on evading and surrenders, and it leaves a round later.
    bomb.status[Status::SYPHON] = 3;
    bout.passRound();
    EXPECT_EQ(bout.actionsOf("BombAcid").back(), "evade");
    EXPECT_TRUE(bomb.has(Status::SURRENDER));
    bout.passRound();
    EXPECT_TRUE(bomb.gone);
    EXPECT_TRUE(Medals::showMercy.unlocked);
    EXPECT_EQ(std::ranges::count(bout.actionsOf("BombAcid"), "special2"), 0) << "it never went off";
}

// A turret that gives up asks to be replaced, but the battle has struck it off its counters by then: only the tank
// fills the slot again, on its third turn with the slot empty.
TEST(Turrets, SyphonedOnTheHullGiveUpAndOnlyTheTankReplacesThem) {
    FoeBout bout;
    const InBattleEvent event(Flags::TOVREK_BATTLE_3);
    bout.fight(kHoverWave);
    Foe& cannon = bout.foe(1);
    cannon.status[Status::SYPHON] = 9;
    bout.passRound();
    EXPECT_TRUE(cannon.has(Status::SURRENDER));
    bout.passRound();
    EXPECT_TRUE(cannon.gone);
    // The same object still fills the slot after it has gone. Two rounds are too few for the tank,
    // which refills on its third turn with the slot empty.
    EXPECT_EQ(&bout.foe(1), &cannon) << "nobody took its place";
}

// The hard difficulty adds a fifth blow to the laser's special3. It is set before the fight begins
// and put back to normal after the last case.
TEST(Turrets, StrikeTheirFixedNumberOfTimes) {
    const struct {
        std::string_view turret, action;
        bool hard;
        int blows;
    } cases[] = {
        {"TurretCannon", "special2", false, 3},
        {"TurretLaser", "special3", false, 4},
        {"TurretLaser", "special3", true, 5},
        {"TurretLaser", "special4", false, 3},
    };
    FoeBout bout;
    for (const auto& [turret, action, hard, blows] : cases) {
        Options::difficulty = hard ? Options::HARD : Options::NORMAL;
        bout.fight({turret});
        for (Player* hero : Battle::players) hero->magicDefence = 0.01;
        // A new tally for each case, made after the fight is set up and just before the action,
        // keeps the counts of the cases apart.
        Tally tally;
        play(bout, bout.foe(), action);
        EXPECT_EQ(tally.blows, blows) << turret << " " << action << (hard ? " on hard" : "");
        // In special4 each of the three blows counts as a final one; the other actions have a
        // single final blow, however many they strike.
        EXPECT_EQ(tally.finalBlows, action == "special4" ? 3 : 1) << turret << " " << action;
    }
    Options::difficulty = Options::NORMAL;
}

}  // namespace
}  // namespace vm
