// The heroes' doubles: their turns by health, their chained strikes, their limit gauges, their help, and the curses
// that fall with them.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "battle/players.h"
#include "foes/foe_watching.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/skills.h"

namespace vm {
namespace {

// Each blow that lands on a hero: on whom, and whether it was final.
struct Blows {
    std::vector<int> heroes;
    int finals = 0;

    Blows() {
        for (Player* hero : Battle::players) {
            hero->evade = 0.001;
            hero->onHit = [this, hero] {
                heroes.push_back(hero->playerNo);
                finals += Battle::finalHit;
            };
        }
    }
    ~Blows() {
        for (Player* hero : Battle::players) hero->onHit = nullptr;
    }
    int count() const { return static_cast<int>(heroes.size()); }
};

// The double's waves without their summon pressure: enough company that it never calls for help.
const std::initializer_list<std::string_view> kDravik{"SpriteRock", "EvilDravik", "BoulderDirt", "SpriteRock"},
    kWhiskett{"CatWarrior", "EvilWhiskett", "CatWizard"}, kLirien{"DogMage", "EvilLirien", "DogMage"},
    kMireth{"HydraZombie", "EvilMireth"}, kTovrek{"TurretHarpoon", "EvilTovrek", "TurretHarpoon"};

// Plays the double's turns, cutting each short, until one begins with this action, which is left playing. False if
// none did.
bool startTurnWith(FoeBout& bout, Foe& foe, std::string_view action, double health = 1) {
    for (int turn = 0; turn < 60; ++turn) {
        foe.realHP = toInt(health * foe.maxHP);
        stage().run([&] { foe.takeTurn(); });
        if (foe.graphic->lastAnim == action) return true;
        stage().run([&] { foe.animate("stand"); });
        bout.settle();
    }
    return false;
}

// Comes off the counter stack, as the battle sends it.
void counterAttack(FoeBout& bout, Foe& foe, Player& attacker) {
    foe.lastAttacker = &attacker;
    stage().run([&] {
        Battle::action.target = Battle::randomPlayer();
        Battle::action.caster = &foe;
        Battle::action.reach = TargetKind::ONE_ENEMY;
        foe.counter2();
    });
    bout.settle();
}

void knockOut(Player& hero) {
    hero.dead = true;
    hero.realHP = 0;
}

TEST(Doubles, TurnsGoByTheirHealth) {
    const struct {
        std::initializer_list<std::string_view> wave;
        double health;
        Actions expected;
    } cases[] = {
        {kDravik, 1, {"attack1", "special4"}},
        {kDravik, 0.3, {"itemeat", "attack2", "attack3", "special3", "magic2"}},  // the meal first, and once
        {kWhiskett, 1, {"attack1", "attack2", "attack4", "magic4", "itemeat", "defend"}},
        {kWhiskett, 0.4, {"attack3", "attack5", "special1", "special3", "itemeat", "defend"}},
        {kLirien, 1, {"attack1"}},
        {kLirien, 0.4, {"special3", "special4", "magic2", "magic5"}},
        {kMireth, 1, {"shoot1", "special3", "special4", "attack2"}},
        {kMireth, 0.3, {"special3", "special4", "magic1", "shoot4", "itemthrow", "shoot2", "attack2"}},
        {kTovrek, 1, {"attack3", "shoot1", "special1"}},
        {kTovrek, 0.3, {"special1", "attack4", "special3", "magic2", "attack5", "special4"}},
    };
    FoeBout bout;
    for (const auto& [wave, health, expected] : cases) {
        bout.fight(wave);
        EXPECT_EQ(turnsOf(bout, bout.foe(1), {}, health), expected) << bout.foe(1).className() << " at " << health;
    }
}

// Two strikes at two heroes, the second followed by a quake or a flood on its hero. With one hero left both strike
// him, and the second may not leave its doom on a hero it has already doomed. A counter is one strike and no spell.
TEST(Doubles, DravikChainsTwoStrikesAtChangingHeroesAndCountersOnce) {
    const struct {
        int standing;
        bool counter;
        int blows, finals;
    } cases[] = {{3, false, 3, 3}, {1, false, 3, 2}, {3, true, 1, 1}};
    for (const auto& [standing, counter, blows, finals] : cases) {
        FoeBout bout;
        bout.fight(kDravik);
        Foe& evil = bout.foe(1);
        for (int slot = standing; slot < 3; ++slot) knockOut(*Battle::players.at(slot));
        std::optional<Blows> watched;
        if (counter) {
            watched.emplace();
            counterAttack(bout, evil, *Battle::players.at(0));
        } else {
            ASSERT_TRUE(startTurnWith(bout, evil, "attack1"));
            watched.emplace();
            bout.settle();
        }
        const Blows& landed = *watched;
        EXPECT_EQ(landed.count(), blows) << standing << (counter ? " counter" : "");
        EXPECT_EQ(landed.finals, finals) << standing << (counter ? " counter" : "");
        if (standing == 3 && !counter) {
            EXPECT_NE(landed.heroes[0], landed.heroes[1]) << "the second strike seeks another hero";
            EXPECT_EQ(landed.heroes[1], landed.heroes[2]) << "the follow-up spell lands on the second";
        }
    }
}

// A counter is one strike at the last attacker: no chain, no follow-up spell, no extra action. The spell that a
// counter skipped comes back with the next ordinary blow.
TEST(Doubles, CountersStrikeOnceAtTheLastAttacker) {
    for (const auto& wave : {kDravik, kLirien, kMireth, kTovrek}) {
        FoeBout bout;
        bout.fight(wave);
        Foe& evil = bout.foe(1);
        Player& attacker = *Battle::players.at(2);
        evil.turnTaken = true;
        Blows landed;
        counterAttack(bout, evil, attacker);
        EXPECT_EQ(landed.heroes, std::vector{attacker.playerNo}) << evil.className();
        EXPECT_TRUE(evil.turnTaken) << evil.className();
    }

    FoeBout bout;
    bout.fight(kLirien);
    Foe& evil = bout.foe(1);
    counterAttack(bout, evil, *Battle::players.at(0));
    ASSERT_TRUE(startTurnWith(bout, evil, "attack1"));
    Blows landed;
    bout.settle();
    EXPECT_EQ(landed.count(), 2) << "the blow, and fire or holy light after it";
}

// Two shots at two heroes, the first final and the second not, then the wind; with one hero left neither shot is
// final. The flask is thrown three times, each a final blow.
TEST(Doubles, MirethChainsHerShotsAndFlasks) {
    const struct {
        const char* action;
        double health;
        int standing;
        int blows, finals;
    } cases[] = {{"shoot1", 1, 3, 3, 2}, {"shoot1", 1, 1, 3, 1}, {"itemthrow", 0.3, 3, 3, 3}};
    for (const auto& [action, health, standing, blows, finals] : cases) {
        FoeBout bout;
        bout.fight(kMireth);
        for (int slot = standing; slot < 3; ++slot) knockOut(*Battle::players.at(slot));
        ASSERT_TRUE(startTurnWith(bout, bout.foe(1), action, health)) << action;
        Blows landed;
        bout.settle();
        EXPECT_EQ(landed.count(), blows) << action << " with " << standing;
        EXPECT_EQ(landed.finals, finals) << action << " with " << standing;
    }
}

// Two boulders a drop, each on all three heroes. Bombs instead of dirt come only when the heroes fear them more, as
// dry heroes do.
TEST(Doubles, DravikDropsBouldersByTheHeroesWeakness) {
    for (const bool dry : {false, true}) {
        FoeBout bout;
        bout.fight(kDravik);
        Foe& evil = bout.foe(1);
        std::set<std::string> boulders;
        bout.afterFrame = [&, watch = bout.afterFrame] {
            watch();
            for (const char* kind : {"BoulderDirt1", "BoulderBomb"}) {
                if (bout.find(kind)) boulders.insert(kind);
            }
        };
        for (int drop = 0; drop < 12; ++drop) {
            for (Player* hero : Battle::players) hero->status[Status::DRY] = dry ? 3 : 0;
            ASSERT_TRUE(startTurnWith(bout, evil, "special3", 0.6));
            Blows landed;
            bout.settle();
            EXPECT_EQ(landed.count(), 2 * 3) << dry;
        }
        EXPECT_EQ(boulders.contains("BoulderBomb"), dry);
        EXPECT_TRUE(boulders.contains("BoulderDirt1")) << dry;
    }
}

// Every 35 percent of its health brings the limit; the limit move spends it. Dravik's meal still comes first.
TEST(Doubles, DravikEatsOnceBeforeHisLimitAndTheLimitFollows) {
    FoeBout bout;
    bout.fight(kDravik);
    Foe& evil = bout.foe(1);
    bout.strike(evil, 0.3);
    EXPECT_FALSE(evil.zombieLimit);
    bout.strike(evil, 0.25);
    EXPECT_TRUE(evil.zombieLimit) << "55 percent lost";
    EXPECT_DOUBLE_EQ(evil.zombieAggro, 0);

    const auto nextTurn = [&] {
        stage().run([&] { evil.takeTurn(); });
        const std::string action = evil.graphic->lastAnim;
        bout.settle();
        return action;
    };
    EXPECT_EQ(nextTurn(), "itemeat");
    EXPECT_GT(evil.getHpPercent(), 60) << "a fifth of its health back";
    EXPECT_EQ(nextTurn(), "magic1") << "above a third, the limit is the storm of blades";
    EXPECT_FALSE(evil.zombieLimit);
    evil.realHP = evil.maxHP / 5;
    for (int turn = 0; turn < 12; ++turn) EXPECT_NE(nextTurn(), "itemeat") << "one meal a battle";
}

// The curse lifts as the double falls or is caught, although its summons fight on. A double outside battle has the same
// gauge, and nothing to lift.
TEST(Doubles, TheCurseFallsWithTheDouble) {
    for (const std::string_view evil : {"EvilDravik", "EvilLirien", "EvilTovrek", "EvilMireth", "EvilWhiskett"}) {
        const std::unique_ptr<Foe> sample = Foe::sample(*findFoeRecord(evil));
        EXPECT_DOUBLE_EQ(sample->zombieAggroMax, 35) << evil;
        Flags::battleEvent = Flags::EVIL_DRAVIK;
        findFoeRecord(evil)->onDeath(*sample);
        EXPECT_EQ(Flags::battleEvent, Flags::EVIL_DRAVIK) << evil << " without a figure lifts no curse";
    }

    FoeBout bout;
    Flags::battleEvent = Flags::EVIL_DRAVIK;
    bout.fight(kDravik);
    EXPECT_EQ(Flags::stonedTimer, Flags::stonedTimerInit);
    bout.strike(bout.foe(1), 2);
    EXPECT_TRUE(bout.foe(1).dead);
    EXPECT_EQ(Flags::battleEvent, Flags::NONE);
    EXPECT_EQ(Flags::EVIL_DRAVIK_DEFEATED.quantity, 1);
    EXPECT_FALSE(bout.over()) << "its rock foes are still there";

    Flags::battleEvent = Flags::EVIL_LIRIEN;
    bout.fight(kLirien);
    stage().run([&] { bout.foe(1).capture(); });
    EXPECT_EQ(Flags::battleEvent, Flags::NONE) << "a capture lifts it too";
}

// Two actions a round: the first frees the turn for the second. The charge ends the round; the next begins with the
// bomb, which frees the turn again, and the round's second action follows.
TEST(Doubles, WhiskettActsTwiceARoundAndChargesHerBombForTheNext) {
    FoeBout bout;
    bout.fight(kWhiskett);
    Foe& evil = bout.foe(1);
    std::string action;
    const auto act = [&](bool playOut = false) {
        stage().run([&] {
            evil.takeTurn();
            action = evil.graphic->lastAnim;
            if (!playOut) evil.animate("stand");
        });
        const bool again = !evil.turnTaken;
        bout.settle();
        return again;
    };
    EXPECT_TRUE(act()) << "a first action";
    EXPECT_FALSE(act()) << "a second";
    evil.zombieLimit = true;
    EXPECT_FALSE(act(true)) << "the charge, though a first action";
    EXPECT_EQ(action, "special4");
    EXPECT_FALSE(evil.zombieLimit);

    int bombs = 0;
    bout.afterFrame = [&, watch = bout.afterFrame] {
        watch();
        bombs += static_cast<bool>(bout.find("SpiritBomb"));
    };
    Blows landed;
    EXPECT_TRUE(act(true)) << "the bomb, and another action at once";
    EXPECT_GT(bombs, 0);
    EXPECT_EQ(landed.count(), 5 * 3) << "five strikes on each hero of the row";
    EXPECT_FALSE(act()) << "the round's second action";
}

// The vanishing strikes land exactly as often as the turn chose, and only the last is final.
TEST(Doubles, WhiskettsVanishingStrikesCountTrue) {
    for (const auto& [health, strikes] : {std::pair{0.6, 4}, {0.4, 7}}) {
        FoeBout bout;
        bout.fight(kWhiskett);
        ASSERT_TRUE(startTurnWith(bout, bout.foe(1), "attack5", health));
        Blows landed;
        bout.settle();
        EXPECT_EQ(landed.count(), strikes) << health;
        EXPECT_EQ(landed.finals, 1) << health;
    }
}

// Clips played outside a turn still end: Dravik's double leaves like a foe, not for the standby bench, and
// Whiskett's dance without a count of cuts is a single cut.
TEST(Doubles, ActionsPlayedOutsideATurnEnd) {
    const struct {
        std::initializer_list<std::string_view> wave;
        const char* action;
    } cases[] = {{kDravik, "flee"}, {kWhiskett, "attack5"}};
    for (const auto& [wave, action] : cases) {
        FoeBout bout;
        bout.fight(wave);
        Foe& evil = bout.foe(1);
        EXPECT_NO_THROW(play(bout, evil, action)) << evil.className() << " " << action;
        EXPECT_EQ(evil.gone, std::string_view(action) == "flee") << evil.className();
    }
}

// With two foes standing the pressure grows one a turn, and the third turn calls a cat into the fallen slot; with
// every slot held nobody comes.
TEST(Doubles, CallHelpOnlyIntoSlotsThatAreFree) {
    FoeBout bout;
    bout.fight(kWhiskett);
    Foe& evil = bout.foe(1);
    Foe* fallen = &bout.foe(0);
    bout.strike(*fallen, 2);
    for (int turn = 1; turn <= 3; ++turn) {
        stage().run([&] {
            evil.takeTurn();
            evil.animate("stand");
        });
        bout.settle();
        EXPECT_EQ(&bout.foe(0) != fallen, turn == 3) << turn;
    }
    EXPECT_TRUE(bout.foe(0).className().starts_with("Cat"));

    bout.fight(kDravik);
    std::vector<Foe*> before(Battle::foes);
    play(bout, bout.foe(1), "magic4");
    EXPECT_EQ(Battle::foes, before) << "the rock foes find no room";
    EXPECT_TRUE(bout.foe(1).has(Status::DEFEND)) << "the summon turn still ends in a guard";
}

// Left alone, each double calls its help on the turn its pressure is spent: as many as its move brings, into the
// fallen slots, and then its side stands guard (Tovrek's double arms itself instead).
TEST(Doubles, CallTheirHelpWhenLeftAlone) {
    const struct {
        std::initializer_list<std::string_view> wave;
        const char* action;
        int newcomers;
        bool guarded;
    } cases[] = {
        {kDravik, "magic4", 3, true},
        {kLirien, "magic4", 2, true},
        {kMireth, "equip", 1, true},
        {kTovrek, "equip", 2, false},
    };
    for (const auto& [wave, action, newcomers, guarded] : cases) {
        FoeBout bout;
        bout.fight(wave);
        Foe& evil = bout.foe(1);
        for (int slot = 0; slot < static_cast<int>(wave.size()); ++slot) {
            if (slot != 1) bout.strike(bout.foe(slot), 2);
        }
        ASSERT_TRUE(startTurnWith(bout, evil, action)) << evil.className();
        bout.settle();
        const auto standing = std::ranges::count_if(Battle::foes, [](const Foe* foe) { return !foe->dead; });
        EXPECT_EQ(standing, 1 + newcomers) << evil.className();
        EXPECT_EQ(evil.has(Status::DEFEND), guarded) << evil.className();
        if (!guarded) {
            EXPECT_GT(evil.buffs[Stats::ATTACK], 100) << evil.className();
        }
    }
}

// The charged volley comes first on the next turn, four bolts, and the double acts again straight after.
TEST(Doubles, LirienReleasesHerVolleyAndActsAgain) {
    FoeBout bout;
    bout.fight(kLirien);
    Foe& evil = bout.foe(1);
    play(bout, evil, "special3");
    EXPECT_EQ(evil.delayedSpellFlag, 1);
    Blows landed;
    stage().run([&] { evil.takeTurn(); });
    EXPECT_FALSE(evil.turnTaken);
    bout.settle();
    EXPECT_EQ(landed.count(), 4);
    EXPECT_EQ(evil.delayedSpellFlag, 0);
}

// Weakened, Lirien's double lifts the debuffs off her own side, and leaves the heroes' as they are.
TEST(Doubles, LirienCleansHerOwnSideWhenWeakened) {
    FoeBout bout;
    bout.fight(kLirien);
    Foe& evil = bout.foe(1);
    Foe& dog = bout.foe(0);
    Player& hero = *Battle::players.at(0);
    evil.buffs[Stats::ATTACK] = 20;
    dog.buffs[Stats::DEFENCE] = 50;
    hero.buffs[Stats::DEFENCE] = 50;
    stage().run([&] {
        evil.takeTurn();
        EXPECT_EQ(evil.graphic->lastAnim, "magic2");
    });
    bout.settle();
    EXPECT_DOUBLE_EQ(evil.buffs[Stats::ATTACK], 100);
    EXPECT_DOUBLE_EQ(dog.buffs[Stats::DEFENCE], 100);
    EXPECT_DOUBLE_EQ(hero.buffs[Stats::DEFENCE], 50);
}

// Every third turn a whack at the healthiest hero, and another action at once.
TEST(Doubles, MirethWhacksEveryThirdTurnAndActsAgain) {
    FoeBout bout;
    bout.fight(kMireth);
    Foe& evil = bout.foe(1);
    Battle::players.at(0)->realHP /= 2;
    Battle::players.at(2)->realHP /= 3;
    for (int turn = 1; turn <= 6; ++turn) {
        stage().run([&] { evil.takeTurn(); });
        const bool whack = turn % 3 == 0;
        EXPECT_EQ(evil.graphic->lastAnim == "attack2", whack) << turn;
        EXPECT_EQ(!evil.turnTaken, whack) << turn;
        if (whack) {
            EXPECT_EQ(Battle::action.target.get(), Battle::players.at(1)) << "the healthiest";
        }
        stage().run([&] { evil.animate("stand"); });
        bout.settle();
    }
}

// Thunder only when it hurts the heroes more than fire, as it does when they are wet.
TEST(Doubles, TovrekPicksFireUnlessThunderHurtsMore) {
    for (const bool thunderHurts : {false, true}) {
        FoeBout bout;
        bout.fight(kTovrek);
        for (Player* hero : Battle::players) hero->status[Status::WET] = thunderHurts ? 3 : 0;
        Foe& evil = bout.foe(1);
        evil.zombieLimit = true;
        int clips = 0;
        bout.afterFrame = [&, watch = bout.afterFrame] {
            watch();
            clips += static_cast<bool>(bout.find(thunderHurts ? "Ion" : "Nuke2"));
        };
        ASSERT_TRUE(startTurnWith(bout, evil, "magic1"));
        bout.settle();
        EXPECT_GT(clips, 0) << (thunderHurts ? "the ion cannon" : "the nuke");
        EXPECT_FALSE(evil.zombieLimit);
    }
}

// Beaten, it blows up: six strikes on the heroes whatever the option, the last of them final, before its loot.
TEST(Doubles, TovreksFallIsAnExplosionOfSixStrikes) {
    for (const bool multihits : {false, true}) {
        FoeBout bout;
        Options::multihits = multihits;
        bout.fight(kTovrek);
        Blows landed;
        bout.strike(bout.foe(1), 2);
        EXPECT_EQ(landed.count(), 6 * 3) << multihits;
        EXPECT_EQ(landed.finals, 3) << multihits;
        EXPECT_NE(Flags::EVIL_TOVREK_DEFEATED.quantity, 0);
        Options::multihits = false;
    }
}

}  // namespace
}  // namespace vm
