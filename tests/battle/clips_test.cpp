/*
 * Plays whole battles frame by frame to check what clips do to them: whom a chained spell visits,
 * where a clip is placed, and whether each action ends so that the next turn can come. The tests
 * share the static state of Battle, so several put back what they changed. Small scripted clips
 * report their targets through a list that visit fills.
 */
#include "battle/battle_stage.h"
#include "battle/fight.h"
#include "battle/graphic_controller.h"
#include "clips/script.h"
#include "clips/spell_mc.h"
#include "shell/global.h"

namespace vm {
namespace {

using namespace script;
using Clips = Fight;

std::vector<const Target*> visited;

void visit() {
    visited.push_back(Battle::action.target);
}

// visit reads the shared action target, which a later link of the chain may have moved by frame 5,
// so restoreTarget goes before it. TestLoop passes its visit once and then repeats twice, three
// visits in all.
const SpellClips kTestClips{
    {"TestChain", at(1, init(Target::ONE_ENEMY, 3)), at(2, nextSpell()), at(5, restoreTarget(), visit), at(6, k())},
    {"TestSweep", at(1, init(Target::ALL_ENEMY)), at(2, k())},
    {"TestLoop", at(1, setLoops(2)), label(2, "again"), at(3, visit), at(4, repeatFrom("again")), at(5, k())},
};

TEST_F(Clips, AChainVisitsTheLivingInOrderOrAtRandom) {
    begin({1, 2, 3}, 3);
    fell(foe(1));
    Spell chain{.target = Target::ALL_ENEMY, .MC = "TestChain", .multiMC = true};
    const auto visitsOf = [this](const std::function<void()>& cast) {
        visited.clear();
        stage().run(cast);
        battle.awaitTurn();
        return visited;
    };

    const auto byHero = [&] {
        Battle::action.skill = chain;
        hero().castSpell();
    };
    // The felled foe in the middle is passed over.
    EXPECT_EQ(visitsOf(byHero), (std::vector<const Target*>{&foe(0), &foe(2)}));

    Battle::action.caster = &foe();
    // ALL_ENEMY is seen from the caster, so a foe's chain runs through the heroes.
    EXPECT_EQ(visitsOf([&] { foe().castMultiSpell(chain); }),
              (std::vector<const Target*>{&hero(1), &hero(2), &hero(3)}));
    const auto shots = visitsOf([&] { foe().castRandomMultiSpell(chain, 20); });
    EXPECT_EQ(shots.size(), 20u);
    // Random shots may come back to a hero, but not twice in a row.
    EXPECT_EQ(std::ranges::adjacent_find(shots), shots.end());

    EXPECT_EQ(visitsOf([] { Battle::makeEffect("TestLoop"); }).size(), 3u);
    // The action outlives this test, so the local chain is not left selected in it.
    Battle::action.skill = nullptr;
}

TEST_F(Clips, AFoesSpellIsTheHeroesMirrored) {
    begin();
    const auto placeFor = [](Target& caster) {
        Battle::action.caster = &caster;
        Battle::makeEffect("TestSweep");
        const SpellMC& clip = *Battle::stage->spellMCs.back();
        return std::pair{clip.x, clip.scaleX};
    };
    // A foe's clip is flipped about the stage's far side: x is 1000 and the scale -1. extraFlip
    // does the same to a hero's, and is used up by one clip, as the second placing shows.
    EXPECT_EQ(placeFor(foe()), std::pair(1000.0, -1.0));
    SpellMC::extraFlip = true;
    EXPECT_EQ(placeFor(hero()), std::pair(1000.0, -1.0));
    EXPECT_EQ(placeFor(hero()), std::pair(0.0, 1.0));
}

TEST_F(Clips, WhatIsMissingDoesNotHoldTheBattleUp) {
    begin();
    foe().animate("tapdance");
    EXPECT_EQ(foe().clip()->name, "Slimehit1");
    foe().castSpell("NoSuchClip");
    // A missing spell clip is recorded as one fault, and the round must still come to its end.
    EXPECT_EQ(takeFaults().size(), 1u);
    EXPECT_TRUE(battle.finishRound());
}

TEST_F(Clips, WithoutIdleAnimationsALightBlowOnlyFlashes) {
    Options::idleFoes = false;
    begin();
    const Ref<TargetMC> standing = foe().clip();
    strike({.damage = 5});
    // The clip is the very same object, so the blow did not swap it for another animation. The
    // flash alone keeps the stage busy, and is over within 20 frames.
    EXPECT_EQ(foe().clip(), standing);
    EXPECT_EQ(Battle::stage->checkBusy(), 1);
    battle.step(20);
    EXPECT_EQ(Battle::stage->checkBusy(), 0);
}

TEST_F(Clips, APushedHeroChangesPlacesWithTheStandby) {
    begin({1, 2, 3, 4});
    battle.command(Spells::skip);
    // The pushed slot counts from 0, so 1 is hero 2, whose place hero 4 takes.
    Global::pushedPlayer = 1;
    send(foe(), hero(2), {.damage = 5, .statusEffect = Status::PUSH_OUT, .statusChance = 100, .statusDegree = 1},
         Target::ALL_ENEMY);
    battle.awaitTurn();
    EXPECT_EQ(Battle::players, (std::vector{&hero(1), &hero(4), &hero(3)}));
    EXPECT_EQ(Battle::currentPlayer, &hero(3)) << "the newcomer has no turn in this round";
}

TEST_F(Clips, AutoreviveAndDrainEndTheirActions) {
    begin({1, 2});
    hero(2).status[Status::AUTOLIFE] = 2;
    fell(hero(2));
    battle.awaitTurn();
    EXPECT_NEAR(hero(2).realHP, 330, 20);
    EXPECT_FALSE(hero(2).dead || hero(2).has(Status::AUTOLIFE));

    wear(hero().weapon, Equips::inferno, 1, {{.code = Equip::DRAIN_HP}});
    hero().accuracy = 1000;
    // Starting from 1 HP leaves room for the drain, which would otherwise be cut off at the
    // maximum.
    hero().realHP = 1;
    battle.command(Spells::slash);
    battle.awaitTurn();
    // A miss would satisfy the next check with 1 = 1 + 0, so the gain is proved first. The drain
    // is a third of the damage, rounded down.
    EXPECT_GT(hero().realHP, 1);
    EXPECT_EQ(hero().realHP, 1 + (1000 - foe().realHP) / 3);
}

// Each cut of an element slash is a clip of its own, and one that fells its foe earns one more at another.
TEST_F(Clips, AnElementSlashCutsOnceMoreForEachFoeItFells) {
    for (const int felled : {0, 1, 2}) {
        begin({5}, 3);
        dev::BattleSession::learnEverything();
        hero(5).accuracy = 1000;
        for (int slot = 0; slot < felled; ++slot) foe(slot).realHP = 1;
        std::vector<Ref<SpellMC>> slashes;
        battle.afterFrame = [&] {
            // A clip stays on stage for many frames, so it is noted just the first time it is
            // seen.
            for (const Ref<SpellMC>& clip : Battle::stage->spellMCs)
                if (clip->name == "DarkSlash" && std::ranges::count(slashes, clip) == 0) slashes.push_back(clip);
        };
        battle.command(Spells::darkslash, &foe(0));
        battle.awaitTurn();
        // The callback refers to slashes, which ends with this pass of the loop, so it is taken
        // off first.
        battle.afterFrame = nullptr;
        EXPECT_EQ(slashes.size(), 3u + felled);
        battle.leave();
    }
}

TEST(ArenaOpenings, AreSaidInEveryBoutButAGauntletsLastWhichItsChampionOpens) {
    const Ptr<const Formation> was = Battle::foeWaves;
    for (const auto& [bout, event, opens] :
         {std::tuple{"p1battle1", Flags::ARENA_BATTLE, true}, std::tuple{"p3battle9", Flags::ARENA_BATTLE, true},
          std::tuple{"p1boss", Flags::ARENA_BATTLE, false}, std::tuple{"p5boss", Flags::ARENA_BATTLE, false},
          std::tuple{"p1battle1", Flags::NONE, false}}) {
        SCOPED_TRACE(bout);
        const Formation formation{bout};
        Battle::foeWaves = &formation;
        Flags::battleEvent = event;
        // Both the running event and the bout's name count: the same p1battle1 has no opening
        // outside the arena.
        EXPECT_EQ(steppingIntoTheRing(), opens);
    }
    // The formation lived in the loop, so the shared pointer must not go on pointing to it.
    Battle::foeWaves = was;
    Flags::battleEvent = Flags::NONE;
}

TEST_F(Clips, BattlesLeaveNoObjectsBehind) {
    const auto liveAfterBattle = [this] {
        begin({1, 2, 3, 4}, 3);
        battle.playOut(6);
        battle.leave();
        // The extra frames let clips and delayed work that outlast the battle come to their end.
        battle.step(200);
        return Object::liveCount();
    };
    const std::size_t first = liveAfterBattle();
    // The first battle may create things that stay for good, so the second is measured against it
    // and not against zero.
    EXPECT_EQ(liveAfterBattle(), first);
}

}  // namespace
}  // namespace vm
