/*
 * Turns a Blow, the recipe of a hit, into a DamageObject and sends it. build() starts from the
 * skill's record and lays over it each change whose Caster test holds; send() passes the result to
 * the caster and credits any drain. The tests read Battle::action at the moment of the call, so
 * the caster must be set before either runs.
 */
#include "skills/hits/blow.h"

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "runtime/numbers.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/spell.h"
#include "skills/weather.h"

namespace vm::Skills {

// Keeps the pointer and not the text, so the name must outlive the test, as a literal does.
Caster::Caster(const char* foeClass) : test([foeClass] { return Battle::action.caster->is(foeClass); }) {}

// Each Blow copies byAnyone as its first drainer, so no Blow may be built by another file's static
// initialisers.
const Caster byAnyone{[] { return true; }};
const Caster byHero{[] { return Battle::action.caster->isPlayer; }};
const Caster byFoe{[] { return !Battle::action.caster->isPlayer; }};
const Caster byWeather{[] {
    return Battle::action.caster.get() == Weather::weatherPlayer.get() ||
           Battle::action.caster.get() == Weather::weatherFoe.get();
}};
const Caster byStagedFoe{[] { return byFoe() && !byWeather(); }};
// byFoe() comes first so that asFoe() is not asked of a hero.
const Caster byHardFoe{[] { return byFoe() && Battle::action.caster->asFoe()->isHard; }};
const Caster byMildFoe{[] { return byFoe() && !byHardFoe(); }};
const Caster byZombie{[] { return Battle::action.caster->graphic && Battle::action.caster->graphic->zombieMode; }};
// Looks at a flag and not at the caster, so it can hold together with byHero or byFoe.
const Caster byEquipment{[] { return Battle::bonusSpellFlag; }};

Blow& Blow::split(int multihits, int otherwise) {
    partsWithOption = multihits;
    partsWithout = otherwise;
    return *this;
}

Blow& Blow::power(double percent) {
    percentage = percent;
    return *this;
}

Blow& Blow::drains(double share, const Caster& who) {
    drainShare = share;
    drainer = who;
    return *this;
}

Blow& Blow::when(const Caster& who, const Change& change) {
    changes.emplace_back(who, change);
    return *this;
}

double Blow::parts() const {
    return Options::multihits ? partsWithOption : partsWithout;
}

void Blow::apply(const Change& change, DamageObject& hit) const {
    // Replaces the whole hit, including what earlier changes set; the other fields of this change
    // are then laid on top.
    if (change.record) hit = change.record->getStats(percentage / parts());
    // The figure is for the series: 150 in 8 parts gives 18.75 a hit. power() has no effect on it.
    if (change.damage) hit.damage = *change.damage / parts();
    hit.type = change.type.value_or(hit.type);
    hit.element = change.element.value_or(hit.element);
    hit.statusEffect = change.status.value_or(hit.statusEffect);
    hit.statusChance = change.statusChance.value_or(hit.statusChance);
    hit.statusDegree = change.statusDegree.value_or(hit.statusDegree);
    hit.buffEffect = change.buff.value_or(hit.buffEffect);
    hit.buffChance = change.buffChance.value_or(hit.buffChance);
    hit.buffDegree = change.buffDegree.value_or(hit.buffDegree);
    hit.accuracy = change.accuracy.value_or(hit.accuracy);
    hit.critical = change.critical.value_or(hit.critical);
    hit.ignoreBuffs |= change.ignoreBuffs;
    // Comes last and so overrides the type given above; equal stats count as magical.
    if (change.strongerStat) {
        const bool physical =
            Battle::action.caster->getStat(Stats::ATTACK) > Battle::action.caster->getStat(Stats::MAGIC_ATTACK);
        hit.type = physical ? Stats::ATTACK : Stats::MAGIC_ATTACK;
    }
}

DamageObject Blow::build() const {
    DamageObject hit = record->getStats(percentage / parts());
    for (const auto& [who, change] : changes) {
        if (who()) apply(change, hit);
    }
    return hit;
}

int Blow::send() const {
    // The reference keeps the drain with this caster even if Battle::action.caster changes during
    // the hit.
    Target& caster = *Battle::action.caster;
    const double share = drainer() ? drainShare : 0;
    const int dealt = caster.sendHit(build());
    caster.drainableDamage = toInt(caster.drainableDamage + share * dealt);
    return dealt;
}

}  // namespace vm::Skills
