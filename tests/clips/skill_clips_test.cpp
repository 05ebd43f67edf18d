/*
 * Plays skill clips in a rehearsed battle and checks what they do on which frame: wounds, hidden
 * heroes, webs, flashes, the ending and a medal. Small helpers cast a clip and step the battle
 * until the clip is gone, reading the fighters' HP or the clip's frame along the way. Other tests
 * hang a check on afterFrame, which watches the battle while finish() or awaitTurn() drives it.
 * Options and fighters are adjusted after the Rehearsal is built and before the cast.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/players.h"
#include "battle_screen/target_button.h"
#include "harness/rehearsal.h"
#include "progress/medals.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/main.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/text.h"

namespace vm {
namespace {

using dev::Rehearsal;
using Caster = Rehearsal::Caster;
using Frames = std::vector<int>;

// Changes the fighters of the current battle, so it must follow the construction of the Rehearsal.
// Standby heroes are left as they are.
void neverMiss() {
    for (Player* hero : Battle::players) hero->accuracy = 1e6;
    for (Foe* foe : Battle::foes) foe->accuracy = 1e6;
}

// The clip's frames on which the fighter that it is aimed at loses HP.
Frames woundFrames(Rehearsal& battle, std::string_view name, Caster caster = Caster::Hero) {
    neverMiss();
    const Ref<SpellMC> clip = battle.cast(name, caster);
    // Read after the cast, when the action's target is the one this clip is aimed at.
    const Target& victim = *Battle::action.target;
    Frames frames;
    // The HP is taken before each step and compared after it, so several hits within one frame
    // give one entry. Healing gives none.
    for (double before = victim.realHP; !clip->removed(); before = victim.realHP) {
        battle.step();
        if (victim.realHP < before) frames.push_back(clip->currentFrame());
    }
    return frames;
}

int lastFrameOf(Rehearsal& battle, std::string_view name) {
    const Ref<SpellMC> clip = battle.cast(name, Caster::Hero);
    battle.finish();
    // The Ref is held past the end of the clip, so the frame it stopped on can still be read.
    return clip->currentFrame();
}

TEST(SkillClips, BlowsFallOnTheirFramesWithAndWithoutMultiHits) {
    // Turning multi-hits off does not simply keep the last blow: Thunderbolt keeps its third,
    // Firestorm its middle one, and Thunderstorm strikes on 14, a frame that is not in its full
    // series.
    const struct {
        const char* clip;
        Frames with, without;
    } cases[] = {
        {"Thunderbolt", {2, 7, 12}, {12}},
        {"Firestorm", {6, 13, 20}, {13}},
        {"Thunderstorm", {3, 8, 13, 19, 24}, {14}},
        {"RazorLeaf2", {18, 27}, {18, 27}},
        {"TankGuns", {48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74}, {53}},
        {"Ragnarok", {127, 130, 137, 140, 153}, {140, 153}},
        {"MightyOak", {36, 54, 86, 90, 94, 99, 114, 153, 181}, {36, 54, 90, 99, 114, 153}},
        {"SevenSwords", {106, 122, 133, 143, 155, 165, 209, 218, 228, 237, 246, 256}, {106, 133, 155, 209, 228, 246}},
    };
    for (const auto& [clip, with, without] : cases) {
        for (const bool multihits : {true, false}) {
            Rehearsal battle;
            Options::multihits = multihits;
            EXPECT_EQ(woundFrames(battle, clip), multihits ? with : without) << clip;
        }
    }
}

// Her double follows a volley at once with a spell of her own, so not even its last arrow is a final hit.
TEST(SkillClips, AVolleyOfMirethsDoubleEndsOnAPartialHit) {
    for (const char* clipName : {"ComboShot", "ArrowRain"}) {
        for (const bool multihits : {true, false}) {
            for (const Caster caster : {Caster::Foe, Caster::Double}) {
                Rehearsal battle({}, false, 1, caster == Caster::Double ? 4 : 0);
                Options::multihits = multihits;
                neverMiss();
                const Ref<SpellMC> clip = battle.cast(clipName, caster);
                const Target& victim = *Battle::player(1);
                std::vector<bool> finals;
                for (double before = victim.realHP; !clip->removed(); before = victim.realHP) {
                    battle.step();
                    // The flag is sampled right after the step that caused the wound, before
                    // another hit can change it.
                    if (victim.realHP < before) finals.push_back(Text::finalHit);
                }
                // Three arrows with multi-hits, one without, all partial at first. The last turns
                // final for a foe, giving false, false, true; for the double it stays false.
                std::vector<bool> expected(multihits ? 3 : 1, false);
                expected.back() = caster == Caster::Foe;
                EXPECT_EQ(finals, expected) << clipName << (multihits ? " with multi-hits" : "");
            }
        }
    }
}

// Dravik's double casts his limit break without sending the heroes away, and it is the foes who grow brave.
TEST(SkillClips, RagnarokCastByDraviksDoubleHidesTheHeroesOnlyForAWhile) {
    Rehearsal battle({}, false, 1, 1);
    const Ref<SpellMC> clip = battle.cast("Ragnarok", Caster::Double);
    const Player& hero = *Battle::player(0);
    // Stops at the clip's removal too, so a clip that ends before the wanted frame cannot keep the
    // loop running.
    const auto stepTo = [&](int frame) {
        while (!clip->removed() && clip->currentFrame() < frame) battle.step();
    };
    stepTo(8);
    EXPECT_FALSE(hero.clip()->visible);
    // The heroes are hidden, but not by the "flee" animation that would send them away.
    EXPECT_NE(hero.graphic->lastAnim, "flee");
    stepTo(113);
    EXPECT_TRUE(hero.clip()->visible);
    ASSERT_TRUE(battle.finish());
    EXPECT_TRUE(Battle::foe(1)->has(Status::BRAVE));
    EXPECT_FALSE(hero.has(Status::BRAVE));
}

TEST(SkillClips, AChainThatRunsAheadStillStrikesEachTargetOnce) {
    Rehearsal battle({}, false, 3);
    neverMiss();
    std::map<const Foe*, int> wounds;
    std::map<const Foe*, double> before;
    battle.afterFrame = [&] {
        // A foe missing from the map starts at 0, and no HP from 0 upwards is below that, so the
        // first frame counts no wound. From then on exchange() hands back the last frame's HP
        // while storing the new one, and each drop adds 1.
        for (const Foe* foe : Battle::foes) wounds[foe] += foe->realHP < std::exchange(before[foe], foe->realHP);
    };
    // The predicate picks a target button that is not marked as an alternative.
    ASSERT_TRUE(battle.command(Spells::airstrike2, [](const TargetButton& button) { return !button.alternative; }));
    battle.awaitTurn();
    for (const Foe* foe : Battle::foes) EXPECT_EQ(wounds[foe], 1) << foe->name;
}

TEST(SkillClips, AFoesSpidersWebEveryHeroAndAHerosNobody) {
    for (const auto& [caster, expected] : {std::pair{Caster::Foe, 3u}, std::pair{Caster::Hero, 0u}}) {
        Rehearsal battle;
        // A set of targets, because the hook sees the same web again on every frame it stays on
        // the stage.
        std::set<const Target*> webbed;
        battle.afterFrame = [&] {
            for (const Ref<SpellMC>& clip : Battle::stage->spellMCs)
                if (clip->script().name == "SpiderWeb") webbed.insert(clip->placedFor.target);
        };
        battle.cast("Spiders", caster);
        battle.finish();
        EXPECT_EQ(webbed.size(), expected);
    }
}

TEST(SkillClips, EachPainterHasAVersionOfArtAttack) {
    // The last frame tells the versions apart. Heroes 1 and 5 both stop at 398, so this cannot
    // show whether they share one.
    for (const auto& [hero, lastFrame] : {std::pair{1, 398}, {2, 198}, {4, 602}, {5, 398}}) {
        Rehearsal battle({}, false, hero);
        EXPECT_EQ(lastFrameOf(battle, "ArtAttack"), lastFrame) << hero;
    }
}

TEST(SkillClips, WithoutFlashesTheCalmVersionsPlay) {
    Rehearsal battle;
    Options::showFlashes = false;
    EXPECT_EQ(woundFrames(battle, "Geometry2", Caster::Foe), Frames{61});
    EXPECT_EQ(lastFrameOf(battle, "EffectPixels"), 37);
    EXPECT_FALSE(battle.cast("WhiteFlash", Caster::Hero)->visible);

    const Ref<SpellMC> scare = battle.cast("Screamer", Caster::Hero);
    // Frames 85 to 119 must be skipped. The check runs after every frame, since the frame at the
    // end would not reveal a visit to them.
    battle.afterFrame = [&] { EXPECT_FALSE(scare->currentFrame() > 84 && scare->currentFrame() < 120); };
    battle.finish();
}

TEST(SkillClips, TheRedFlashSlowsTheGameUnlessItIsFastForwarded) {
    Rehearsal battle;
    // A rate of 30 is halved to 15 as soon as the clip is cast, whereas 120 stays as it is. Both
    // must be back at their old value when the clip ends.
    for (const auto& [rate, slowed] : {std::pair{30.0, 15.0}, std::pair{120.0, 120.0}}) {
        stage().frameRate = rate;
        battle.cast("RedFlash", Caster::Hero);
        EXPECT_EQ(stage().frameRate, slowed);
        battle.finish();
        EXPECT_EQ(stage().frameRate, rate);
    }
}

TEST(SkillClips, TheEndingWaitsForOtherClipsAndThenEndsTheGame) {
    Rehearsal battle;
    const Ref<SpellMC> ending = battle.cast("ReturnEarth", Caster::Foe);
    battle.step(330);
    // Fog is cast while the ending is still running. The ending has had 390 steps after the next
    // wait but may be no further than frame 341, so it is being held back.
    battle.cast("Fog", Caster::Hero);
    battle.step(60);
    EXPECT_LE(ending->currentFrame(), 341);
    // The boss already counts as defeated during the wait; the new game plus flag and the end of
    // the battle come after it.
    EXPECT_EQ(Flags::FINAL_BOSS_DEFEATED.quantity, 1);
    EXPECT_FALSE(Main::newGamePlusFlag);
    EXPECT_TRUE(battle.stepUntil([] { return Battle::end; }, 200));
    EXPECT_TRUE(Main::newGamePlusFlag);
}

TEST(SkillClips, TheTenthPokeAtLiriensPendantEarnsItsMedal) {
    Rehearsal battle({}, true, 2);
    Debug::dialogueEnabled = true;
    // Nine pokes are set beforehand, so one click makes the tenth. The count rises at once, but
    // the medal is still locked then and arrives within the next 30 steps.
    Global::bounce = 9;
    battle.cast("Kyun", Caster::Hero);
    battle.step(40);
    battle.click("pendant");
    EXPECT_EQ(Global::bounce, 10);
    EXPECT_FALSE(Medals::pervert.unlocked);
    battle.step(30);
    EXPECT_TRUE(Medals::pervert.unlocked);
}

}  // namespace
}  // namespace vm
