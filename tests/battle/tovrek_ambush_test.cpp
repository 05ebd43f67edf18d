// The first fight with Tovrek, started from the gap on the map and finished both ways.
#include "battle/fight.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "formations/formation.h"
#include "harness/battle_by_hand.h"
#include "harness/menu_session.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "shell/flags.h"

namespace vm {
namespace {

constexpr int kGap = 46;

// The fight's own foes may not be built yet; a stand-in fights in their place, in the catalogue's own formation.
class StandIn {
public:
    StandIn() : formation_(const_cast<Formation&>(*Battles::find("tovrek1"))), waves_(formation_.waves) {
        formation_.waves = {{{.foe = "Dummy", .x = 780, .y = 320}}};
    }
    ~StandIn() { formation_.waves = waves_; }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

private:
    Formation& formation_;
    std::vector<Wave> waves_;
};

// Either half of the gap starts the fight; won or lost, both halves are spent and Lirien is gone.
TEST(TovreksAmbush, WonOrLostItTakesLirienAndSpendsBothHalvesOfTheGap) {
    const StandIn standIn;
    for (const auto& [half, won] : {std::pair{2, true}, {3, true}, {2, false}}) {
        SCOPED_TRACE(testing::Message() << "half " << half << (won ? ", won" : ", lost"));
        dev::MenuSession game;
        dev::BattleByHand hand(game);
        Flags::LIRZ_KIDNAPPED.quantity = 0;
        game.setParty({1, 2, 5}, 14);
        game.enterMap(kGap, 15, 7);
        Game::mapNo = MapData::mapNo;
        Game::battleNo = half;
        stage().run(Game::startBattle);
        game.step();
        EXPECT_FALSE(Game::fleeable);

        while (hand.waitForTurn()) {
            if (won) {
                for (Foe* foe : Battle::foes) foe->realHP = std::min(foe->realHP, 1);
            } else {
                for (Player* hero : Battle::allPlayers()) hero->takeHit(HitStats{.damage = 1e9, .accuracy = 1e9});
            }
            hand.attack();
        }
        game.step(200);
        if (won) {
            hand.waitForTurn();
            hand.press("rewards/done");
        }
        ASSERT_TRUE(game.stepUntil([] { return Game::mode == Game::MAP && !Battle::stage; }));

        EXPECT_EQ(Maps::entry(Maps::foeData, kGap, 2), Maps::kDone);
        EXPECT_EQ(Maps::entry(Maps::foeData, kGap, 3), Maps::kDone);
        EXPECT_FALSE(Players::player2->inParty());
        EXPECT_EQ(Flags::LIRZ_KIDNAPPED.quantity, 1);
    }
}

}  // namespace
}  // namespace vm
