// From the map into a battle and back, by pointer and with everything drawn.
#include "battle/fight.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "front_end/save/save_slots.h"
#include "front_end/save/saved_game.h"
#include "harness/battle_by_hand.h"
#include "harness/menu_session.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "progress/save_data.h"

namespace vm {
namespace {

// Keys both the battle that meet() registers and the foeData entry checked after the fight, so the
// two must stay the same number.
constexpr int kMarker = 7;

// Starts a battle as a foe on the map would.
void meet(dev::GameSession& game, StaticText formation) {
    MapData::battles[kMarker] = {.formation = formation, .background = 1, .respawn = true};
    Game::mapNo = MapData::mapNo;
    Game::battleNo = kMarker;
    stage().run(Game::startBattle);
    game.step();
}

TEST(Journey, AFoeIsCaughtSummonedNamedAndMovedAndIsStillThereAfterALoad) {
    dev::MenuSession game;
    dev::BattleByHand hand(game);
    game.setParty({1, 2, 3}, 30);
    game.enterMap(152, 8, 7);
    game.afterFrame = [] { stage().render(); };
    meet(game, "forest4");
    int rewards = 0;
    Game::onDeath = [&rewards] { ++rewards; };

    ASSERT_TRUE(hand.waitForTurn());
    Foe& quarry = *Battle::foe(0);
    Summon& summon = *Summons::find(quarry.className());
    quarry.realHP = 1;
    hand.pick("tactics", "capture");
    hand.aimAt(quarry);
    ASSERT_TRUE(hand.waitForTurn());

    // Gives exactly the price of the summon, so the zero checked below shows that the whole price
    // was taken, and taken once.
    Battle::SP = summon.SP;
    hand.pick("summon", summon.key);
    hand.aimAt(*Battle::randomFoe());
    EXPECT_EQ(Battle::SP, 0);
    while (hand.waitForTurn()) {
        // std::min brings the living down to one HP but leaves a fallen foe at zero; a plain
        // assignment of 1 would give it HP again.
        for (Foe* foe : Battle::foes) foe->realHP = std::min(foe->realHP, 1);
        hand.attack();
    }
    game.step(200);
    hand.waitForTurn();
    hand.press("rewards/done");
    ASSERT_TRUE(game.stepUntil([] { return Game::mode == Game::MAP && !Battle::stage; }));
    game.step(30);
    EXPECT_EQ(Game::maps->heroCell(), (Cell{8, 7}));
    EXPECT_EQ(Maps::foeData[152][kMarker], Maps::kRespawns);
    EXPECT_EQ(rewards, 1);

    const std::string owned = "owned/" + summon.fname;
    game.open("skills", {"summons", "rename", owned});
    game.step(12);
    // Empties the name field first, since the typed text would otherwise be added to the name
    // already there.
    for (int erased = 0; erased < 30; ++erased) stage().pressKey(EditKey::Backspace);
    stage().typeText("Pudding");
    game.click("confirm");
    Options::stylus = true;
    // The menu counts its slots from one and PARTY_SUMMONS from zero, so slot5 is the entry read
    // as [4] below.
    game.open("skills", {"summons", "slot1", "slot5"});
    ASSERT_TRUE(SaveData::saveGame("file1"));
    // Takes the summon away after the save is written, so that its place in the party can come
    // back only through restore().
    Summons::loseSummon(summon);
    SaveSlots::loadAllFiles();
    ASSERT_TRUE(SaveSlots::at(1));
    stage().run([] { SaveSlots::at(1)->restore(); });
    EXPECT_EQ(Summons::PARTY_SUMMONS[4], &summon);
    EXPECT_EQ(summon.displayName(), "Pudding");
}

}  // namespace
}  // namespace vm
