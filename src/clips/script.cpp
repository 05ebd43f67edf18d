/*
 * Supplies the words that the clip tables are written in: conditions that ask about the clip or
 * the battle, and steps that act on them. A function here does nothing at once; it returns a
 * closure that runs when its frame is reached, so battle state, options and owners are read at
 * that time. Steps that name a move, clip, label, sound or the like go through naming(), which
 * keeps the text and records what kind of name it is. Larger steps are put together from small
 * ones with all(), either(), when() and onlyIf(), and there the order of the parts matters.
 */
#include "clips/script.h"

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "clips/spell_mc.h"
#include "formations/formation.h"
#include "shell/bgm.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "text/text.h"

namespace vm::script {
namespace {

// A step that names something, so that tools can check the name. The action gets a copy that lives as long as it.
template <class Action>
Step naming(Names names, std::string_view name, Action action) {
    return {[action, kept = std::string(name)](TargetMC& clip) { action(clip, kept); }, names, name};
}

// The two failures differ: a missing fighter throws and cuts the step short, while an unknown move
// is only reported and the call returns as usual.
void perform(Ptr<Target> fighter, const std::string& move, int argument) {
    if (!fighter) throw Fault("nobody is there to perform \"" + move + "\"");
    if (fighter->perform(move, argument)) return;
    // The rest of the frame still runs: it may be what ends the action.
    reportFault(fmt::format("{} has no move \"{}\"", fighter->isPlayer ? fighter->name : fighter->className(), move));
}

}  // namespace

// Conditions.

Condition isSummon() {
    return [](TargetMC& clip) { return clip.isSummon; };
}
Condition isZombie() {
    return [](TargetMC& clip) { return clip.zombieMode; };
}
Condition ownerIsHero() {
    return [](TargetMC& clip) { return clip.self && clip.self->isPlayer; };
}
Condition ownerIsFoe() {
    // Not the plain opposite of ownerIsHero(): without an owner both are false, so a step that
    // must run for ownerless clips needs another test.
    return [](TargetMC& clip) { return clip.self && !clip.self->isPlayer; };
}
Condition ownerIs(std::string_view foeClass) {
    return [name = std::string(foeClass)](TargetMC& clip) { return clip.self && clip.self->is(name); };
}
Condition ownerIsHard() {
    return [](TargetMC& clip) { return clip.self && !clip.self->isPlayer && clip.self->asFoe()->isHard; };
}
Condition heroCasts() {
    return [] { return Battle::action.caster && Battle::action.caster->isPlayer; };
}
Condition foeCasts() {
    return [] { return Battle::action.caster && !Battle::action.caster->isPlayer; };
}
Condition doubleCasts() {
    // The second condition reads the caster without testing it, so foeCasts() has to stand in
    // front.
    return foeCasts() &&
           Condition([] { return Battle::action.caster->graphic && Battle::action.caster->graphic->zombieMode; });
}
Condition casterIs(std::string_view foeClass) {
    return [name = std::string(foeClass)] { return Battle::action.caster && Battle::action.caster->is(name); };
}
Condition multihits() {
    return [] { return Options::multihits; };
}
Condition skinIs(int skin) {
    return skinIn(skin, skin);
}
Condition skinIn(int first, int last) {
    // Both ends count: skinIn(3, 5) takes 3, 4 and 5, and skinIs() relies on this by passing one
    // number twice.
    return [=](TargetMC& clip) { return clip.skin >= first && clip.skin <= last; };
}
Condition inBattleEvent(int event) {
    return [=] { return Flags::battleEvent == event; };
}
// A plain function, not a maker of conditions, so scripts pass it by name without calling it;
// written with parentheses it would be answered while the tables are being built. No foeWaves
// counts as an ordinary bout.
bool steppingIntoTheRing() {
    // A gauntlet's last bout opens with its champion's own words instead.
    return Flags::battleEvent == Flags::ARENA_BATTLE && !(Battle::foeWaves && Battle::foeWaves->name.ends_with("boss"));
}
Condition inArcade() {
    return [] { return Flags::isArcadeBattle(); };
}
Condition looping() {
    return [](TargetMC& clip) { return clip.loops != 0; };
}

// Endings and jumps.

Step k() {
    return [](TargetMC& clip) { clip.k(); };
}
Step done() {
    return [](TargetMC& clip) { clip.done(); };
}
Step stand() {
    return [](TargetMC& clip) { clip.stand(); };
}
Step ks() {
    return [](TargetMC& clip) { clip.ks(); };
}
Step frozen() {
    return [](TargetMC& clip) { clip.frozen(); };
}
Step dead() {
    return [](TargetMC& clip) { clip.dead(); };
}
Step flee() {
    return [](TargetMC& clip) { clip.flee(); };
}
Step stop() {
    return [](TargetMC& clip) { clip.stop(); };
}
Step animate(std::string_view action) {
    // Goes through the controller to change the whole action, whereas jumpTo() moves within the
    // clip that is playing.
    return naming(Names::ACTION, action, [](TargetMC& clip, auto& name) { clip.controller()->animate(name); });
}
Step jumpTo(std::string_view labelName) {
    return naming(Names::LABEL, labelName, [](TargetMC& clip, auto& name) { clip.gotoAndPlay(name); });
}
Step setLoops(int count) {
    return [=](TargetMC& clip) { clip.loops = count; };
}
Step repeatFrom(std::string_view labelName) {
    // The count is of repeats, not of plays: after setLoops(2) the stretch is played three times,
    // with the count going from 2 to 1 to 0. Set it before the label, since a setLoops() inside
    // the stretch would fill it up again on each pass and the loop would not end.
    return when(looping(), Step([](TargetMC& clip) { --clip.loops; }), jumpTo(labelName));
}
Step waitAt(std::string_view labelName) {
    // A checkBusy() of 2 goes back to the label and 1 lets the clip go on. The frames between the
    // label and this step set how often it looks again.
    return onlyIf([] { return Battle::stage->checkBusy() > 1; }, jumpTo(labelName));
}
Step randomDelay(int frames) {
    return [=](TargetMC& clip) { clip.randomDelay(frames); };
}
Step dropItems() {
    return [](TargetMC& clip) { clip.dropItems(); };
}
Step stealItem() {
    return [](TargetMC& clip) { clip.stealItem(); };
}
Step drainEnd() {
    return [](TargetMC& clip) {
        // k() is called only if drainage() returns false. On true this step ends nothing, so the
        // drain has to carry the action on.
        if (!clip.drainage()) clip.k();
    };
}
Step closing() {
    // Stealing comes first because drainEnd() may already end the action.
    return all(stealItem(), drainEnd());
}

// Movement and depth.

Step setXY() {
    return [](TargetMC& clip) { clip.setXY(); };
}
Step resetXY() {
    return [](TargetMC& clip) { clip.resetXY(); };
}
Step resetPosition() {
    return [](TargetMC& clip) { clip.resetPosition(); };
}
Step move(double dx, int frames, Easing easing) {
    return [=](TargetMC& clip) { clip.move(dx, frames, easing); };
}
Step approach(double dx, int frames, Easing easing) {
    // setXY() has to come first: it sets the place that move() then heads for, with dx as the
    // offset.
    return all(setXY(), move(dx, frames, easing));
}
Step approachFacing(double dx, int frames, Easing easing) {
    // A hero's clip changes sides when a foe owns it, a clip of another kind when it is summoned.
    // The offset is then turned round: approachFacing(-40, 12) becomes approach(40, 12), which
    // keeps the figure on the near side of its target.
    const Condition changedSides = [](TargetMC& clip) {
        return clip.script().kind == ClipKind::HERO ? clip.self && !clip.self->isPlayer : clip.isSummon;
    };
    return either(changedSides, approach(-dx, frames, easing), approach(dx, frames, easing));
}
Step goHome(int frames, Easing easing) {
    // The same pair as approach(), but with the home position as the goal and no offset.
    return all(resetXY(), move(0, frames, easing));
}
Step swapLayer(bool inFront) {
    return [=](TargetMC& clip) { clip.swapLayer(inFront); };
}
Step resetLayer() {
    return [](TargetMC& clip) { clip.resetLayer(); };
}
Step putOnTop(bool top) {
    return [=](TargetMC& clip) { clip.putOnTop(top); };
}
Step summonOnTop(bool top) {
    return [=](TargetMC& clip) { clip.summonOnTop(top); };
}
Step behindTheWave() {
    return {[](TargetMC& clip) {
                // A summon, or a clip that is not on a stage, keeps its depth.
                if (clip.isSummon || !clip.parent()) return;
                int lowest = clip.depth();
                for (const Foe* foe : Battle::foes) {
                    const Ref<TargetMC> other = foe != clip.self.get() ? foe->clip() : nullptr;
                    // Depths are compared only between clips with the same parent, as they have no
                    // common order otherwise. With this clip at 7 and two others at 5 and 9, it is
                    // set to 5.
                    if (other && other->parent() == clip.parent()) lowest = std::min(lowest, other->depth());
                }
                clip.setDepth(lowest);
            },
            Names::NOTHING, "behindTheWave"};
}

// Blows.

Step ownerMove(std::string_view name, int argument) {
    return naming(Names::MOVE, name, [=](TargetMC& clip, const std::string& move) {
        // With an empty name the move is looked up from the script at play time, so one shared
        // step can serve several actions. casterMove() has no such fallback and needs a name.
        perform(clip.self, move.empty() ? clip.script().action : move, argument);
    });
}
Step casterMove(std::string_view name, int argument) {
    return naming(Names::MOVE, name, [=](TargetMC&, auto& move) { perform(Battle::action.caster, move, argument); });
}
Step hit(std::string_view function, int phase) {
    return naming(Names::HIT_FUNCTION, function, [=](TargetMC&, auto& name) {
        // Phase 0 stands for no phase given and leaves the choice to the one-argument hit(). A
        // phase of 0 can't be passed on from here.
        if (phase == 0) {
            Skills::hit(name);
        } else {
            Skills::hit(name, phase);
        }
    });
}
Step summonEffect(int number, int variant) {
    return effectOf({}, number, variant);
}
Step effectOf(std::string_view summon, int number, int variant) {
    return naming(Names::SUMMON_EFFECT, summon, [=](TargetMC&, const std::string& name) {
        (name.empty() ? Summons::currentSummon : Ptr(Summons::find(name)))->effect(number, variant);
    });
}
Step ownerOrSummon(std::string_view name, int effectNumber) {
    return either(isSummon(), summonEffect(effectNumber), ownerMove(name));
}
Step hitOrSummon(std::string_view function, int effectNumber) {
    return either(isSummon(), summonEffect(effectNumber), hit(function));
}
Step notFinal() {
    return [] { Battle::finalHit = false; };
}
Step partial(Step blow) {
    // The flag must be cleared before the blow, as the blow is what it describes.
    return all(notFinal(), blow);
}
Step extraHit(Step blow) {
    // With multihits off neither the flag nor the blow is touched, so an action still needs a
    // plain blow outside extraHit().
    return onlyIf(multihits(), partial(blow));
}
Step bonus(double factor) {
    return [=] { Battle::bonusSpell(factor); };
}

// Spell clips.

Step init(TargetKind kind, int aim, int wideSpacing) {
    return [=](SpellMC& clip) { clip.init(kind, aim, wideSpacing); };
}
Step skipPositioning() {
    return [](SpellMC& clip) { clip.skipPositioning = true; };
}
Step restoreTarget() {
    // Puts back the target this clip was placed for, which matters if the action's target has
    // changed since.
    return [](SpellMC& clip) { Battle::action.target = clip.placedFor.target; };
}
Step nextSpell() {
    return [](SpellMC& clip) { clip.nextSpell(clip.isSummon); };
}
Step nextSpell(Spell& record) {
    // The record is held by reference, not copied, so it must live as long as the step does.
    return [&record](SpellMC& clip) { clip.nextSpell(clip.isSummon, &record); };
}
Step gotoTargetDepth() {
    return [](SpellMC& clip) { clip.gotoTargetDepth(); };
}
Step gotoUserDepth() {
    return [](SpellMC& clip) { clip.gotoUserDepth(); };
}
Step gotoBackLayer() {
    return [](SpellMC& clip) { clip.gotoBackLayer(); };
}
Step randomizeRotation() {
    return [](SpellMC& clip) { clip.randomizeRotation(); };
}
Step randomizeXY() {
    return [](SpellMC& clip) { clip.randomizeXY(); };
}
Step jumpBack() {
    return [](SpellMC& clip) { clip.jumpBack(); };
}
Step resetBack() {
    return [](SpellMC& clip) { clip.resetBack(); };
}
Step drainage() {
    // The result is dropped, so the clip plays on either way; drainEnd() is the form that acts on
    // it.
    return [](TargetMC& clip) { clip.drainage(); };
}
Step drainage2() {
    return [](SpellMC& clip) { clip.drainage2(); };
}

// Sights, sounds and words.

Step makeMagic(std::string_view clipName, double x, double y, bool multiple, int skin) {
    return naming(Names::CLIP, clipName,
                  [=](TargetMC& clip, auto& name) { clip.makeMagic(name, x, y, multiple, skin); });
}
Step makeMagicHere(std::string_view clipName, double dx, double dy) {
    return naming(Names::CLIP, clipName,
                  [=](TargetMC& clip, auto& name) { clip.makeMagic(name, clip.x + dx, clip.y + dy); });
}
Step sound(std::string_view id) {
    return naming(Names::SOUND, id, [](TargetMC& clip, auto& name) { clip.playSound(name); });
}
Step freezeSound(int kind) {
    return [=](TargetMC& clip) { clip.freezeSound(kind); };
}
Step shake(std::string_view size) {
    // The text is copied because the view may not outlive the call that builds the step.
    return [size = std::string(size)] { Battle::shake(size); };
}
Step forceShake(std::string_view size) {
    return [size = std::string(size)] { Battle::shake(size, true); };
}
Step whiteFlash() {
    // The name is there for the tools alone and the action ignores it: changing it here would not
    // change the flash that is shown.
    return naming(Names::CLIP, "WhiteFlash2", [](TargetMC&, auto&) { Battle::whiteFlash(); });
}
Step part(std::string_view name, std::string_view labelName) {
    return [name = std::string(name), label = std::string(labelName)](TargetMC& clip) { clip.cuePart(name, label); };
}
Step eyes(std::string_view labelName) {
    return part("eyes", labelName);
}
Step hidePlayers() {
    return [] { Battle::hidePlayers(); };
}
Step showPlayers() {
    return [] { Battle::showPlayers(); };
}
Step hideFoes() {
    return [] { Battle::hideFoes(); };
}
Step showFoes() {
    return [] { Battle::showFoes(); };
}
Step invisiblePlayers() {
    return [] { Battle::invisiblePlayers(); };
}
Step visiblePlayers() {
    return [] { Battle::visiblePlayers(); };
}
Step invisibleFoes() {
    return [] { Battle::invisibleFoes(); };
}
Step visibleFoes() {
    return [] { Battle::visibleFoes(); };
}
Step silenceMusic() {
    return [] { BGM::play(BGM::SILENCE); };
}
Step resumeMusic() {
    // Relies on currentTrack still naming the earlier track after silenceMusic(). The copy keeps
    // the argument good even if play() changes that variable.
    return [] { BGM::play(std::string(BGM::currentTrack)); };
}
Step sayLines(std::string_view list, std::initializer_list<int> lines) {
    // The numbers go into a vector because an initializer_list doesn't keep its values past the
    // call. The list itself is fetched at play time, and the lines are spoken in the order given,
    // counted from zero; a number beyond the end of the list must not be passed.
    return naming(Names::BANTER, list, [lines = std::vector<int>(lines)](TargetMC&, const std::string& key) {
        for (int line : lines) Text::speech(Text::list(key)[line]);
    });
}

}  // namespace vm::script
