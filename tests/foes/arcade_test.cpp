// The arcade bosses: what their statuses and their health leave of their turns, how many blows their clips land, the
// sneks that keep coming, and the bosses that give up or go wild when their company is gone.
#include <gtest/gtest.h>

#include "capture/summon.h"
#include "capture/summons.h"
#include "foes/foe_watching.h"
#include "harness/battle_session.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "text/text.h"

namespace vm {
namespace {

// Several of one boss, standing as the arcade's rooms stand them.
void fightCopies(FoeBout& bout, std::string_view foeClass, int count) {
    Wave wave;
    for (int slot = 0; slot < count; ++slot) {
        wave.push_back({.foe = std::string(foeClass), .x = slot % 2 == 0 ? 740 : 860, .y = 240 + 45 * slot});
    }
    bout.fight(wave);
}

void setDefenceOfHeroes(double buff) {
    for (Player* hero : Battle::players) hero->buffs[Stats::DEFENCE] = buff;
}

TEST(ArcadeBosses, StatusesHealthAndWornGuardsNarrowTheirTurns) {
    struct Case {
        std::string_view foeClass;
        int copies;
        std::vector<Status> statuses;
        double health;
        Actions expected;
        double heroDefence = 100;
    };
    const Case cases[] = {
        {"ArcadeGlob", 3, {}, 1, {"magic2", "special3"}},
        {"ArcadeGlob", 3, {Status::SYPHON}, 1, {"special3"}},
        {"ArcadeGlob", 3, {Status::BERSERK}, 1, {"magic2"}},
        {"ArcadeGlob", 3, {Status::BERSERK, Status::SYPHON}, 1, {"special3"}},
        {"ArcadeBosh", 3, {}, 1, {"special2", "magic2", "special1"}, 90},
        {"ArcadeBosh", 3, {}, 1, {"special2", "magic2"}, 89},
        {"ArcadeBosh", 3, {Status::SYPHON}, 1, {"special2"}},
        {"ArcadeBosh", 3, {Status::BERSERK}, 1, {"special2"}},
        {"ArcadeRobo", 3, {}, 1, {"attack3", "attack4", "magic1"}},
        {"ArcadeRobo", 3, {Status::BERSERK}, 1, {"magic1"}},
        {"ArcadeRobo", 3, {Status::BERSERK, Status::SYPHON}, 1, {"attack4"}},
        {"ArcadeSnek", 3, {}, 1, {"attack1", "attack2", "magic2"}},
        {"ArcadeSnek", 3, {Status::SYPHON, Status::BERSERK}, 1, {"attack1", "attack2"}},
        {"ArcadeChair", 3, {}, 1, {"attack1b", "attack2b", "magic2"}},
        {"ArcadeChair", 3, {Status::BERSERK}, 1, {"attack2b"}},
        {"ArcadeTreagure", 2, {}, 1, {"attack1b", "attack2b", "attack3b", "special4"}},
        {"ArcadeTreagure", 2, {}, 0.5, {"attack1b", "attack2b", "attack3b", "special4", "magic3"}},
        {"ArcadeTreagure", 2, {}, 0.3, {"attack2b", "attack3b", "special4", "magic3"}},
        {"ArcadeTreagure", 2, {}, 0.15, {"special4"}},
        {"ArcadeTreagure", 2, {Status::BERSERK}, 0.15, {"attack1b"}},
    };
    FoeBout bout;
    for (const Case& c : cases) {
        fightCopies(bout, c.foeClass, c.copies);
        setDefenceOfHeroes(c.heroDefence);
        EXPECT_EQ(turnsOf(bout, bout.foe(), c.statuses, c.health), c.expected)
            << c.foeClass << " at " << c.health << " with " << c.statuses.size() << " statuses";
    }
}

// The clips land the same blows with the multi-hit option and without it; only the marked ones hold back their status.
TEST(ArcadeBosses, EachClipLandsItsBlowsWithOrWithoutMultiHits) {
    struct Case {
        std::string_view foeClass, action;
        int blows, finalBlows;
        bool syphoned = false;
    };
    const Case cases[] = {
        {"ArcadeGlob", "special3", 6, 6},     {"ArcadeBosh", "special2", 4, 1},
        {"ArcadeRobo", "attack4", 7, 1},      {"ArcadeRobo", "attack4", 2, 1, true},
        {"ArcadeSnek", "attack1", 2, 2},      {"ArcadeSnek", "attack2", 2, 2},
        {"ArcadeChair", "attack1b", 3, 1},    {"ArcadeChair", "attack2b", 3, 3},
        {"ArcadeTreagure", "attack1b", 3, 1}, {"ArcadeTreagure", "attack3b", 3, 3},
        {"ArcadeTreagure", "special4", 8, 8},
    };
    FoeBout bout;
    for (const bool multihits : {false, true}) {
        Options::multihits = multihits;
        for (const Case& c : cases) {
            fightCopies(bout, c.foeClass, 2);
            for (Player* hero : Battle::players) hero->realHP = hero->maxHP = 9'999'999;
            Foe& boss = bout.foe();
            if (c.syphoned) boss.status[Status::SYPHON] = 5;
            Tally tally;
            play(bout, boss, c.action);
            EXPECT_EQ(tally.blows, c.blows) << c.foeClass << " " << c.action << " multi-hits " << multihits;
            EXPECT_EQ(tally.finalBlows, c.finalBlows) << c.foeClass << " " << c.action << " multi-hits " << multihits;
        }
    }
    Options::multihits = false;
}

// A hero in the glob's fog is passed over while anyone else stands; alone, it is struck after all.
TEST(ArcadeGlob, TurnsFromAShroudedHeroWhileAnotherStands) {
    FoeBout bout;
    fightCopies(bout, "ArcadeGlob", 1);
    Foe& glob = bout.foe();
    Player& hidden = *Battle::players.front();
    for (int turn = 0; turn < 40; ++turn) {
        hidden.status[Status::SHROUD] = 5;
        stage().run([&] { glob.takeTurn(); });
        EXPECT_NE(Battle::action.target.get(), &hidden) << "turn " << turn;
        stage().run([&] { glob.animate("stand"); });
        bout.settle();
    }
    for (Player* hero : Battle::players) {
        if (hero == &hidden) continue;
        hero->dead = true;
        hero->realHP = 0;
    }
    hidden.status[Status::SHROUD] = 5;
    stage().run([&] { glob.takeTurn(); });
    EXPECT_EQ(Battle::action.target.get(), &hidden);
}

// While one snek acts, every place of a fallen snek fills again, with a snek that waits for the next round.
TEST(ArcadeSnek, RefillsTheFallenAndGoesWildOnceWhenLow) {
    FoeBout bout;
    fightCopies(bout, "ArcadeSnek", 3);
    bout.strike(bout.foe(0), 2);
    bout.settle();
    ASSERT_TRUE(bout.foe(0).dead);
    Foe& snek = bout.foe(1);
    stage().run([&] { snek.takeTurn(); });
    Foe& fresh = bout.foe(0);
    EXPECT_FALSE(fresh.dead);
    EXPECT_EQ(fresh.record.name, "ArcadeSnek");
    EXPECT_EQ(fresh.level, snek.level);
    EXPECT_TRUE(fresh.turnTaken);
    stage().run([&] { snek.animate("stand"); });
    bout.settle();

    snek.realHP = snek.maxHP / 5;
    stage().run([&] { snek.takeTurn(); });
    EXPECT_TRUE(snek.has(Status::BERSERK));
    stage().run([&] { snek.animate("stand"); });
    bout.settle();
    snek.status[Status::BERSERK] = 0;
    stage().run([&] { snek.takeTurn(); });
    EXPECT_FALSE(snek.has(Status::BERSERK));
}

// Alone, a chair or a bosh gives up and leaves on its turn, whatever its health; a chest goes wild, once.
TEST(ArcadeBosses, TheLastOfTheirKindGivesUpOrGoesWild) {
    FoeBout bout;
    for (const std::string_view quitter : {"ArcadeChair", "ArcadeBosh"}) {
        fightCopies(bout, quitter, 1);
        Foe& boss = bout.foe();
        Tally tally;
        stage().run([&] { boss.takeTurn(); });
        EXPECT_EQ(boss.graphic->lastAnim, "flee") << quitter;
        bout.settle();
        EXPECT_TRUE(boss.gone) << quitter;
        EXPECT_EQ(tally.blows, 0) << quitter;
    }

    fightCopies(bout, "ArcadeTreagure", 1);
    Foe& chest = bout.foe();
    stage().run([&] { chest.takeTurn(); });
    EXPECT_TRUE(chest.has(Status::BERSERK));
    EXPECT_EQ(chest.graphic->lastAnim, "attack1b");
    stage().run([&] { chest.animate("stand"); });
    bout.settle();
    chest.status[Status::BERSERK] = 0;
    stage().run([&] { chest.takeTurn(); });
    EXPECT_FALSE(chest.has(Status::BERSERK));
}

// Two boshes of three left: each goes wild on its next turn, once.
TEST(ArcadeBosh, GoesWildOnceWhenItsCompanyThins) {
    FoeBout bout;
    fightCopies(bout, "ArcadeBosh", 3);
    bout.strike(bout.foe(0), 2);
    bout.settle();
    Foe& bosh = bout.foe(1);
    stage().run([&] { bosh.takeTurn(); });
    EXPECT_TRUE(bosh.has(Status::BERSERK));
    stage().run([&] { bosh.animate("stand"); });
    bout.settle();
    bosh.status[Status::BERSERK] = 0;
    stage().run([&] { bosh.takeTurn(); });
    EXPECT_FALSE(bosh.has(Status::BERSERK));
}

// A bosh's answer to a blow is always the flood on one hero; its own spells choose again between the flood and the
// vines round every hero.
TEST(ArcadeBosh, AnswersABlowWithTheFloodAlone) {
    FoeBout bout;
    fightCopies(bout, "ArcadeBosh", 3);
    Foe& bosh = bout.foe();
    Player& striker = *Battle::players.front();
    std::set<int> heroesReached;
    for (int counter = 0; counter < 8; ++counter) {
        for (Player* hero : Battle::players) hero->realHP = hero->maxHP;
        bosh.lastAttacker = &striker;
        Tally tally;
        stage().run([&] {
            Battle::action.target = Battle::randomPlayer();
            Battle::action.caster = &bosh;
            Battle::action.reach = TargetKind::ONE_ENEMY;
            bosh.counter2();
        });
        bout.settle();
        EXPECT_EQ(tally.blows, 1) << "counter " << counter;
    }
    for (int spell = 0; spell < 12; ++spell) {
        for (Player* hero : Battle::players) hero->realHP = hero->maxHP;
        Tally tally;
        play(bout, bosh, "magic2");
        heroesReached.insert(tally.blows);
    }
    EXPECT_EQ(heroesReached, (std::set<int>{1, static_cast<int>(Battle::players.size())}));
}

// A captured boss plays the same clips for the heroes, but strikes with its summon's effects and says none of the
// boss's own lines: the glob's gust lands six summon hits, the chest throws eight gems.
TEST(ArcadeSummons, StrikeWithTheirEffectsAndSayNoneOfTheBossLines) {
    struct Case {
        std::string_view summon;
        int hits;
        const BanterList& bossList;
        std::vector<int> bossLines;
    };
    const Case cases[] = {
        {"ArcadeGlob", 6, Text::glob, {1, 5, 6, 7, 8, 9}},
        {"ArcadeTreagure", 8, Text::treagure, {1, 2}},
    };
    std::uint64_t seed = 0;
    for (const Case& c : cases) {
        dev::BattleSession battle({.seed = ++seed});
        battle.setParty({1, 2, 3}, 30);
        ASSERT_TRUE(battle.begin({"ClassicSlime"}));
        int hits = 0;
        for (Foe* foe : Battle::foes) {
            foe->evade = 0.001;
            foe->realHP = foe->maxHP = 99'999'999;
            foe->onHit = [&hits] { ++hits; };
        }
        Summon& summon = *Summons::find(c.summon);
        Summons::PARTY_SUMMONS[0] = &summon;
        Battle::SP = summon.SP;
        ASSERT_TRUE(battle.command(static_cast<Spell*>(&summon)));
        ASSERT_TRUE(battle.await([] { return Battle::summonController != nullptr; }));
        ASSERT_TRUE(battle.await([] { return Battle::summonController == nullptr; })) << c.summon;
        EXPECT_EQ(hits, c.hits) << c.summon;
        for (const int line : c.bossLines) EXPECT_FALSE(c.bossList[line].spoken) << c.summon << " line " << line;
        for (Foe* foe : Battle::foes) foe->onHit = nullptr;
    }
}

}  // namespace
}  // namespace vm
