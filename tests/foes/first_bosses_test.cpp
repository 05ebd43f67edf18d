// The cyclopes, and the two heroes who are fought in the first chapter.
#include <gtest/gtest.h>

#include "battle/players.h"
#include "capture/foes.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "foes/cyclopes.h"
#include "foes/foe_watching.h"
#include "harness/battle_session.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"

namespace vm {
namespace {

// Each row keeps a foe in one condition for 120 turns through turnsOf and compares the whole set
// of clips it began with, so an extra action fails the row just as a missing one does. The rows at
// 0.745 and 0.73 lie close on either side of a change: attack1 drops out and attack3 and two
// specials come in.
TEST(BossTurns, FollowHealthAndStatuses) {
    const struct {
        std::string_view foe;
        std::vector<Status> statuses;
        // A share of the foe's maxHP, which turnsOf turns into realHP before every turn.
        double health;
        Actions expected;
    } cases[] = {
        {"BossCyclopsDesert", {}, 0.745, {"attack1", "attack2", "magic1"}},
        {"BossCyclopsDesert", {}, 0.73, {"attack2", "attack3", "magic1", "special1", "special2"}},
        {"BossCyclopsDesert", {}, 0.3, {"magic2"}},
        {"BossCyclopsDesert", {Status::BERSERK}, 0.3, {"attack2"}},
        {"BossCyclopsGlacial", {}, 1, {"attack2", "attack3", "magic1"}},
        {"BossCyclopsGlacial", {}, 0.3, {"attack3", "attack4", "magic1", "magic3"}},
        {"BossCyclopsInfernal", {}, 0.5, {"attack2", "attack3", "attack5", "magic1"}},
        {"BossCyclopsInfernal", {Status::BERSERK}, 1, {"attack5"}},
        {"NormalLirien", {}, 1, {"attack1", "magic4", "magic5"}},
        {"NormalLirien", {Status::SYPHON}, 1, {"attack1"}},
    };
    FoeBout bout;
    for (const auto& [foe, statuses, health, expected] : cases) {
        bout.fight({foe, "SlimeWater"});
        EXPECT_EQ(turnsOf(bout, bout.foe(), statuses, health), expected) << foe << " at " << health;
    }
}

// Every move is played with Options::multihits off and then on, and the blows must match the
// single or the multi column. For special2 that is 1 and then 4, while attack1 stays at 3 either
// way.
TEST(BossMoves, StrikeAsOftenAsTheirPowerIsShared) {
    const std::tuple<std::string_view, std::string_view, int, int> cases[] = {
        {"BossCyclopsDesert", "attack1", 3, 3},
        {"BossCyclopsDesert", "special2", 1, 4},
        {"BossCyclopsGlacial", "attack4", 2, 2},
        {"NormalWhiskett", "attack2", 2, 4},
    };
    FoeBout bout;
    for (const auto& [foe, action, single, multi] : cases) {
        for (const bool multihits : {false, true}) {
            Options::multihits = multihits;
            bout.fight({foe});
            // Made after the fight, so that it hooks the heroes of this bout, and destroyed at the
            // end of the pass, which clears the callbacks that hold its address.
            Tally tally;
            play(bout, bout.foe(), action);
            EXPECT_EQ(tally.blows, multihits ? multi : single) << foe << " " << action;
            // However many blows a move is split into, Battle::finalHit may be up for just one of
            // them.
            EXPECT_EQ(tally.finalBlows, 1) << foe << " " << action;
        }
    }
}

// Three rounds pass while the idol still stands, and they must not count towards the wait. Once it
// has fallen the cyclops is alone for two rounds, and the third brings the count to 2.
TEST(DesertCyclops, CallsForHelpOnHisThirdTurnAlone) {
    FoeBout bout;
    bout.fight({"IdolStone", "BossCyclopsDesert"});
    for (int round = 0; round < 3; ++round) bout.passRound();
    bout.strike(bout.foe(0), 2);
    for (const int expected : {1, 1, 2}) {
        bout.passRound();
        EXPECT_EQ(Battle::foeCount(), expected);
    }
}

TEST(DesertCyclops, ShowsHisWoundsAndHisFallIsRecorded) {
    FoeBout bout;
    bout.fight({"BossCyclopsDesert", "IdolStone"});
    bout.strike(bout.foe(), 0.7);
    EXPECT_EQ(bout.foe().clip()->skinDamage, 3);
    // Health is filled up again before the light blow, so a skin worked out afresh from present
    // health would show less than 3.
    bout.foe().setHP();
    bout.strike(bout.foe(), 0.01);
    EXPECT_EQ(bout.foe().clip()->skinDamage, 3) << "wounds never close";

    // His fall is recorded as a win even over an earlier capture, and in a rush too.
    Flags::CYCLOPS_DEFEATED.quantity = 2;
    Flags::battleEvent = Flags::BOSS_RUSH;
    bout.strike(bout.foe(), 2);
    // The quantity goes from 2 to 1, so the fall writes its own value; adding to the old one would
    // give 3.
    EXPECT_EQ(Flags::CYCLOPS_DEFEATED.quantity, 1);
    EXPECT_FALSE(family::oneSisterDown);
}

// A summon enters the entrance clip after both of its random delays, which could otherwise skip the heroes' exit.
TEST(CyclopsSummons, SendTheHeroesOffBeforeTheyStrike) {
    // Raised before each battle, so the 36 summonings run on seeds 1 to 36 and meet different
    // random delays.
    std::uint64_t seed = 0;
    for (const std::string_view cyclops : {"BossCyclopsDesert", "BossCyclopsGlacial", "BossCyclopsInfernal"}) {
        for (int summoning = 0; summoning < 12; ++summoning) {
            dev::BattleSession battle({.seed = ++seed});
            battle.setParty({1, 2, 3}, 30);
            ASSERT_TRUE(battle.begin({"MammothWar"}));
            Summon& summon = *Summons::find(cyclops);
            Summons::PARTY_SUMMONS[0] = &summon;
            // Exactly the price of the summon, so the command can be paid for.
            Battle::SP = summon.SP;
            ASSERT_TRUE(battle.command(static_cast<Spell*>(&summon)));
            // The next wait ends when there is no controller, which is also true before the summon
            // has begun. Without this wait it could end at once, having watched nothing.
            ASSERT_TRUE(battle.await([] { return Battle::summonController != nullptr; }));
            bool heroesLeft = false;
            ASSERT_TRUE(battle.await([&] {
                // The heroes' exit is over long before the summon is, so it is remembered with |=
                // from whichever check finds all of them in the flee clip together.
                heroesLeft |= std::ranges::all_of(Battle::players,
                                                  [](const Player* hero) { return hero->graphic->lastAnim == "flee"; });
                return Battle::summonController == nullptr;
            }));
            EXPECT_TRUE(heroesLeft) << cyclops << " on summoning " << summoning;
        }
    }
}

TEST(DesertCyclops, AnswersAPokeInTheEye) {
    FoeBout bout;
    bout.fight({"BossCyclopsDesert"});
    bout.step(3);
    bout.click("poke");
    EXPECT_EQ(Global::bounce, 1);
    EXPECT_FALSE(bout.find("ring-a"));
}

TEST(CyclopsSisters, TheSurvivorActsTwiceAndOnlyHerFallCounts) {
    FoeBout bout;
    bout.fight({"BossCyclopsInfernal", "BossCyclopsGlacial"});
    const auto movesInARound = [&] {
        // The list of actions covers the whole bout, so a round's moves are the difference between
        // two counts. Other clips, such as stand, are left out.
        const auto moves = [&] {
            return std::ranges::count_if(bout.actionsOf("BossCyclopsGlacial"), [](const std::string& action) {
                return action.starts_with("attack") || action.starts_with("magic");
            });
        };
        const auto before = moves();
        bout.passRound();
        return moves() - before;
    };
    EXPECT_EQ(movesInARound(), 1);

    bout.strike(bout.foe(0), 2);
    EXPECT_EQ(Flags::SUPER_CYCLOPS_DEFEATED.quantity, 0);
    // Making a sample of the survivor's own kind must not disturb what is remembered about the
    // fallen sister, or the next round would show one move again.
    Foe::sample(bout.foe(1).record);
    EXPECT_EQ(movesInARound(), 2);
    EXPECT_EQ(movesInARound(), 2);

    bout.strike(bout.foe(1), 2);
    EXPECT_EQ(Flags::SUPER_CYCLOPS_DEFEATED.quantity, 1);
    // The sisters have a flag of their own, and the desert cyclops's flag stays untouched.
    EXPECT_EQ(Flags::CYCLOPS_DEFEATED.quantity, 0);
}

TEST(RivalHeroes, WhiskettGuardsEveryThirdTurnAndLeavesWhenWet) {
    FoeBout bout;
    bout.fight({"NormalWhiskett", "SlimeWater"});
    for (int turn = 1; turn <= 6; ++turn) {
        bout.passRound();
        // The count runs over the whole bout and turn / 3 rounds down, so the expected values are
        // 0, 0, 1, 1, 1, 2.
        EXPECT_EQ(std::ranges::count(bout.actionsOf("NormalWhiskett"), "defend"), turn / 3);
    }
    // The blow takes almost no health; it is there for its water, at degree 100.
    bout.strike(bout.foe(), 0.01, {.element = Element::WATER, .elementDegree = 100});
    bout.passRound();
    EXPECT_TRUE(bout.foe().gone);
    EXPECT_EQ(SaveData::foesSpared, 1);
    EXPECT_TRUE(Medals::catPerson.unlocked);
    // Leaving counts as a foe spared, but it earns catPerson here, where Lirien's departure earns
    // showMercy.
    EXPECT_FALSE(Medals::showMercy.unlocked);
    EXPECT_TRUE(Foes::isScanned2("NormalWhiskett"));
}

TEST(RivalHeroes, LirienGivesUpOnceEveryoneIsLovedAndLeavesATurnLater) {
    FoeBout bout;
    bout.fight({"NormalLirien"});
    for (Player* hero : Battle::players) hero->status[Status::LOVED] = 9;
    bout.passRound();
    EXPECT_TRUE(Medals::niceGuy.unlocked);
    // The first round brings the surrender and its medal only. Lirien leaves in the second, and as
    // the sole foe ends the battle.
    EXPECT_FALSE(bout.foe().gone);
    bout.passRound();
    EXPECT_TRUE(bout.over());
    EXPECT_TRUE(Medals::showMercy.unlocked);
}

}  // namespace
}  // namespace vm
