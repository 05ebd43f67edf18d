// What the families of the first areas do that a sweep cannot judge: their rules, counts and memories.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "foes/cats.h"
#include "foes/foe_watching.h"
#include "items/items.h"
#include "shell/flags.h"
#include "shell/main.h"
#include "shell/options.h"

namespace vm {
namespace {

// Rows with two statuses show which one a family heeds first. SlimeLava under syphon alone uses
// attack1, but with berserk added it uses attack2, whereas IdolGem under the same pair keeps to
// attack1. SlimeBigMud at 0.495 and 0.48 straddles the health at which attack3 takes the place of
// attack2.
TEST(FoeTurns, FollowHealthAndStatusesInEachFamilysOwnOrder) {
    const Status berserk = Status::BERSERK, syphon = Status::SYPHON;
    const struct {
        std::string_view foe;
        std::vector<Status> statuses;
        double health;
        Actions expected;
    } cases[] = {
        {"SlimeLava", {}, 1, {"attack1", "attack2", "attack4", "magic1"}},
        {"SlimeLava", {syphon}, 1, {"attack1"}},
        {"SlimeLava", {syphon, berserk}, 1, {"attack2"}},
        {"BushGreen", {berserk}, 1, {"attack1"}},
        {"SlimeBigMud", {syphon}, 0.495, {"attack1", "attack2"}},
        {"SlimeBigMud", {syphon}, 0.48, {"attack1", "attack3"}},
        {"SlimeBigSand", {syphon, Status::CHARGE}, 1, {"attack6"}},
        {"IdolWood", {}, 1, {"attack1", "attack5"}},
        {"IdolWood", {berserk}, 1, {"magic1"}},
        {"IdolGem", {berserk, syphon}, 1, {"attack1"}},
        {"CatWizard", {berserk}, 1, {"magic1", "magic2"}},
        {"CatBomber", {}, 1, {"evade"}},
        {"BatThunder", {berserk, syphon}, 1, {"evade"}},
        {"BearPanda", {}, 1, {"stand"}},
        {"BearPanda", {}, 0.9, {"attack1"}},
        {"DogZap", {berserk, Status::CHARGE}, 1, {"special6"}},
        {"DogZap", {syphon, Status::CHARGE}, 1, {"attack1", "attack2"}},
        {"DogFriend", {}, 0.1, {"special4"}},
        {"WormFuzzy", {}, 1, {"special2"}},
        {"WormBook", {Status::ENCHANTED}, 1, {"magic2"}},
        {"MammothWar", {}, 1, {"attack1", "attack2", "special1"}},
        {"MammothWar", {}, 0.3, {"attack1", "attack2", "special2"}},
    };
    FoeBout bout;
    for (const auto& [foe, statuses, health, expected] : cases) {
        bout.fight({foe});
        EXPECT_EQ(turnsOf(bout, bout.foe(), statuses, health), expected) << foe << " at " << health;
    }
}

TEST(FoeMoves, StrikeAsOftenAsTheirPowerIsShared) {
    const struct {
        std::string_view foe, action;
        int single, multi;
        // True where every blow of the move is a final one, false where only one of them is.
        bool allFinal;
    } cases[] = {
        {"SlimeMud", "special4", 1, 2, false},    {"BushDark", "attack3", 3, 6, false},
        {"SlimeBigMud", "special5", 4, 7, false}, {"SlimeBigSand", "special1", 5, 9, true},
        {"CatWarrior", "attack3", 3, 3, false},   {"BearBrown", "attack4", 4, 6, false},
        {"BearBrown", "special1", 1, 6, false},   {"MammothCamel", "special3", 3, 3, false},
        {"MammothWar", "special1", 3, 3, false},
    };
    FoeBout bout;
    for (const auto& [foe, action, single, multi, allFinal] : cases) {
        for (const bool multihits : {false, true}) {
            Options::multihits = multihits;
            bout.fight({foe});
            Tally tally;
            play(bout, bout.foe(), action);
            EXPECT_EQ(tally.blows, multihits ? multi : single) << foe << " " << action;
            // With multihits on, special1 of SlimeBigSand must give 9 final blows out of 9, while
            // special5 of SlimeBigMud gives 1 out of 7.
            EXPECT_EQ(tally.finalBlows, allFinal ? tally.blows : 1) << foe << " " << action;
        }
    }
}

TEST(Slimes, TheBunnyHealsWithItsBlowsAndAnswersWithGenesis) {
    FoeBout bout;
    Options::counterAttacks = true;
    bout.fight({"SlimeBunny"});
    // Wanted here for its constructor, which lowers the heroes' evade so that the blows land; its
    // counts are not read.
    Tally tally;
    for (Player* hero : Battle::players) hero->realHP = 100;
    play(bout, bout.foe(), "attack1");
    // The heroes start at 100 and a blow can only lower that, so a hero above 100 must have been
    // healed by the attack.
    EXPECT_TRUE(std::ranges::any_of(Battle::players, [](const Player* hero) { return hero->realHP > 100; }));

    // Everyone starts full, so that any loss in the coming round shows.
    for (Player* hero : Battle::players) hero->setHP();
    bout.strike(bout.foe(), 0.1);
    // The bunny's ordinary turn is marked as spent, which leaves its answer to the blow as the
    // thing that hurts the heroes. All of them must be hurt, not just one.
    bout.foe().turnTaken = true;
    bout.passRound();
    EXPECT_TRUE(std::ranges::all_of(Battle::players, [](const Player* hero) { return hero->realHP < hero->maxHP; }));
}

// Only slot 2 is emptied before the pound. The living bush in slot 0 must stay, and the newcomer
// in slot 2 must be a small slime of the pounder's flavour and at its level.
TEST(BigSlimes, APoundRefillsOnlyAnEmptyPlaceWithItsOwnKind) {
    FoeBout bout;
    bout.fight({"BushGreen", "SlimeBigIcecream", "BushRed"});
    bout.strike(bout.foe(2), 2);
    play(bout, bout.foe(1), "attack2");
    EXPECT_TRUE(bout.foe(0).is("BushGreen"));
    EXPECT_TRUE(bout.foe(2).is("SlimeIcecream"));
    EXPECT_EQ(bout.foe(2).level, bout.foe(1).level);
}

TEST(QuestFoes, CarryTheirItemOnlyInTheQuestsBattle) {
    FoeBout bout;
    for (const auto& [foe, event, item] : {std::tuple("BushRed", Flags::KILL_BUSH_QUEST, &Items::plank),
                                           std::tuple("IdolMetal", Flags::KILL_ROBOT_QUEST, &Items::battery)}) {
        // The ordinary battle is fought first, so its check for 0 cannot be upset by an item
        // already won in the quest's battle.
        for (const int battleEvent : {Flags::NONE, event}) {
            Flags::battleEvent = battleEvent;
            bout.fight({foe, "SlimeWater"});
            bout.strike(bout.foe(), 2);
            EXPECT_EQ(item->quantity, battleEvent == event ? 1 : 0) << foe;
        }
    }
}

// The whole course is run with idle foes on and off, since neither setting may bring the shield
// back or halve the defence a second time.
TEST(Cats, LoseTheirShieldOnceEvenAfterComingBackIn) {
    for (const bool idling : {true, false}) {
        FoeBout bout;
        Options::idleFoes = idling;
        bout.fight({"CatSkeleton"});
        Foe& cat = bout.foe();
        const double defence = cat.defence;
        // A copy, not a reference, because the figure itself changes during the blows and the
        // attack below.
        const FigureState look = *cat.graphic;
        bout.strike(cat, 0.15);
        EXPECT_EQ(cat.defence, defence);
        // The blow of 0.15 left the defence alone; this one brings the damage to 0.4 and costs the
        // cat its shield and half its defence.
        bout.strike(cat, 0.25);
        EXPECT_EQ(cat.defence, defence / 2);

        // The attack takes the cat out and back in. The figure that returns must have the same cat
        // and shield looks as before, yet with the shield still down.
        play(bout, cat, "attack6");
        EXPECT_FALSE(cat.graphic->shieldUp);
        EXPECT_EQ(std::pair(cat.graphic->cat, cat.graphic->shield), std::pair(look.cat, look.shield));
        // This brings the damage to 0.95, which leaves the cat alive. The defence must stay at a
        // half and not sink to a quarter.
        bout.strike(cat, 0.55);
        EXPECT_EQ(cat.defence, defence / 2);
        // turnsOf fills the health again, so the narrower choice of moves comes from the lost
        // shield and not from wounds.
        EXPECT_EQ(turnsOf(bout, cat), (Actions{"attack2", "attack6"}));
    }
}

TEST(Cats, TheWarriorsChainOfBlowsOutlastsTheLastHero) {
    FoeBout bout;
    bout.fight({"CatWarrior"});
    for (Player* hero : Battle::players) {
        // Only the first hero is left, with 1 health, so the first of the three blows ends the
        // party. The rest of the chain has nobody to hit, and the cat must still finish the clip
        // and get home.
        hero->dead = hero != Battle::players[0];
        hero->realHP = hero->dead ? 0 : 1;
        hero->evade = 0.001;
    }
    play(bout, bout.foe(), "attack3");
    EXPECT_TRUE(Battle::playersDead());
    EXPECT_EQ(bout.foe().graphic->lastAnim, "stand");
    // The clip ends a moment before the walk home does.
    EXPECT_NEAR(bout.foe().graphic->activeMC->x, bout.foe().graphic->ox, 8);
}

TEST(Cats, AFallenSkeletonIsAvengedOnceAndABomberIsSpent) {
    FoeBout bout;
    bout.fight({"CatSkeleton", "CatSkeleton", "CatBomber"});
    bout.strike(bout.foe(0), 2);
    bout.passRound();
    // The count takes both skeletons together, as they share a name. The lowered flag below shows
    // that the fall has been used up and cannot be avenged again.
    EXPECT_EQ(std::ranges::count(bout.actionsOf("CatSkeleton"), "magic2"), 1);
    EXPECT_FALSE(family::skeletonCatFell);
    EXPECT_TRUE(bout.foe(2).gone);
}

TEST(Bats, ABiteHealsAQuarterOnlyIfItDrawsBlood) {
    FoeBout bout;
    bout.fight({"BatBlood"});
    Foe& bat = bout.foe();
    bat.realHP = 1;
    // So high an evade makes the bite miss, and a miss must leave the bat at 1.
    for (Player* hero : Battle::players) hero->evade = 1e12;
    play(bout, bat, "attack2");
    EXPECT_EQ(bat.realHP, 1);
    // Its constructor lowers the evade set above to 0.001, so the second bite lands. With a maxHP
    // of 1000, anything from 230 to 270 would pass.
    Tally tally;
    play(bout, bat, "attack2");
    EXPECT_NEAR(bat.realHP, bat.maxHP / 4.0, bat.maxHP * 0.02);
}

TEST(Bears, ABigBlowIsAnsweredByARollOverBothRows) {
    FoeBout bout;
    bout.fight({"BearBrown"});
    bout.strike(bout.foe(), 0.22);
    EXPECT_FALSE(bout.foe().has(Status::BERSERK));
    bout.strike(bout.foe(), 0.27);
    EXPECT_TRUE(bout.foe().has(Status::BERSERK));

    // Tally hooks only Battle::players, so the blows on both rows are counted here by hero.
    std::map<const Player*, int> blows;
    for (Player* hero : Battle::allPlayers()) {
        hero->evade = 0.001;
        hero->onHit = [&blows, hero] { ++blows[hero]; };
    }
    bout.passRound();
    for (Player* hero : Battle::allPlayers()) {
        EXPECT_EQ(blows[hero], 1) << hero->playerNo;
        // The callback refers to the local map, so it must not outlive this test.
        hero->onHit = nullptr;
    }
    // The clip ends a moment before the walk home does.
    EXPECT_NEAR(bout.foe().graphic->activeMC->x, bout.foe().graphic->ox, 8);
}

TEST(Dogs, TheStrayIsNotedOnlyWhenItIsBeaten) {
    FoeBout bout;
    Flags::battleEvent = Flags::DOG_BATTLE;
    bout.fight({"DogFriend", "DogFriend", "SlimeWater"});
    play(bout, bout.foe(0), "flee");
    EXPECT_EQ(Flags::DOG_GET.quantity, 0);
    bout.strike(bout.foe(1), 2);
    // The dog that fled left the flag at 0; the one struck down sets it to 2.
    EXPECT_EQ(Flags::DOG_GET.quantity, 2);
}

TEST(Worms, TheLastBattlesWormEndsTheStoryWithoutLoot) {
    FoeBout bout;
    // Set before the fight, since the worm is checked for cantFlee as soon as the battle begins.
    Flags::battleEvent = Flags::FINAL_BOSS;
    bout.fight({"WormPutrid"});
    Foe& worm = bout.foe();
    EXPECT_TRUE(worm.cantFlee);
    bout.strike(worm, 2);
    EXPECT_EQ(Flags::FINAL_BOSS_DEFEATED.quantity, 1);
    EXPECT_TRUE(Main::newGamePlusFlag);
    // No drops were ever settled, which differs from a fallen mammoth, whose finalDrops holds a
    // value.
    EXPECT_FALSE(worm.finalDrops);
}

TEST(Mammoths, GetUpAgainOnHardUnlessTheyFallWeakened) {
    const struct {
        Options::Difficulty difficulty;
        bool weakened, getsUp;
    } cases[] = {{Options::NORMAL, false, false}, {Options::HARD, false, true}, {Options::HARD, true, false}};
    FoeBout bout;
    for (const auto& [difficulty, weakened, getsUp] : cases) {
        Options::difficulty = difficulty;
        bout.fight({"MammothCamel", "SlimeWater"});
        Foe& mammoth = bout.foe();
        // The flag becomes a status of 1 or 0, in place before the blow because it decides whether
        // the fall is final.
        mammoth.status[Status::WEAKEN] = weakened;
        bout.strike(mammoth, 2);
        EXPECT_EQ(mammoth.dead, !getsUp);
        EXPECT_EQ(mammoth.finalDrops.has_value(), !getsUp);
        // A mammoth that gets up has about a quarter of its health: with a maxHP of 1000, from 220
        // to 280.
        EXPECT_NEAR(mammoth.realHP, getsUp ? mammoth.maxHP / 4.0 : 0, mammoth.maxHP * 0.03);
    }
}

}  // namespace
}  // namespace vm
