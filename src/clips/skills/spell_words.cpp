/*
 * Builds cues and conditions for skill scripts out of smaller steps. The placing words differ in
 * what they hand to init() on frame 1. Conditions come back as functions, so options and the
 * battle's state are read when a frame plays, not when the script tables are built.
 */
#include "clips/skills/spell_words.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/players.h"
#include "clips/spell_mc.h"
#include "shell/options.h"
#include "skills/skills.h"

namespace vm::script {
namespace {

Condition onLastOf(std::initializer_list<int> frames) {
    // Keeps the greatest frame by value, since the list itself may be gone when the condition
    // runs. For {8, 11, 14} it holds on 14 alone, in whatever order they are listed; the list must
    // not be empty.
    return [last = std::max(frames)](TargetMC& clip) { return clip.currentFrame() == last; };
}

bool isHero(const Target* fighter, int heroNumber) {
    // Without the null test, a missing fighter would match a null from byNumber().
    return fighter && fighter == Players::byNumber(heroNumber).get();
}

}  // namespace

Cue onTarget(int marker) {
    return at(1, init(TargetKind::ONE_ENEMY, marker));
}

Cue onCentre(int wideSpacing) {
    return at(1, init(TargetKind::CENTER_ENEMY, kBody, wideSpacing));
}

Cue overStage() {
    return at(1, init(TargetKind::ALL_ENEMY, kBody));
}

Cue overFoes() {
    return at(1, init(TargetKind::ALL_ENEMY, kBody, 1));
}

Cue overEveryone() {
    return at(1, init(TargetKind::ALL, kBody));
}

Cue launchAt(int marker) {
    return at(1, skipPositioning(), init(TargetKind::ONE_ENEMY, marker));
}

Cue endAt(int frame) {
    return at(frame, k());
}

Cue series(std::initializer_list<int> frames, Step blow) {
    return each(frames, either(onLastOf(frames), blow, extraHit(blow)));
}

Cue flurry(std::initializer_list<int> frames, Step blow) {
    // For {7, 11, 15}, notFinal() runs before the blows on 7 and 11 but not before the one on 15.
    return each(frames, when(multihits(), unless(onLastOf(frames), notFinal()), blow));
}

Cue single(int frame, Step blow) {
    return at(frame, unless(multihits(), blow));
}

Step own(Step blow) {
    // The target has to be restored before the blow: AirStrike2 calls nextSpell on frame 7 and
    // strikes on 28.
    return all(restoreTarget(), blow);
}

Step hitOr(std::string_view function, std::string_view summon, int effectNumber) {
    return either(isSummon(), effectOf(summon, effectNumber), hit(function));
}

Cue shakes(std::string_view size, std::initializer_list<int> frames) {
    return each(frames, shake(size));
}

Step hideAll() {
    return all(invisiblePlayers(), invisibleFoes());
}

Step showAll() {
    return all(visiblePlayers(), visibleFoes());
}

Step announce(int line) {
    return when(inArcade(), say("arcade", line));
}

Condition flashesOn() {
    return [] { return Options::showFlashes; };
}

Condition castByHero(int heroNumber) {
    return [heroNumber] { return isHero(Battle::action.caster, heroNumber); };
}

Condition targetIsHero() {
    return [] { return Battle::action.target && Battle::action.target->isPlayer; };
}

Condition targetIsHero(int heroNumber) {
    return [heroNumber] { return isHero(Battle::action.target, heroNumber); };
}

}  // namespace vm::script
