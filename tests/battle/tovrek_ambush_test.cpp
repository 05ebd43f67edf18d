// The first fight with Tovrek, started from the gap on the map of the wastes: it is meant to be lost, and either way
// Lirien is taken and both halves of the gap are spent.
#include "battle/fight.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "harness/battle_by_hand.h"
#include "harness/menu_session.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "shell/flags.h"

namespace vm {
namespace {

constexpr int kGap = 46;

TEST(TovreksAmbush, WonOrLostItTakesLirienAndSpendsBothHalvesOfTheGap) {
    for (const auto& [half, won] : {std::pair{2, true}, {3, true}, {2, false}, {3, false}}) {
        SCOPED_TRACE(testing::Message() << "half " << half << (won ? ", won" : ", lost"));
        dev::MenuSession game;
        dev::BattleByHand hand(game);
        Flags::LIRZ_KIDNAPPED.quantity = 0;
        game.setParty({1, 2, 5}, 14);
        game.enterMap(kGap, 15, 7);
        // Only a party that can take the tank's smash lives to win.
        for (Player* hero : Players::PLAYERS) {
            if (won) hero->bonus[Stats::HP] = 1e6;
            hero->setHP();
        }
        Game::mapNo = MapData::mapNo;
        Game::battleNo = half;
        stage().run(Game::startBattle);
        game.step();
        EXPECT_FALSE(Game::fleeable);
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
            << "back on the map, with no game over";
        EXPECT_EQ(Game::win, won);
        EXPECT_EQ(Maps::entry(Maps::foeData, kGap, 2), Maps::kDone);
        EXPECT_EQ(Maps::entry(Maps::foeData, kGap, 3), Maps::kDone);
        EXPECT_FALSE(Players::player2->inParty());
        EXPECT_EQ(Flags::LIRZ_KIDNAPPED.quantity, 1);
    }
}

}  // namespace
}  // namespace vm
