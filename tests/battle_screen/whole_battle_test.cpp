// Battles from the first turn to their end, by pointer events alone.
#include "battle_screen/screen_fixture.h"
#include "battle_screen/turn_timer.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/equips.h"
#include "items/items.h"
#include "progress/save_data.h"
#include "shell/global.h"
#include "shell/main.h"
#include "skills/spells.h"

namespace vm {
namespace {

// Touch sets neither option: it is what remains when both comparisons in the WholeBattle
// constructor come out false.
enum class Input { Mouse, Touch, HoldToSelect };

class WholeBattle : public BattleScreen, public testing::WithParamInterface<Input> {
protected:
    // The base constructor has already switched stylus on, so this body must assign it for each
    // input, not just for Mouse.
    WholeBattle() {
        Options::stylus = GetParam() == Input::Mouse;
        Options::holdToSelect = GetParam() == Input::HoldToSelect;
        Game::tempSave = Game::Position{.mapX = 13, .x = 8, .y = 6};
    }
    bool leavesTheBattle() {
        return game.stepUntil([] { return !Battle::menu; }, 600);
    }
};

TEST_P(WholeBattle, IsWonWithEachOfTheSixCommands) {
    Debug::dialogueEnabled = true;
    Summon& summon = *Summons::find("SlimeLava");
    Summons::PARTY_SUMMONS[0] = &summon;
    Items::bomb.quantity = 2;
    Equips::inferno.owned = true;
    Spells::fire.level = 1;
    const int money = SaveData::money;
    hand.begin({slimes(2), slimes(3)});
    // Each foe gets a million HP and no attack, so that the six commands below cannot end the
    // battle early. The waves loop further down cuts realHP again.
    for (Foe* each : Battle::foes)
        each->realHP = each->maxHP = toInt(each->HP = 1e6), each->attack = each->magicAttack = 0;

    hand.pick("equip", "slot0");
    hand.press("list/inferno");
    hand.press("list/accept");
    EXPECT_EQ(Players::player1->weapon, &Equips::inferno);
    ASSERT_TRUE(hand.waitForTurn());

    // Changing the weapon used up the first hero's turn, so the fire is credited to player2. The
    // bomb takes the third turn, and "defend" then falls to player1 again.
    hand.pick("skill", "fire");
    hand.aimAt(foe(1));
    ASSERT_TRUE(hand.waitForTurn());
    EXPECT_EQ(foe(1).lastAttacker, Players::player2.get());

    hand.pick("item", "bomb");
    hand.press(shows("crosshair") ? "crosshair" : "ring");
    EXPECT_EQ(Items::bomb.quantity, 1);
    ASSERT_TRUE(hand.waitForTurn());

    hand.pick("tactics", "defend");
    ASSERT_TRUE(hand.waitForTurn());
    EXPECT_TRUE(Players::player1->has(Status::DEFEND));

    // Starting from a full SP makes the difference after the summon exactly its cost.
    const int points = Battle::SP = Battle::maxSP;
    hand.pick("summon", summon.key);
    hand.press(shows("crosshair") ? "crosshair" : "ring");
    EXPECT_EQ(Battle::SP, points - summon.SP);
    ASSERT_TRUE(hand.waitForTurn());

    // A set, because a wave may take several turns and its label is then read more than once.
    std::set<std::string> waves;
    do {
        waves.insert(text("waveBox"));
        // The minimum lowers living foes to 1 but leaves a foe already at 0 there, where a plain
        // assignment would give it HP again. Repeating it each turn also covers the second wave's
        // foes.
        for (Foe* each : Battle::foes) each->realHP = std::min(each->realHP, 1);
        hand.attack();
    } while (hand.waitForTurn());
    EXPECT_EQ(waves, (std::set<std::string>{"1/2", "2/2"}));
    EXPECT_GT(SaveData::money, money);

    ASSERT_TRUE(game.stepUntil([&] { return !hand.waitForTurn() && shows("rewards/done"); }, 200));
    hand.press("rewards/done");
    EXPECT_TRUE(leavesTheBattle());
    EXPECT_TRUE(Game::win);
}

TEST_P(WholeBattle, IsFled) {
    begin();
    hand.pick("tactics", "flee");
    hand.press("ring");
    EXPECT_TRUE(leavesTheBattle());
    EXPECT_FALSE(Game::win);
    EXPECT_TRUE(Game::mapMenu);
}

TEST_P(WholeBattle, IsLostAndLeadsToTheTitle) {
    game.setParty({1});
    begin();
    // This has to follow begin(), which sets both attack values to 0.
    for (Foe* each : Battle::foes) each->attack = each->magicAttack = 1e6;
    do hand.pick("tactics", "skip");
    while (hand.waitForTurn());
    EXPECT_TRUE(leavesTheBattle());
    EXPECT_TRUE(game.stepUntil([] { return bool(Game::root->mainMenu); }, 300));
}

INSTANTIATE_TEST_SUITE_P(ByPointer, WholeBattle, testing::Values(Input::Mouse, Input::Touch, Input::HoldToSelect));

class TimeLimit : public BattleScreen {
protected:
    TimeLimit() {
        Options::turnTimeLimit = true;
        begin();
    }
    // A failed ASSERT here marks the test as failed but returns from this helper alone, so the
    // calling test runs on.
    void waitForSecondsLeft(int seconds) {
        ASSERT_TRUE(game.stepUntil([&] { return menu().turnTimer->time() == seconds; }));
    }
};

TEST_F(TimeLimit, TheRoundSharesItsSecondsAndLosesItsTurnsWhenTheyRunOut) {
    waitForSecondsLeft(10);
    hand.pick("tactics", "defend");
    hand.waitForTurn();
    // The next hero still sees 10: a new turn within the round does not refill the clock.
    EXPECT_EQ(menu().turnTimer->time(), 10);
    hand.press("commandMenu/attack");
    // Ten seconds bring the clock to 0, but the time is not up until that last second has passed
    // too, hence the further wait of up to kTicksPerSecond.
    game.step(10 * kTicksPerSecond);
    EXPECT_FALSE(menu().timesUp);
    ASSERT_TRUE(game.stepUntil([] { return menu().timesUp; }, kTicksPerSecond));
    EXPECT_FALSE(shows("crosshair") || shows("commandMenu") || shows("cursor"));

    ASSERT_TRUE(hand.waitForTurn());
    EXPECT_EQ(hero().playerNo, 1);
    EXPECT_EQ(menu().turnTimer->time(), TurnTimer::kSeconds);
    EXPECT_TRUE(Players::player2->recentSkills.empty());
}

// The swap and the flag share one run, with no game step between them, so the new turn opens with
// timesUp already set. No command is given, yet player1's turn must come.
TEST_F(TimeLimit, ATurnThatOpensAfterTheTimeUpEndsByItself) {
    stage().run([] {
        menu().quickSwapPlayer(*Players::player3);
        menu().timesUp = true;
    });
    ASSERT_TRUE(hand.waitForTurn());
    EXPECT_TRUE(shows("commandMenu"));
    EXPECT_EQ(hero().playerNo, 1);
}

TEST_F(TimeLimit, APressHeldThroughTheTimeUpCommitsNothing) {
    hand.press("commandMenu/attack");
    waitForSecondsLeft(0);
    // The press comes 4 ticks before the second at 0 runs out and lasts 15, so the release falls
    // about 11 ticks after the time is up.
    game.step(kTicksPerSecond - 4);
    const Point sight = hand.spotOf(foe(0));
    stage().pointerPress(sight);
    game.step(15);
    stage().pointerRelease(sight);
    hand.waitForTurn();
    EXPECT_EQ(foe(0).realHP, foe(0).maxHP);
}

TEST_F(BattleScreen, TheOblivionEndingQuitsWithoutMusic) {
    begin();
    Global::oblivion = true;
    // The transition is played directly, so no hero has to fall first.
    stage().run([] { menu().playTransition("gameover"); });
    EXPECT_TRUE(game.stepUntil([&] { return game.window.quitRequested; }, 170));
    EXPECT_NE(game.audio.track, "GameOver");
}

}  // namespace
}  // namespace vm
