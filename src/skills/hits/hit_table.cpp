/*
 * Gives the hit functions their shared steps for heals, buffs, revival and hits with a special
 * reach. They work on the current Battle::action and leave changes in it, so the order of calls
 * matters. The senders set the reach just before sending and do not put it back.
 */
#include "skills/hits/hit_table.h"

#include "shell/flags.h"

namespace vm::Skills {

void spendLimit() {
    if (byHero()) Battle::action.caster->asPlayer()->resetLimit();
}

void raise(Target& target, Stats stat, int degree) {
    target.buff(stat, degree + buffBoost());
}

void sendHeal(DamageObject heal) {
    undeadEffect(heal);
    Battle::action.caster->sendHeal(heal);
}

// A smaller divisor heals more: with maxHP 1000 and hit2HP 3, a divisor of 150 gives 20 and one of
// 50 gives 60, before randomness.
void mend(Target& target, double divisor, int randomness) {
    target.getHeal({.damage = static_cast<double>(target.maxHP) * target.hit2HP / divisor, .randomness = randomness});
}

void mendWave(double divisor) {
    for (Foe* foe : wave()) {
        if (!foe->dead) mend(*foe, divisor);
    }
}

void reviveOrInsure(Player& hero, int turns) {
    if (hero.dead) {
        hero.revive(Flags::battleEvent == Flags::EVIL_LIRIEN ? 0 : 33);
    } else {
        giveStatus(hero, Status::AUTOLIFE, turns);
    }
}

void sendToOne(DamageObject hit) {
    // A hero's hit takes its reach from the selected skill, a foe's from the battle.
    const SelectedSkill narrowed = byHero() ? Battle::action.skill : SelectedSkill();
    // Read before the narrowing below, so that the selected skill gets its declared target back
    // after the send.
    const TargetKind declared = narrowed.target();
    Battle::action.reach = TargetKind::ONE_ENEMY;
    narrowed.setTarget(TargetKind::ONE_ENEMY);
    Battle::action.caster->sendHit(hit);
    narrowed.setTarget(declared);
}

// Overwrites the caller's hit, so build a new one before striking the row again.
void sendToStandby(DamageObject& hit, double damage) {
    Battle::action.reach = TargetKind::ALL_STANDBY;
    hit.statusChance = 0;
    hit.damage = damage;
    Battle::action.caster->sendHit(hit);
}

void sendToBothRows(DamageObject& hit, double standbyDamage) {
    // The first send raises the flag again; the standby heroes' share is final only if the row's was.
    const bool final = Battle::finalHit;
    Battle::action.caster->sendHit(hit);
    if (!final) Battle::finalHit = false;
    sendToStandby(hit, standbyDamage);
}

void onChosenSide(Spell& skill, const std::function<void(TargetKind)>& act) {
    // A hero who is confused, or whose equipment casts, has chosen no side, so the skill goes to
    // the allies.
    const bool unchosen = byHero() && (byEquipment() || Battle::action.caster->has(Status::CONFUSE));
    act(unchosen ? TargetKind::ALL_ALLY : Battle::action.skill.target());
    skill.target = TargetKind::ALL_ENEMY_OR_ALL_ALLY;
}

}  // namespace vm::Skills
