/*
 * Plays battles turn by turn through the Fight fixture and checks who acts, who is passed over and
 * what is left afterwards. A test begins a battle, sets statuses or HP directly, gives a command
 * and then waits for the next turn, during which foes, counters and weather run on their own. The
 * shared list `acted` records the order: take() adds the hero it commands, and the entries for
 * foes and counters appear while the battle runs. The last test plays whole battles from a seed
 * and compares their digests.
 */
#include "battle/fight.h"
#include "battle/foe_ai.h"
#include "battle/graphic_controller.h"
#include "items/items.h"
#include "shell/debug.h"
#include "skills/weather.h"

namespace vm {
namespace {

using Names = std::vector<std::string>;

std::vector<int> numbersOf(const std::vector<Player*>& heroes) {
    std::vector<int> numbers;
    for (const Player* each : heroes) numbers.push_back(each->playerNo);
    return numbers;
}

class Turns : public Fight {
protected:
    // Counts only turns on which a hero waits for a command; whatever foes do in between happens
    // inside awaitTurn(). The hero is noted before the command, because currentPlayer moves on
    // afterwards. A failed assertion ends this helper, not the test that called it.
    void take(int turns, Spell& command = Spells::skip) {
        for (; turns > 0; --turns) {
            acted.push_back("hero" + std::to_string(Battle::currentPlayer->playerNo));
            ASSERT_TRUE(battle.command(command));
            battle.awaitTurn();
        }
    }

    // Felling the foes does not finish the battle by itself: the hero whose turn it is still has
    // to act before the battle moves on and is counted as won.
    void win() {
        for (Foe* each : Battle::foes) fell(*each);
        battle.command(Spells::skip);
        battle.awaitTurn();
        ASSERT_TRUE(battle.won());
    }
};

TEST_F(Turns, ARoundGoesBySlotsWithHasteAndWithoutTheStunned) {
    begin({1, 2, 3}, 3);
    hero(1).status[Status::HASTE] = 2;
    hero(2).status[Status::STUN] = 1;
    foe(0).status[Status::FREEZE] = 1;
    foe(1).status[Status::HASTE] = 2;
    Spells::fire.cooldown = 2;
    // Seven hero turns cover two rounds. In the first, hero 1 acts three times and the stunned
    // hero 2 not at all, which makes four; in the second each of the three acts once. Foe 0
    // likewise loses its first turn and foe 1 has two.
    take(7);
    EXPECT_EQ(acted, (Names{"hero1", "hero1", "hero1", "hero3", "dummy1", "dummy1", "dummy2",  //
                            "hero1", "hero2", "hero3", "dummy0", "dummy1", "dummy2"}));
    EXPECT_EQ(Spells::fire.cooldown, 0);
}

TEST_F(Turns, CountersComeAtOnceAndProvokeNone) {
    Options::counterAttacks = Debug::alwaysCounter = true;
    begin({1, 2});
    hero().accuracy = 1000;
    take(1, Spells::slash);
    EXPECT_EQ(acted, (Names{"hero1", "counter"}));

    wear(hero().weapon, Equips::inferno, 5, {{.code = Equip::COUNTER, .skill = &Spells::slash}});
    const int before = foe().realHP;
    // Commanded directly and not through take(), so hero 2 is not noted. The hero's own counter
    // shows only in the foe's lost HP, and the list holds no second "counter" in answer to it.
    battle.command(Spells::skip);
    send(foe(), hero(), {.damage = 5});
    battle.awaitTurn();
    EXPECT_LT(foe().realHP, before);
    EXPECT_EQ(acted, (Names{"hero1", "counter", "dummy0"}));
}

TEST_F(Turns, TheWeatherActsOnceARoundBeforeTheHeroes) {
    begin({1, 2});
    Weather::setTemporary(Weather::RAIN);
    take(1);
    // The time drops when the round comes back to the first hero, so it is still 5 after hero 1, 4
    // after hero 2, and unchanged by hero 1's next turn.
    EXPECT_EQ(Weather::tempWeatherTime, 5);
    take(1);
    EXPECT_EQ(Weather::tempWeatherTime, 4);
    take(1);
    EXPECT_EQ(Weather::tempWeatherTime, 4);
}

TEST_F(Turns, HungerConfusionAndRageTakeTheTurnAway) {
    begin({1, 2, 3});
    for (Status madness : {Status::HUNGRY, Status::CONFUSE, Status::BERSERK}) {
        acted.clear();
        hero(2).status[madness] = 1;
        // Two turns are enough for three heroes, since hero 2 acts without being asked and so
        // never reaches take().
        take(2);
        EXPECT_EQ(acted, (Names{"hero1", "hero3", "dummy0"})) << madness.key();
    }
}

TEST_F(Turns, AConfusedHerosSkillDoesNotCarryOnAnEarlierChain) {
    begin({1, 2}, 5);
    Spells::judgement.level = 1;
    hero(2).skillsMain = {&Spells::judgement};
    hero(2).status[Status::CONFUSE] = 1;
    // Sets the counter as an earlier chain could have left it. With five foes on the field, a
    // chain that carried on would not leave exactly one of them with a lastAttacker.
    Battle::multiSpell = 0;
    take(1);
    EXPECT_EQ(std::ranges::count_if(Battle::foes, [](const Foe* each) { return each->lastAttacker != nullptr; }), 1);
}

TEST_F(Turns, AFrozenFigureThawsWhenItsStatusIsGone) {
    begin({1, 2});
    send(foe(), hero(2), {.statusEffect = Status::FREEZE, .statusChance = 100, .statusDegree = 1, .statusOnly = true});
    battle.awaitTurn();
    EXPECT_TRUE(hero(2).clip()->freeze);
    take(1);
    // Hero 1 is up again because the frozen hero 2 lost the turn, and losing it used up the
    // status. Both the animation and the clip have to be released then, or the figure would stay
    // still.
    EXPECT_EQ(Battle::currentPlayer, &hero(1));
    EXPECT_EQ(hero(2).graphic->lastAnim, "stand");
    EXPECT_FALSE(hero(2).clip()->freeze);
}

TEST_F(Turns, AFallenRowIsReplacedFromTheStandby) {
    const struct {
        std::vector<int> party, fallenInStandby, row;
    } cases[] = {
        {{1, 2, 3, 4}, {}, {1, 4, 3}},
        {{1, 2, 3, 4, 5}, {5}, {1, 4, 3}},
        {{1, 2, 3, 4, 5}, {4}, {5, 2, 3}},
        {{1, 2, 3, 4, 5}, {}, {5, 4, 3}},
    };
    // The first hero in standby steps into the second place and the next one into the first, each
    // only if still standing. A place nobody fills keeps its fallen hero: with 4 down as well, 5
    // replaces 1 while 2 and 3 stay in the row.
    for (const auto& each : cases) {
        begin(each.party);
        battle.command(Spells::skip);
        for (int number : each.fallenInStandby) fell(hero(number));
        for (Player* fighter : Battle::players) fell(*fighter);
        ASSERT_TRUE(battle.awaitTurn());
        EXPECT_EQ(numbersOf(Battle::players), each.row);
        EXPECT_EQ(Battle::standbySwitch, 0) << "or the next hero to step off the stage would be swapped unasked";
        battle.leave();
    }
}

TEST_F(Turns, ADefeatLeadsToTheTitleUnlessItWasAContest) {
    // The party is a single hero, so one fall decides the battle. Both cases count as lost; only
    // the mode reached afterwards differs.
    for (const auto& [event, mode] : {std::pair{Flags::ARENA_BATTLE, Game::MAP}, {Flags::NONE, Game::MAIN_MENU}}) {
        Flags::battleEvent = event;
        Game::tempSave = Game::Position{13, 0, 8, 6, 152};
        begin({1});
        battle.command(Spells::skip);
        fell(hero());
        EXPECT_TRUE(battle.await([] { return !Battle::stage; }));
        EXPECT_EQ(Game::mode, mode);
        EXPECT_FALSE(Game::win);
    }
}

TEST_F(Turns, WavesFollowEachOtherAndEachFoePaysOnce) {
    Options::surpriseAttack = true;
    battle.begin(battle.formationOf({{"Dummy"}, {"Dummy", "Dummy"}}));
    fell(foe());
    take(1);
    // The second wave arrives within the same turn and, with surpriseAttack on, acts before the
    // hero is asked again.
    EXPECT_EQ(acted, (Names{"hero1", "dummy0", "dummy1"}));
    foe(1).gain(Status::SURRENDER, 9);
    foe(1).dropList = {{Items::wool, 100}};
    take(1);
    EXPECT_TRUE(foe(1).gone);

    // The new foe takes the place of the one that surrendered. With that place filled, the next
    // call finds no room and returns false.
    EXPECT_TRUE(foe().spawnFoe({"Dummy"}, 1));
    EXPECT_FALSE(foe(1).gone);
    EXPECT_FALSE(foe().spawnFoe({"Dummy"}, 1));
    win();
    // Four dummies at five gold each: the one of the first wave, the one that surrendered, its
    // replacement and the remaining one. The wool was due on the surrender and must not be paid
    // again at the end.
    EXPECT_EQ(Battle::goldPool, 4 * 5);
    EXPECT_EQ(Items::wool.quantity, 1);
}

TEST_F(Turns, ThePartyKeepsItsSwapsItsNewcomersAndNotWhoLeft) {
    const struct {
        std::vector<int> before;
        std::string formation;
        std::vector<int> after;
    } cases[] = {
        {{1}, "pier4", {1, 5}},
        {{1, 2, 5}, "tovrek1", {1, 5}},
        {{1, 5, 4}, "boss2", {1, 5, 4, 3}},
        {{1, 5, 2, 4}, "boss2", {4, 5, 2, 1, 3}},
    };
    for (const auto& each : cases) {
        battle.setParty(each.before);
        Formation& formation = battle.formationOf({{"Dummy"}});
        formation.name = each.formation;
        battle.begin(formation);
        // Only the party of four has someone in standby. Hero 1 changes places with hero 4, and
        // the new order has to outlast the battle, with the newcomer added behind it.
        if (each.before.size() == 4) {
            battle.command(Spells::standby1, &hero(1));
            battle.awaitTurn();
        }
        for (Player* fighter : Battle::allPlayers()) fighter->status[Status::POISON] = 3;
        win();
        battle.leave();
        EXPECT_EQ(numbersOf(Game::party), each.after) << each.formation;
        for (const Player* anyone : Players::PLAYERS) EXPECT_FALSE(anyone->has(Status::POISON) || anyone->graphic);
    }
}

TEST_F(Turns, RetroBattlesFieldFewerHeroesAndRememberAnEpicWin) {
    // The order of the cases matters, as the flag carries over from one to the next: the easy win
    // finds the 2 left by the epic one and must not lower it.
    for (const auto& [difficulty, mark] : {std::pair{Options::NORMAL, 1}, {Options::EPIC, 2}, {Options::EASY, 2}}) {
        Options::difficulty = difficulty;
        Flags::battleEvent = Flags::QTX2A;
        begin({5, 4, 3, 2, 1});
        EXPECT_EQ(numbersOf(Battle::allPlayers()), (std::vector{5, 4}));
        win();
        battle.leave();
        EXPECT_EQ(Flags::QTX2A_DONE.quantity, mark);
        EXPECT_EQ(numbersOf(Game::party), (std::vector{5, 4, 3, 2, 1}));
    }
}

TEST_F(Turns, AnAutoSummonWithoutATargetLeavesNoTrace) {
    begin({1});
    Debug::moreAutoSkills = true;
    wear(hero().hat, Equips::wizardhat, 5, {{.code = Equip::SUMMON, .summonKey = "SlimeLava", .chance = 1}});
    foe().status[Status::SURRENDER] = 9;
    EXPECT_FALSE(hero().autoSpell());
    // An attempt that finds no target must leave no flag or skill behind, as the next action would
    // otherwise start with them.
    EXPECT_FALSE(Spell::SUMMON || Battle::bonusSpellFlag || Battle::action.skill);

    foe().status[Status::SURRENDER] = 0;
    take(1);
    // The hero only skips, so the lost HP comes from the summon, which this time has a foe to aim
    // at.
    EXPECT_LT(foe().realHP, 1000);
    EXPECT_FALSE(Spell::SUMMON);
}

TEST_F(Turns, FoesPickHeroesByMarkLoveAndWeakness) {
    begin({1, 2, 3});
    hero(1).realHP = hero(2).realHP = 400;
    EXPECT_EQ(Battle::mostDamagedPlayer(), &hero(2));
    hero(2).status[Status::LOVED] = 1;
    EXPECT_EQ(Battle::mostDamagedPlayer(), &hero(1));

    hero(1).status[Status::WET] = hero(1).status[Status::CHILL] = 1;
    hero(3).status[Status::DRY] = 1;
    // Heroes are repeated in the list according to their weakness, which weights a pick from it.
    // Hero 1, both wet and chilled, fills all eight entries; the dry hero 3 has none.
    EXPECT_EQ(FoeAI::getPlayersWeakTo(Element::ICE), std::vector<Player*>(8, &hero(1)));
    EXPECT_EQ(FoeAI::getBestElement({Element::HOLY, Element::ICE, Element::EARTH}), Element::ICE);

    hero(3).status[Status::TARGET] = 1;
    // The mark outweighs the exclusion: asked for anyone but hero 3, the choice still falls on
    // him.
    EXPECT_EQ(Battle::randomPlayerButNot(&hero(3)), &hero(3));
    for (Player* each : Battle::players) each->status[Status::LOVED] = 1;
    // With the second argument true, loved heroes are left out, and null comes back when nobody
    // else remains; without it they can still be chosen.
    EXPECT_FALSE(Battle::randomPlayer(false, true));
    EXPECT_TRUE(Battle::randomPlayer(false));
}

TEST(Replay, TheSameSeedGivesTheSameBattleDrawnOrNot) {
    // Builds a new session on each call, so two runs share only what the seed gives them. Equal
    // digests with and without drawing mean that render() neither uses up random numbers nor
    // changes the battle; the other seed shows that the digest can tell battles apart.
    const auto play = [](std::uint64_t seed, bool drawn) {
        dev::BattleSession battle({.seed = seed, .width = 320, .height = 180}, drawn);
        if (drawn) battle.afterFrame = [] { stage().render(); };
        battle.setParty({1, 2, 3, 4}, 12);
        battle.learnEverything();
        battle.begin({"SlimeLava", "CatWizard", "BatBlood"});
        battle.playOut(12);
        return battle.digest();
    };
    EXPECT_EQ(play(5, false), play(5, true));
    EXPECT_NE(play(5, false), play(6, false));
}

}  // namespace
}  // namespace vm
