/*
 * Builds the reusable moves that foe records put in their tables. A Strike is described by chained
 * calls and does nothing until it is called with a foe, when it resolves its amounts and hands one
 * attack to Skills; the other builders return closures that act on the foe they are given. No move
 * stores a foe, so one record's moves can serve many.
 */
#include "battle/foe_moves.h"

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/foe_ai.h"
#include "runtime/random.h"
#include "shell/options.h"
#include "skills/skills.h"

namespace vm::moves {

// Read when the move runs, not when the table is built, so one move fits both difficulties.
double Amount::of(const Foe& foe) const {
    return foe.isHard ? whenHard : normal;
}

// Like the other setters, returns a changed copy and leaves this strike alone, so the result must
// be used.
Strike Strike::element(Element key, int degree) const {
    Strike changed = *this;
    changed.elementKey = key;
    changed.elementDegree = degree;
    return changed;
}

Strike Strike::status(Status key, Amount degree, Amount chance) const {
    Strike changed = *this;
    changed.statusKey = key;
    changed.statusDegree = degree;
    changed.statusChance = chance;
    return changed;
}

Strike Strike::debuff(Stats stat, Amount degree, Amount chance) const {
    Strike changed = *this;
    changed.buffKey = stat;
    changed.buffDegree = degree;
    changed.buffChance = chance;
    return changed;
}

Strike Strike::accuracy(Amount percent) const {
    Strike changed = *this;
    changed.hitOdds = percent;
    return changed;
}

Strike Strike::critical(int percent) const {
    Strike changed = *this;
    changed.criticalOdds = percent;
    return changed;
}

// Neither count may be 0, since the power is divided by it.
Strike Strike::split(int multihits, int otherwise) const {
    Strike changed = *this;
    changed.hitsWith = multihits;
    changed.hitsWithout = otherwise;
    return changed;
}

Strike Strike::on(TargetKind kind) const {
    Strike changed = *this;
    changed.targetKind = kind;
    return changed;
}

void Strike::operator()(Foe& foe) const {
    // NO_TARGET means that the reach already in force is kept.
    if (targetKind != TargetKind::NO_TARGET) Battle::action.reach = targetKind;
    // Each call is one hit. With power 30 and split(3), a hit carries 10 under the multi-hit
    // option and 30 without it; status and debuff chances are not divided.
    Skills::customFoeAttack({.type = type,
                             .damage = power.of(foe) / (Options::multihits ? hitsWith : hitsWithout),
                             .element = elementKey,
                             .elementDegree = elementDegree,
                             .statusEffect = statusKey,
                             .statusChance = toInt(statusChance.of(foe)),
                             .statusDegree = toInt(statusDegree.of(foe)),
                             .buffEffect = buffKey,
                             .buffChance = toInt(buffChance.of(foe)),
                             .buffDegree = toInt(buffDegree.of(foe)),
                             .accuracy = hitOdds.of(foe),
                             .critical = criticalOdds});
}

Move cast(std::string_view clipName) {
    // Owns a copy of the name, so the caller's text need not outlive the move.
    return [name = std::string(clipName)](Foe& foe) { foe.castSpell(name); };
}

Move castAny(std::vector<std::string_view> clipNames) {
    // Copies only the views, so the texts must outlive the move, as string literals do. A new clip
    // is drawn on every call.
    return [clipNames](Foe& foe) { foe.castSpell(rulesRandom().pick(clipNames)); };
}

Move gain(Status key, Amount stacks) {
    return [=](Foe& foe) { foe.gain(key, toInt(stacks.of(foe))); };
}

Move sequence(std::vector<Move> steps) {
    return [steps](Foe& foe, int argument) {
        // Every step gets the same argument, and no check for a dead foe is made between steps.
        for (const Move& step : steps) step(foe, argument);
    };
}

Move retaliate(std::string_view label) {
    return [action = std::string(label)](Foe& foe) {
        if (foe.dead) return;
        // Aiming comes before the animation so that the action starts with its target set.
        FoeAI::targetLastAttackerOf(foe);
        foe.animate(action);
    };
}

Move retaliateUnlessSyphoned(std::string_view label) {
    return [counter = retaliate(label)](Foe& foe) {
        if (!foe.has(Status::SYPHON)) counter(foe);
    };
}

}  // namespace vm::moves
