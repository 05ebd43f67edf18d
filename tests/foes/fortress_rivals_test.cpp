// Tovrek and Mireth, the two heroes who are fought in the second chapter.
#include <gtest/gtest.h>

#include "battle/players.h"
#include "capture/catching.h"
#include "capture/foes.h"
#include "clips/spell_mc.h"
#include "foes/foe_watching.h"
#include "progress/medals.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/spells.h"

namespace vm {
namespace {

// The first half looks at single turns in a fixed condition, where attack5 pushes out everything
// else at 0.19, the radio call included. The second half plays real rounds, because the rhythm of
// the calls shows only in a running count.
TEST(Tovrek, TurnsGoByHisHealthAndEveryThirdIsARadioCall) {
    const struct {
        double health;
        Actions expected;
    } cases[] = {
        {1, {"attack3", "attack4", "shoot1", "shoot2", "magic1"}},
        {0.19, {"attack5"}},
    };
    FoeBout bout;
    for (const auto& [health, expected] : cases) {
        bout.fight({"NormalTovrek"});
        EXPECT_EQ(turnsOf(bout, bout.foe(), {}, health), expected) << health;
    }

    bout.fight({"NormalTovrek", "SlimeWater"});
    for (int turn = 1; turn <= 6; ++turn) {
        // Filled up before each round, so that damage cannot bring him down to where he uses
        // nothing but attack5.
        bout.foe().realHP = bout.foe().maxHP;
        bout.passRound();
        // Rounded down, the expected calls are 0, 0, 1, 1, 1, 2.
        EXPECT_EQ(std::ranges::count(bout.actionsOf("NormalTovrek"), "magic1"), turn / 3) << turn;
    }
}

// The cyclopes share a move's power among more blows when multihits is on. His attack4 and attack5
// must give 2 and 6 blows under both settings, with a single final one.
TEST(Tovrek, StrikesAFixedNumberOfTimesWhateverTheOption) {
    FoeBout bout;
    for (const bool multihits : {false, true}) {
        Options::multihits = multihits;
        for (const auto& [action, blows] : {std::pair{"attack4", 2}, {"attack5", 6}}) {
            bout.fight({"NormalTovrek"});
            Tally tally;
            play(bout, bout.foe(), action);
            EXPECT_EQ(tally.blows, blows) << action;
            EXPECT_EQ(tally.finalBlows, 1) << action;
        }
    }
}

// Beside the tank he is a quarter weaker, sends no flybots, and only then goes into the bestiary.
TEST(Tovrek, IsWeakerBesideTheTankAndOnlyThenRecorded) {
    FoeBout bout;
    // Set before the fight, because his strength depends on which of his battles this is.
    Flags::battleEvent = Flags::TOVREK_BATTLE_2;
    bout.fight({"FlybotRed", "NormalTovrek", "FlybotRed"});
    const Foe& laboratory = bout.foe(1);
    // Copied out now, as the next fight brings in new foes and the reference must not be used
    // after that.
    const double fullAttack = laboratory.attack, fullHP = laboratory.HP;
    const int fullMaxHP = laboratory.maxHP;
    bout.strike(bout.foe(1), 2);
    EXPECT_FALSE(Foes::isScanned2("NormalTovrek"));

    Flags::battleEvent = Flags::TOVREK_BATTLE_3;
    bout.fight({"SlimeWater", "SlimeWater", "NormalTovrek"});
    Foe& tovrek = bout.foe(2);
    EXPECT_DOUBLE_EQ(tovrek.attack, fullAttack * 0.75);
    EXPECT_DOUBLE_EQ(tovrek.HP, fullHP * 0.75);
    // maxHP is a whole number, so the three quarters go through toInt, while attack and HP are
    // compared as doubles.
    EXPECT_EQ(tovrek.maxHP, toInt(fullMaxHP * 0.75));
    EXPECT_EQ(tovrek.realHP, tovrek.maxHP);
    EXPECT_EQ(tovrek.dropList.size(), 3U);

    bout.strike(bout.foe(0), 2);
    for (int call = 0; call < 4; ++call) {
        // At full health a call is not spent on the medipack, so all four calls could have brought
        // a flybot into the empty slot 0.
        tovrek.realHP = tovrek.maxHP;
        play(bout, tovrek, "magic1");
    }
    EXPECT_TRUE(bout.foe(0).gone) << "no flybot takes a fallen slot";
    bout.strike(tovrek, 2);
    EXPECT_TRUE(Foes::isScanned2("NormalTovrek"));
}

TEST(Tovrek, HealsOnceAndSendsFlybotsIntoTheFirstFreeSlot) {
    FoeBout bout;
    Flags::battleEvent = Flags::TOVREK_BATTLE_2;
    bout.fight({"FlybotRed", "NormalTovrek", "FlybotRed"});
    Foe& tovrek = bout.foe(1);
    bout.strike(bout.foe(0), 2);
    bout.strike(bout.foe(2), 2);

    tovrek.realHP = tovrek.maxHP / 3;
    play(bout, tovrek, "magic1");
    // He must pass a third plus a quarter of his health. With a maxHP of 1200 he starts at 400 and
    // has to end above 700.
    EXPECT_GT(tovrek.realHP, tovrek.maxHP / 3 + tovrek.maxHP / 4) << "the medipack";
    EXPECT_TRUE(bout.foe(2).gone) << "on normal a heal brings no help";

    tovrek.realHP = tovrek.maxHP / 3;
    play(bout, tovrek, "magic1");
    // Back at the same low health, he gets nothing from the second call. It brings a flybot
    // instead, and only one, so slot 0 stays empty.
    EXPECT_EQ(tovrek.realHP, tovrek.maxHP / 3) << "only one medipack a battle";
    EXPECT_FALSE(bout.foe(2).gone) << "slot 2 is refilled first";
    EXPECT_TRUE(bout.foe(0).gone);
}

// Beside the tank, Lirien can talk him round once both are battered: all three foes give up and leave.
TEST(Tovrek, LiriensPleaMakesTheBatteredFortressYield) {
    // The plea is made twice: at half health, where it must change nothing, and at a quarter,
    // where it must work.
    for (const bool battered : {false, true}) {
        FoeBout bout;
        Flags::battleEvent = Flags::TOVREK_BATTLE_3;
        bout.fight({"SlimeWater", "SlimeWater", "NormalTovrek"});
        // Only slots 0 and 2 are wounded. Slot 1 keeps its health and still has to give up with
        // the others.
        for (const int slot : {0, 2}) bout.foe(slot).realHP = bout.foe(slot).maxHP / (battered ? 4 : 2);
        stage().run([] {
            // No command was chosen in this bout, so the action is filled in by hand, and before
            // the clip that carries it out is started.
            Battle::action.caster = Battle::currentPlayer = &*Players::byNumber(2);
            Battle::action.skill = Spells::kyun;
            Battle::action.target = Battle::player(0);
            Battle::action.reach = TargetKind::ALL_ALLY;
            const Ref<SpellMC> plea = SpellMC::create("Kyun");
            plea->start();
        });
        bout.settle();
        EXPECT_EQ(Medals::baitAndSwitch.unlocked, battered);
        for (const int slot : {0, 1, 2}) EXPECT_EQ(bout.foe(slot).has(Status::SURRENDER), battered) << slot;
        if (!battered) continue;
        // Surrender comes first and leaving follows on a later turn, so up to two rounds are
        // allowed, stopping as soon as the battle is over.
        for (int round = 0; round < 2 && !bout.over(); ++round) bout.passRound();
        EXPECT_TRUE(bout.over()) << "every foe has left";
        EXPECT_TRUE(Foes::isScanned2("NormalTovrek"));
    }
}

// On the road he still calls flybots, and with the tank beaten and his turret still up, one takes the tank's place.
TEST(Tovrek, InTheAmbushAFlybotMayTakeAFallenTanksSlot) {
    FoeBout bout;
    Flags::battleEvent = Flags::TOVREK_BATTLE_1;
    bout.fight({"SlimeWater", "SlimeWater", "NormalTovrek"});
    Foe& tank = bout.foe(0);
    bout.strike(tank, 2);
    play(bout, bout.foe(2), "magic1");
    // The slot must hold another foe object, not the old one revived. In the third battle the same
    // call leaves the slot empty.
    EXPECT_NE(&bout.foe(0), &tank);
    EXPECT_TRUE(bout.foe(0).is("FlybotRed"));
}

// On normal his gauge never fills; on hard it fills after 70 percent of his health in damage, and the next radio call
// is his limit break.
TEST(Tovrek, CastsHisLimitBreakOnHardOnly) {
    for (const Options::Difficulty difficulty : {Options::NORMAL, Options::HARD}) {
        FoeBout bout;
        Options::difficulty = difficulty;
        bout.fight({"NormalTovrek"});
        Foe& tovrek = bout.foe();
        // On normal the flag is up from the start, which is why the last check looks at it on hard
        // alone.
        EXPECT_EQ(tovrek.zombieLimit, difficulty == Options::NORMAL);
        for (int blow = 0; blow < 4; ++blow) {
            bout.strike(tovrek, 0.2);
            // Health is restored after every blow, so he survives and the gauge has to count
            // damage dealt, not health missing. Four blows of 0.2 make 0.8, past the 0.7 needed;
            // three would stop at 0.6.
            tovrek.realHP = tovrek.maxHP;
        }
        int ions = 0;
        // The bout's own callback is kept in watch and still called first, since assigning a new
        // one would otherwise drop it. The sum counts frames in which an Ion is seen, not ions, so
        // only whether it is above 0 means anything.
        bout.afterFrame = [&, watch = bout.afterFrame] {
            watch();
            ions += static_cast<bool>(bout.find("Ion"));
        };
        play(bout, tovrek, "magic1");
        EXPECT_EQ(ions > 0, difficulty == Options::HARD);
        EXPECT_FALSE(difficulty == Options::HARD && tovrek.zombieLimit) << "the gauge is spent";
    }
}

TEST(Mireth, TurnsGoByHerHealthAndEveryThirdCallsTheWoods) {
    const struct {
        double health;
        Actions expected;
    } cases[] = {
        {1, {"attack1", "shoot1", "shoot3", "magic1"}},
        {0.55, {"itemeat", "magic1"}},  // the meal waits while nothing lets her eat
    };
    FoeBout bout;
    for (const auto& [health, expected] : cases) {
        bout.fight({"IdolWood", "NormalMireth", "IdolWood"});
        // turnsOf puts her back to stand as soon as a turn has begun, so the meal never gets as
        // far as healing her and can be chosen again.
        EXPECT_EQ(turnsOf(bout, bout.foe(1), {}, health), expected) << health;
    }
}

// Four of her ailments and wounds together, and she gives up: that turn with no clip, the next one leaving.
TEST(Mireth, GivesUpWhenSoreEnoughAndLeavesOnHerNextTurn) {
    const struct {
        double health;
        std::vector<Status> ailments;
        bool givesUp;
    } cases[] = {
        {0.04, {}, true},
        {0.19, {Status::WET, Status::CURSE}, true},
        {0.19, {Status::WET}, false},
        {1, {Status::BURN, Status::POISON, Status::TIRED, Status::BAD_LUCK}, true},
        {1, {Status::BURN, Status::POISON, Status::TIRED, Status::STUN}, false},
    };
    // The rows fit a count where each listed ailment is worth 1 and health of 0.19 is worth 2.
    // With two ailments that makes 4 and she yields; with one it makes 3 and she fights on. Stun
    // adds nothing, so the last row also stops at 3.
    for (const auto& [health, ailments, givesUp] : cases) {
        FoeBout bout;
        bout.fight({"IdolWood", "NormalMireth", "IdolWood"});
        Foe& mireth = bout.foe(1);
        mireth.realHP = toInt(health * mireth.maxHP);
        for (const Status ailment : ailments) mireth.status[ailment] = 3;
        // A single turn is taken directly, so that the surrender and the missing clip can be
        // checked before a round moves on.
        stage().run([&] { mireth.takeTurn(); });
        EXPECT_EQ(mireth.has(Status::SURRENDER), givesUp) << health << " with " << ailments.size();
        EXPECT_EQ(Medals::childMinder.unlocked, givesUp);
        if (!givesUp) continue;
        EXPECT_EQ(mireth.graphic->lastAnim, "stand") << "she gives up without a clip";
        for (int round = 0; round < 2; ++round) bout.passRound();  // this round's turn is spent
        EXPECT_TRUE(mireth.gone);
        EXPECT_TRUE(Medals::showMercy.unlocked);
    }
}

// On hard she never wastes a water arrow on a hero who is wet already.
TEST(Mireth, OnHardAWetHeroGetsSparkOrFrost) {
    for (const Options::Difficulty difficulty : {Options::NORMAL, Options::HARD}) {
        FoeBout bout;
        Options::difficulty = difficulty;
        bout.fight({"IdolWood", "NormalMireth", "IdolWood"});
        std::set<std::string> arrows;
        // The arrows are looked for in every frame, because they may have left the stage by the
        // time the move has settled.
        bout.afterFrame = [&, watch = bout.afterFrame] {
            watch();
            for (const char* arrow : {"AquaArrow2", "SparkArrow2", "FrostArrow2"}) {
                if (bout.find(arrow)) arrows.insert(arrow);
            }
        };
        for (int shot = 0; shot < 24; ++shot) {
            // Wet is renewed before each shot, so it cannot run out during the 24.
            for (Player* hero : Battle::players) hero->status[Status::WET] = 5;
            play(bout, bout.foe(1), "shoot1");
        }
        // On normal the water arrow has to turn up at least once in 24 shots, and on hard not at
        // all.
        EXPECT_EQ(arrows.contains("AquaArrow2"), difficulty == Options::NORMAL);
        EXPECT_TRUE(arrows.contains("SparkArrow2") && arrows.contains("FrostArrow2"));
    }
}

TEST(Mireth, EatsOnceAndHerMealEndsThroughTheHeal) {
    FoeBout bout;
    bout.fight({"IdolWood", "NormalMireth", "IdolWood"});
    Foe& mireth = bout.foe(1);
    mireth.realHP = mireth.maxHP / 2;
    play(bout, mireth, "itemeat");
    // With a maxHP of 1000 she starts at 500 and must end above 700.
    EXPECT_GT(mireth.realHP, mireth.maxHP / 2 + mireth.maxHP / 5);
    EXPECT_EQ(mireth.graphic->lastAnim, "stand");
    mireth.realHP = mireth.maxHP / 2;
    for (int round = 0; round < 6; ++round) bout.passRound();
    // Half health would tempt her to eat again, but the count covers the whole bout, the meal
    // above included, and must stay at 1.
    EXPECT_EQ(std::ranges::count(bout.actionsOf("NormalMireth"), "itemeat"), 1);
}

// The oak sends everyone on her side off the stage: her escorts leave for good with their loot, and only she comes
// back. Help then comes into their empty slots, never into one that was not there.
TEST(Mireth, HerLimitBreakSendsHerEscortsAwayForGood) {
    FoeBout bout;
    bout.fight({"IdolWood", "NormalMireth", "IdolWood"});
    Foe& mireth = bout.foe(1);
    Foe& escort = bout.foe(0);
    bout.strike(mireth, 0.3);
    EXPECT_FALSE(mireth.zombieLimit);
    // Together the two blows make 0.55 of her health, which fills the gauge; 0.3 alone did not.
    bout.strike(mireth, 0.25);
    EXPECT_TRUE(mireth.zombieLimit);

    play(bout, mireth, "magic1");
    EXPECT_FALSE(mireth.zombieLimit) << "the gauge is spent";
    EXPECT_TRUE(escort.gone && bout.foe(2).gone);
    EXPECT_TRUE(escort.finalDrops.has_value()) << "escorts leave with their loot";
    EXPECT_FALSE(mireth.gone);
    EXPECT_EQ(mireth.graphic->lastAnim, "stand");

    // The gauge is empty now, so the same move is an ordinary call for help. She is at 0.45, hence
    // two helpers.
    play(bout, mireth, "magic1");
    EXPECT_EQ(Battle::foeCount(), 3) << "below half she calls two";
    // The list still has three places, so the helpers took the empty ones and added none.
    EXPECT_EQ(Battle::foes.size(), 3U);
    EXPECT_NE(&bout.foe(0), &escort);
}

TEST(Mireth, HerFallIsABossDefeatWithItsMedal) {
    FoeBout bout;
    bout.fight({"IdolWood", "NormalMireth", "IdolWood"});
    bout.strike(bout.foe(1), 2);
    EXPECT_TRUE(Foes::isScanned2("NormalMireth"));
    EXPECT_TRUE(Catching::bossDefeated);
}

}  // namespace
}  // namespace vm
