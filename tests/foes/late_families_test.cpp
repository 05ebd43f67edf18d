// The rules that set the dolls, golems, bits, hydras, dragons, fallen, boulders, monoliths and hands apart.
#include <gtest/gtest.h>

#include "battle/players.h"
#include "battle_screen/battle_menu.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "foe_watching.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/main.h"
#include "shell/options.h"

namespace vm {
namespace {

const Status berserk = Status::BERSERK, syphon = Status::SYPHON, charge = Status::CHARGE;

// Dropping the foe to 1 HP first lets a blow of a tenth of its maximum fell it, so neither its
// health nor much overkill plays a part in the tests that use this.
void kill(FoeBout& bout, int slot) {
    bout.foe(slot).realHP = 1;
    bout.strike(bout.foe(slot), 0.1);
}

// The foe picks its own move here, whereas play names one; settling lets the move finish before
// the caller looks at the slots.
void takeTurn(FoeBout& bout, Foe& foe) {
    stage().run([&] { foe.takeTurn(); });
    bout.settle();
}

// The pairs of rows pin which status wins when several are on. FallenBurned answers charge with
// special2, but charge with berserk gives attack2 or attack3; syphon turns the charged
// MonolithViking to evade and the charged MonolithCosmic to attack1.
TEST(LateFoeTurns, FollowHealthAndStatusesInEachClassesOwnOrder) {
    const struct {
        std::string_view foe;
        std::vector<Status> statuses;
        double health;
        // Compared as a whole, so a move that should not turn up fails the case just as a missing
        // one does.
        Actions expected;
    } cases[] = {
        {"DollLirien", {berserk, syphon}, 1, {"attack2"}},
        {"DollTovrek", {syphon, charge}, 1, {"magic3"}},
        {"DollMireth", {berserk}, 0.5, {"magic6"}},
        {"GolemPearl", {berserk}, 1, {"attack2"}},
        {"GolemPearl", {berserk, syphon}, 1, {"attack1", "attack4", "attack5"}},
        {"GolemTopaz", {berserk, syphon}, 1, {"special2"}},
        {"GolemAmethyst", {}, 0.2, {"attack2", "attack5", "magic1", "magic3", "special2", "special3"}},
        {"GolemBone", {}, 0.3, {"magic1", "special5"}},
        {"BitThunder", {}, 1, {"magic2"}},  // alone, it has nobody to protect
        {"BitHoly", {}, 0.5, {"magic1", "magic2"}},
        {"BitHoly", {}, 0.7, {"magic2"}},
        {"HydraZombie", {}, 0.2, {"attack2", "attack3", "magic1", "magic2"}},
        {"HydraOrigami", {syphon}, 1, {"attack4"}},
        {"DragonOmega", {berserk}, 1, {"special4", "special7"}},
        {"DragonOmega", {berserk, syphon}, 1, {"attack1"}},
        {"DragonSea", {}, 0.2, {"attack4", "magic1", "special9"}},
        {"FallenBurned", {charge}, 1, {"special2"}},
        {"FallenBurned", {charge, berserk}, 1, {"attack2", "attack3"}},
        {"FallenCrucified", {Status::MORALE}, 1, {"attack1", "attack3", "attack4", "magic3"}},
        {"BoulderCoral", {berserk}, 1, {"special2"}},
        {"BoulderSandstone", {berserk, syphon}, 1, {"attack1", "attack2"}},
        {"MonolithViking", {charge}, 1, {"special6"}},
        {"MonolithViking", {charge, syphon}, 1, {"evade"}},
        {"MonolithCosmic", {charge, syphon}, 1, {"attack1"}},
    };
    FoeBout bout;
    for (const auto& [foe, statuses, health, expected] : cases) {
        // A new fight for each row keeps statuses and lost health from leaking into the next.
        bout.fight({foe});
        EXPECT_EQ(turnsOf(bout, bout.foe(), statuses, health), expected) << foe << " at " << health;
    }
}

// Counts are per hero struck. HydraIce's special4 on a row of three makes 3 x 1 = 3 blows, or 3 x
// 3 = 9 with multi-hits, and 3 final ones either way.
TEST(LateFoeMoves, StrikeAsOftenAsTheirPowerIsSharedAndEndOnOneFinalBlow) {
    const struct {
        std::string_view foe, action;
        // Rows that leave out the last number strike a single hero.
        int single, multi, heroes = 1;
    } cases[] = {
        {"DollDravik", "attack1", 3, 3},    {"GolemAmethyst", "attack2", 3, 6}, {"GolemAmethyst", "attack5", 4, 7},
        {"GolemBone", "attack6", 3, 3},     {"HydraIce", "special4", 1, 3, 3},  {"HydraIce", "special5", 4, 4},
        {"DragonSea", "attack5", 2, 2},     {"DragonSky", "attack6", 4, 4},     {"FallenLost", "attack3", 3, 5},
        {"BoulderMarble", "attack1", 3, 6}, {"BoulderMarble", "attack5", 3, 3}, {"BoulderDirt", "attack3", 1, 1, 3},
        {"HandSkeleton", "attack1", 3, 3},
    };
    FoeBout bout;
    for (const auto& [foe, action, single, multi, heroes] : cases) {
        for (const bool multihits : {false, true}) {
            Options::multihits = multihits;
            bout.fight({foe});
            // The tally is handed to nobody and counts while it exists, so it has to be made
            // before the move is played.
            const Tally tally;
            play(bout, bout.foe(), action);
            EXPECT_EQ(tally.blows, heroes * (multihits ? multi : single)) << foe << " " << action;
            EXPECT_EQ(tally.finalBlows, heroes) << foe << " " << action;
        }
    }
}

// The share of his maximum HP, in percent, that Dravik loses through whatever is done to his doll.
double feltByDravik(FoeBout& bout, const std::function<void(Foe&)>& deed) {
    // His health carries over from one call to the next, so only the difference counts; a negative
    // result means he was healed.
    Player& hero = *Players::player1;
    const int before = hero.realHP;
    deed(bout.foe());
    // The doll's answer may still be waiting after the deed, so the battle is stepped once and
    // settled before his health is read again.
    stage().run([] {
        Battle::menu->turnStarted = false;  // counters wait while a hero is choosing
        Battle::runBattle();
    });
    bout.settle();
    return 100.0 * (before - hero.realHP) / hero.maxHP;
}

// Dravik feels seven tenths of what his doll does, each measured against its own maximum: a blow
// of 20 % costs him 14 %, and a heal of 10 % gives back 7 %. The heal has to follow the blow, or
// there would be no lost health to fill.
TEST(Dolls, PassHurtAndHealingOnToTheirHero) {
    FoeBout bout;
    bout.fight({"DollDravik", "SlimeWater"});
    const auto hurt = [&](Foe& doll) { bout.strike(doll, 0.2); };
    EXPECT_NEAR(feltByDravik(bout, hurt), 14, 1);
    EXPECT_NEAR(feltByDravik(bout, [](Foe& doll) { stage().run([&] { doll.takeHeal(doll.maxHP / 10); }); }), -7, 1);

    bout.foe().status[syphon] = 2;
    EXPECT_EQ(feltByDravik(bout, hurt), 0);
    bout.foe().status[syphon] = 0;
    // With counters on the same blow counts twice, 2 x 14 = 28. Had the blow under syphon been
    // kept for later, the result would be higher.
    Options::counterAttacks = true;
    EXPECT_NEAR(feltByDravik(bout, hurt), 28, 2) << "doubled, and without what was lost under syphon";
}

TEST(Dolls, ReturnOverkillInFullAfterTheirDeath) {
    FoeBout bout;
    bout.fight({"DollDravik", "SlimeWater"});
    // 1.3 x 70 = 91: the whole blow is passed on. Cut off at the health the doll had, it would
    // come to no more than 70.
    EXPECT_NEAR(feltByDravik(bout, [&](Foe& doll) { bout.strike(doll, 1.3); }), 91, 2);
    EXPECT_TRUE(bout.foe().dead);
}

TEST(Golems, FinishTheirFlurryAfterTheLastHeroHasFallen) {
    FoeBout bout;
    bout.fight({"GolemPearl"});
    Foe& golem = bout.foe();
    // Only started, not settled, so that the heroes can fall while the flurry is still under way.
    bout.start(golem, "attack5");
    for (Player* hero : Battle::players) hero->dead = true;
    bout.settle();
    EXPECT_EQ(bout.actionsOf("GolemPearl").back(), "intro2");
    EXPECT_TRUE(Battle::finalHit);
}

TEST(Golems, ShedOreIntoTheSlotThatABitHasSpentItselfIn) {
    FoeBout bout;
    bout.fight({"BitFire", "GolemAmethyst"});
    // Both slots are taken, so this call must neither add a third foe nor replace the bit.
    play(bout, bout.foe(1), "magic1");
    EXPECT_EQ(Battle::foes.size(), 2u);
    EXPECT_TRUE(bout.foe(0).is("BitFire"));

    play(bout, bout.foe(0), "magic2");
    EXPECT_TRUE(bout.foe(0).gone);
    // A bit that spends itself still pays its experience, though no hero felled it.
    EXPECT_GT(Battle::experiencePool, 0);
    play(bout, bout.foe(1), "special2");
    EXPECT_TRUE(bout.foe(0).is("BitWind"));
    EXPECT_EQ(bout.foe(0).level, bout.foe(1).level);
}

TEST(Bits, ChangeInTheFireGolemsBattleAndKeepThatSkinAsASummon) {
    FoeBout bout;
    // The event has to be set before the sample is built, since the bit takes its skin and
    // resistances from it.
    Flags::battleEvent = Flags::FIRE_GOLEM_BATTLE;
    const auto bit = Foe::sample(*findFoeRecord("BitWind"));
    EXPECT_EQ(bit->skin, 3);
    EXPECT_EQ(bit->elementalResistance[Element::WIND], -1);
    EXPECT_EQ(bit->elementalResistance[Element::HOLY], 1);
    EXPECT_EQ(Summons::find("BitWind")->skinOr(3), 3);
    // Only the changed skin is kept: 3 comes back as 3, while 5 gives way to 4.
    EXPECT_EQ(Summons::find("BitWind")->skinOr(5), 4);
}

TEST(Hydras, LoseTheirHeadOnceToAHeavyBlow) {
    FoeBout bout;
    bout.fight({"HydraIce"});
    Foe& hydra = bout.foe();
    const double evade = hydra.evade;
    // The shares add up to 0.17, 0.42 and 0.67 of its health. The third blow is as heavy as the
    // second but must change nothing more, which is why evade below is doubled and not quadrupled.
    for (const auto& [share, skin] : {std::pair{0.17, 5}, {0.25, 6}, {0.25, 6}}) {
        bout.strike(hydra, share);
        EXPECT_EQ(hydra.skin, skin);
        EXPECT_EQ(hydra.clip()->skin, skin);
    }
    EXPECT_EQ(hydra.evade, 2 * evade);
    EXPECT_EQ(hydra.elementalResistance[Element::HOLY], -1);
    EXPECT_EQ(turnsOf(bout, hydra), (Actions{"attack2", "magic1"}));
}

TEST(Hydras, RegrowOnEverySecondTurnAndCountAsBeatenOnlyWithTheLastHead) {
    FoeBout bout;
    Flags::battleEvent = Flags::ICE_HYDRA;
    bout.fight({"HydraIce", "HydraIce"});
    Flags::battleEvent = Flags::ICE_HYDRA;
    EXPECT_EQ(Battle::hydras, 2);
    kill(bout, 0);
    // The first turn leaves the gap open and the second fills it, bringing the count of hydras
    // back to two.
    takeTurn(bout, bout.foe(1));
    EXPECT_EQ(Battle::foeCount(), 1);
    takeTurn(bout, bout.foe(1));
    EXPECT_EQ(Battle::foeCount(), 2);
    EXPECT_EQ(Battle::hydras, 2);

    // The regrown head falls again while the other stands, so the victory is not recorded until
    // slot 1 is empty of life too.
    kill(bout, 0);
    EXPECT_EQ(Flags::ICE_HYDRA_DEFEATED.quantity, 0);
    kill(bout, 1);
    EXPECT_EQ(Flags::ICE_HYDRA_DEFEATED.quantity, 1);
}

TEST(Boulders, RollThroughARowWithAFallenHeroAndLeaveEveryoneOnStage) {
    FoeBout bout;
    Options::idlePlayers = false;
    bout.fight({"BoulderDirt"});
    Player& fallen = *Battle::players.back();
    fallen.dead = true;
    fallen.realHP = 0;
    play(bout, bout.foe(), "attack3");
    // The fallen hero is checked as well: the roll must not start a clip on him either.
    for (const Player* hero : Battle::players) EXPECT_EQ(hero->clip()->script().action, "stand");
    EXPECT_EQ(bout.foe().clip()->x, bout.foe().graphic->ox);
}

TEST(Monoliths, CounterOnlyWhenNearlyBroken) {
    FoeBout bout;
    bout.fight({"MonolithViking"});
    Foe& monolith = bout.foe();
    // The two values close in on the mark from both sides; a last animation of stand means that no
    // counter came.
    for (const auto& [health, action] : {std::pair{0.335, "stand"}, {0.325, "attack1"}}) {
        monolith.realHP = toInt(health * monolith.maxHP);
        stage().run([&] { monolith.counter2(); });
        EXPECT_EQ(monolith.graphic->lastAnim, action);
    }
}

TEST(Hands, SwapWeaponsUndergroundUnlessBerserk) {
    FoeBout bout;
    bout.fight({"HandMagma"});
    Foe& hand = bout.foe();
    const auto weaponsOverTime = [&](int berserkStacks) {
        std::set<int> weapons;
        for (int dive = 0; dive < 25; ++dive) {
            // Set again before each dive, so that berserk cannot run out along the way. One
            // distinct weapon after 25 dives means it was never swapped.
            hand.status[berserk] = berserkStacks;
            play(bout, hand, "attack3");
            weapons.insert(hand.clip()->weapon);
        }
        return weapons.size();
    };
    EXPECT_EQ(weaponsOverTime(2), 1u);
    EXPECT_GT(weaponsOverTime(0), 1u);
}

TEST(Hands, NeverGiveUpTheirSlot) {
    FoeBout bout;
    bout.fight({"HandZombie", "GolemAmethyst"});
    kill(bout, 0);
    // The same move fills the slot of a spent bit, but a dead hand still holds its place and is
    // not replaced.
    play(bout, bout.foe(1), "special2");
    EXPECT_TRUE(bout.foe(0).is("HandZombie"));
    EXPECT_TRUE(bout.foe(0).dead);
}

}  // namespace
}  // namespace vm
