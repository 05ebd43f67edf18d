// The three little knights: who yields, who calls a pet, and where the blade falls when nobody is left to take it.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/skills.h"

namespace vm {
namespace {

void fallAll() {
    for (Player* hero : Battle::players) {
        hero->realHP = 0;
        hero->dead = true;
    }
}

TEST(Knights, TheSquireAndTheChampionYieldAndRunOffWithTheirLootOnce) {
    FoeBout bout;
    for (const std::string_view knightClass : {"ChibiKnight", "ChibiKnightSuper"}) {
        for (const bool idle : {true, false}) {
            Options::idleFoes = Options::idlePlayers = idle;
            bout.fight({"SlimeWater", knightClass});
            Foe& knight = bout.foe(1);
            const int knightSP = knight.SP;
            Battle::SP = 0;
            bout.strike(knight, 2);
            bout.settle();
            EXPECT_TRUE(knight.gone) << knightClass << " idle " << idle;
            EXPECT_EQ(Battle::SP, knightSP) << knightClass << ": its SP comes with the blow, once";
            EXPECT_TRUE(knight.finalDrops.has_value()) << knightClass << " leaves its loot";
        }
    }
    Options::idleFoes = Options::idlePlayers = true;
}

TEST(Knights, CallAPetOnlyWhereTheyMay) {
    FoeBout bout;
    std::size_t partySize = 4;
    const auto petCalls = [&](std::string_view knightClass) {
        bout.fight({knightClass});
        Game::party.assign(partySize, Battle::players.front());
        for (int round = 0; round < 8 && !bout.over(); ++round) {
            bout.foe().realHP = bout.foe().maxHP;
            bout.passRound();
        }
        return std::ranges::count(bout.actionsOf(knightClass), "magic3");
    };
    EXPECT_GT(petCalls("ChibiKnight"), 0) << "alone with a party of four or more";
    partySize = 3;
    EXPECT_EQ(petCalls("ChibiKnight"), 0) << "a party of three is spared";
    partySize = 4;

    Flags::TUNDRA_REACHED.quantity = 0;
    EXPECT_EQ(petCalls("ChibiKnightSuper"), 0) << "not before the tundra";
    Flags::TUNDRA_REACHED.quantity = 1;
    EXPECT_GT(petCalls("ChibiKnightSuper"), 0);
    Flags::battleEvent = Flags::ARENA_BATTLE;
    EXPECT_EQ(petCalls("ChibiKnightSuper"), 0) << "nor in the arena";
    EXPECT_GT(petCalls("ChibiKnightUltra"), 0) << "but the paladin does";
    Flags::battleEvent = Flags::NONE;
    Flags::TUNDRA_REACHED.quantity = 0;
}

TEST(Knights, StrikeThreeTimesAndOnlyTheLastCutIsFinal) {
    FoeBout bout;
    for (const bool multihits : {false, true}) {
        Options::multihits = multihits;
        bout.fight({"ChibiKnight"});
        Tally tally;
        play(bout, bout.foe(), "attack3");
        EXPECT_EQ(tally.blows, multihits ? 6 : 3);
        EXPECT_EQ(tally.finalBlows, 1);
    }
    Options::multihits = false;
}

// When the last hero has fallen to an earlier cut, the next finds nobody: no hero is struck or stripped of anything.
TEST(Knights, CutsAndRetargetsFindNobodyWhenEveryHeroHasFallen) {
    FoeBout bout;
    for (const std::string_view knightClass : {"ChibiKnight", "ChibiKnightSuper", "ChibiKnightUltra"}) {
        bout.fight({knightClass});
        Foe& knight = bout.foe();
        Player& first = *Battle::players.front();
        fallAll();
        first.status[Status::INVISIBLE] = 2;
        Battle::action.target = &first;
        stage().run([&] {
            Battle::action.caster = &knight;
            knight.perform("attack33");
        });
        EXPECT_FALSE(Battle::action.target) << knightClass << " retargets to nobody";
        Battle::action.target = &first;
        stage().run([&] {
            Battle::action.caster = &knight;
            knight.perform("attack3");
        });
        EXPECT_EQ(first.status[Status::INVISIBLE], 2) << knightClass << " leaves a fallen hero alone";
        EXPECT_EQ(first.realHP, 0) << knightClass;
    }
}

// Every hero loved and the paladin meek enough to spare them: the blade still falls on a hero who stands.
TEST(Knights, ThePaladinStrikesSomebodyStandingWhenTheTurnFindsNoTarget) {
    FoeBout bout;
    bout.fight({"ChibiKnightUltra"});
    Foe& paladin = bout.foe();
    Player& fallen = *Battle::players.front();
    fallen.realHP = 0;
    fallen.dead = true;
    Debug::instantCapture = true;  // as easy to catch as can be, so meek that it spares the loved
    for (Player* hero : Battle::players) hero->status[Status::LOVED] = 3;
    for (int turn = 0; turn < 40; ++turn) {
        stage().run([&] {
            paladin.animate("stand");
            paladin.takeTurn();
        });
        ASSERT_TRUE(Battle::action.target);
        EXPECT_FALSE(Battle::action.target->dead);
    }

    // The squire, in the same plight, gives up and leaves at once.
    bout.fight({"SlimeWater", "ChibiKnight"});
    for (Player* hero : Battle::players) hero->status[Status::LOVED] = 3;
    stage().run([&] { bout.foe(1).takeTurn(); });
    bout.settle();
    EXPECT_TRUE(bout.foe(1).gone);
    Debug::instantCapture = false;
}

}  // namespace
}  // namespace vm
