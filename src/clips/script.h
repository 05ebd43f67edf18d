#pragma once

#include "battle/target_kind.h"
#include "clips/clip_script.h"
#include "runtime/easing.h"

// The words that clip scripts are written in; see docs/content/clips.md. Wherever a step or a condition is expected, a
// lambda taking `(TargetMC&)`, `(PlayerMC&)`, `(FoeMC&)`, `(SpellMC&)` or nothing will do.
//
//   using namespace script;
//   const ClipFamily kSlimeClips{"Slime", {
//       {"magic2", at(25, ownerMove()), at(38, k())},
//       {"attack3", at(7, setLoops(2)), label(9, "loop1"), at(10, approach(50, 14)), at(27, repeatFrom("loop1")), ...},
//   }};
namespace vm {
struct Spell;
}

namespace vm::script {

// Rows.

Cue cueOf(int frame, std::initializer_list<Step> steps);
// What happens on a frame, in order. Two cues for one frame run in the order written.
template <class... Steps>
Cue at(int frame, Steps... steps) {
    return cueOf(frame, {Step(steps)...});
}
// The same steps on several frames: `each({50, 53, 56}, ownerMove())`.
Cue cueOnEach(std::initializer_list<int> frames, std::initializer_list<Step> steps);
template <class... Steps>
Cue each(std::initializer_list<int> frames, Steps... steps) {
    return cueOnEach(frames, {Step(steps)...});
}
constexpr Cue label(int frame, const char* name) {
    return {frame, nullptr, name};
}
// Lets the clip run on to this frame after its last scripted one.
constexpr Cue length(int frames) {
    return {frames, nullptr, nullptr};
}

// Branches.

Step groupOf(std::initializer_list<Step> steps);
template <class... Steps>
Step all(Steps... steps) {
    return groupOf({Step(steps)...});
}
Step either(Condition test, Step then, Step otherwise);
Step onlyIf(Condition test, Step then);
template <class... Steps>
Step when(Condition test, Steps... steps) {
    return onlyIf(test, all(steps...));
}
template <class... Steps>
Step unless(Condition test, Steps... steps) {
    return onlyIf(!test, all(steps...));
}

Condition isSummon();
Condition isZombie();     // an evil double or a summon
Condition ownerIsHero();  // of a figure clip
Condition ownerIsFoe();
Condition ownerIs(std::string_view foeClass);
Condition ownerIsHard();
Condition heroCasts();  // Battle::action.caster, the weather hero included
Condition foeCasts();
Condition doubleCasts();  // a foe whose figure is in zombie mode
Condition casterIs(std::string_view foeClass);
Condition multihits();
Condition skinIs(int skin);
Condition skinIn(int first, int last);
Condition inBattleEvent(int event);
bool steppingIntoTheRing();  // an arena bout, but for a gauntlet's last
Condition inArcade();
Condition looping();  // `loops` is not used up

// Endings and jumps.

Step k();
Step done();
Step stand();
Step ks();
Step frozen();
Step dead();
Step flee();
Step stop();
Step animate(std::string_view action);  // hands the figure, a summon's too, to another clip
Step jumpTo(std::string_view labelName);
Step setLoops(int count);
Step repeatFrom(std::string_view labelName);  // while `loops` is not 0, counts it down and plays from the label
Step waitAt(std::string_view labelName);      // plays from the label while anything but this clip is busy
Step randomDelay(int frames = 20);
Step dropItems();
Step stealItem();
Step drainEnd();  // k, unless the hero drains instead
Step closing();   // stealItem, then drainEnd

// Movement and depth.

Step setXY();
Step resetXY();
Step resetPosition();
Step move(double dx, int frames, Easing easing = Ease::linear);
Step approach(double dx, int frames, Easing easing = Ease::linear);  // setXY, then move
// The same with dx turned round when the figure plays for the other side, as a double or a summon.
Step approachFacing(double dx, int frames, Easing easing = Ease::linear);
Step goHome(int frames, Easing easing = Ease::linear);  // resetXY, then move
Step swapLayer(bool inFront = false);
Step resetLayer();
Step putOnTop(bool top = true);
Step summonOnTop(bool top = true);
// Sends the figure behind every foe on the stage: a great foe whose parts grow out of it and stand before it. Tools
// that lay out a wave know it by its name.
Step behindTheWave();

// Blows.

// Calls the owner's move or hit handler of this name; without a name, the one named like the clip's action.
Step ownerMove(std::string_view name = {}, int argument = 0);
// The same on Battle::action.caster.
Step casterMove(std::string_view name, int argument = 0);
// Calls a hit function of Skills, with its phase if it has phases.
Step hit(std::string_view function, int phase = 0);
// Runs effect 1 to 4 of the summon being cast, or of a named one.
Step summonEffect(int number = 1, int variant = 0);
Step effectOf(std::string_view summon, int number = 1, int variant = 0);
// A summon runs this effect, anyone else the move.
Step ownerOrSummon(std::string_view name = {}, int effectNumber = 1);
// A summon's clip runs this effect, any other the hit function.
Step hitOrSummon(std::string_view function, int effectNumber = 2);
Step notFinal();                // lowers Battle::finalHit
Step partial(Step blow);        // notFinal, then the blow
Step extraHit(Step blow);       // the same, only with the multi-hit option
Step bonus(double factor = 1);  // the acting hero's weapon may cast its bonus skill

// Spell clips.

Step init(TargetKind kind, int aim = 0, int wideSpacing = 0);
Step skipPositioning();
Step restoreTarget();  // selects this clip's own target again, after it has chained
// Starts the next clip of a chain, as a summon's clip if this one is; a foe's cast selects the record again first.
Step nextSpell();
Step nextSpell(Spell& record);
Step gotoTargetDepth();
Step gotoUserDepth();
Step gotoBackLayer();
Step randomizeRotation();
Step randomizeXY();
Step jumpBack();
Step resetBack();
Step drainage();
Step drainage2();

// Sights, sounds and words.

Step makeMagic(std::string_view clipName, double x = 0, double y = 0, bool multiple = false, int skin = 1);
Step makeMagicHere(std::string_view clipName, double dx = 0, double dy = 0);  // relative to this clip's position
Step sound(std::string_view id);
Step freezeSound(int kind = 1);
Step shake(std::string_view size = "small");
Step forceShake(std::string_view size);
Step whiteFlash();
Step part(std::string_view name, std::string_view labelName);  // tells the look; the rules never notice
Step eyes(std::string_view labelName);                         // part("eyes", ...)
Step hidePlayers();
Step showPlayers();
Step hideFoes();
Step showFoes();
Step invisiblePlayers();
Step visiblePlayers();
Step invisibleFoes();
Step visibleFoes();
Step silenceMusic();
Step resumeMusic();
// Offers these lines of a banter list in turn; at most one is shown.
Step sayLines(std::string_view list, std::initializer_list<int> lines);
template <std::same_as<int>... Lines>
Step say(std::string_view list, Lines... lines) {
    return sayLines(list, {lines...});
}

}  // namespace vm::script
