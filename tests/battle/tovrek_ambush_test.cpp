// The first fight with Tovrek, on the road into the wastes: it is meant to be lost, and either way Lirien is taken.
#include "battle/fight.h"
#include "battle/players.h"
#include "harness/battle_by_hand.h"
#include "harness/menu_session.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"

namespace vm {
namespace {

constexpr int kMap = 152;
// The battle stands on two step triggers of its screen; whichever is touched, both are spent.
constexpr int kTouched = 3, kOther = 2;

TEST(TovrekAmbush, TakesLirienAndSpendsBothTriggersWhetherLostOrWon) {
    for (const bool won : {false, true}) {
        dev::MenuSession game;
        dev::BattleByHand hand(game);
        game.setParty({1, 2, 5}, 12);
        game.enterMap(kMap, 8, 7);
        for (const int trigger : {kOther, kTouched})
            MapData::battles[trigger] = {.formation = "tovrek1", .background = 1, .event = Flags::TOVREK_BATTLE_1};
        // Only a party that can take the tank's smash lives to win.
        for (Player* hero : Players::PLAYERS) {
            if (won) hero->bonus[Stats::HP] = 1e6;
            hero->setHP();
        }
        Game::mapNo = MapData::mapNo;
        Game::battleNo = kTouched;
        stage().run(Game::startBattle);
        game.step();

        ASSERT_TRUE(std::ranges::any_of(Battle::foes, [](const Foe* foe) { return foe->is("NormalTovrek"); }));
        while (hand.waitForTurn()) {
            for (Foe* foe : Battle::foes) foe->realHP = won ? std::min(foe->realHP, 1) : foe->maxHP;
            for (Player* hero : Battle::players) hero->realHP = won ? hero->maxHP : std::min(hero->realHP, 1);
            hand.attack();
        }
        if (won) {
            game.step(200);
            hand.waitForTurn();
            hand.press("rewards/done");
        }
        ASSERT_TRUE(game.stepUntil([] { return Game::mode == Game::MAP && !Battle::stage; }, 6000))
            << (won ? "won" : "lost") << ": back on the map, with no game over";
        EXPECT_EQ(Game::win, won);
        for (const int trigger : {kOther, kTouched})
            EXPECT_EQ(Maps::foeData[kMap][trigger], Maps::kDone) << trigger << (won ? " after a win" : " after a loss");
        EXPECT_FALSE(Players::player2->inParty());
        EXPECT_EQ(Flags::LIRZ_KIDNAPPED.quantity, 1);
    }
}

}  // namespace
}  // namespace vm
