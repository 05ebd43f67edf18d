/*
 * Holds the foe skills that need more than a fixed blow: statuses, stat changes, a target or reach
 * of their own, or a heal that follows a hit. The functions read the caster, target and reach from
 * Battle::action, and several set the reach or target themselves before sending. Lifedrain carries
 * a value on the caster from its first phase to the next. Heroes can cast some of these too, so
 * many functions branch on byHero or byFoe.
 */
#include "runtime/numbers.h"
#include "shell/flags.h"
#include "skills/hits/hit_table.h"

namespace vm::Skills {

namespace {

void hitPuff2() {
    Blow(puff2).send();
    giveStatus(aimed(), Status::SHROUD, byHardFoe() ? 3 : 2);
}

void hitAttackup() {
    // Both stats rise by the same degree from the record, each with the boost that raise adds.
    for (Stats stat : {Stats::ATTACK, Stats::MAGIC_ATTACK}) raise(aimed(), stat, attackup.getStats().buffDegree);
}

// Turns every buff into the same debuff and the other way round.
void hitRecycle() {
    // The skill has no effect at all in this battle, whoever casts it.
    if (Flags::battleEvent == Flags::EVIL_MIRETH) return;
    Target& target = aimed();
    // In one-player mode a hero hit by a foe takes a substitute blow and keeps its buffs as they
    // are.
    if (Options::onePlayerMode && byFoe() && target.isPlayer) {
        Blow(recycleNerf).send();
        return;
    }
    for (Stats stat : Stats::STATS) {
        // The floor is 20 and grows with resistance above 1: a resistance of 1.5 gives 20 + 50 =
        // 70.
        const double lowest = 20 + std::max(0, toInt(target.getResistance(stat) * 100 - 100));
        // Mirrors the value around 100, so 150 becomes 50 and 70 becomes 130, while 100 stays.
        // With a floor of 20, a buff of 190 would become 10 and is held at 20.
        target.buffs[stat] = std::max(200 - target.buffs[stat], lowest);
        if (target.isPlayer) target.buffHP();
    }
    target.refreshStatusDisplay();
}

// Phase 1 strikes and notes on the caster twice the damage that send returns. A later phase heals
// only if that note is above zero. The heal is a share of the caster's maxHP and not of the
// damage: with 5000 it is 1000 for a hard foe and 500 otherwise.
void hitLifedrain(int phase) {
    Target& caster = *Battle::action.caster;
    if (phase == 1) {
        caster.drainableDamage = toInt(2.0 * Blow(lifedrain).send());
        return;
    }
    if (caster.drainableDamage > 0) caster.getHeal({.damage = caster.maxHP * (byHardFoe() ? 0.2 : 0.1)});
    // Cleared even when nothing was healed, so that another call cannot heal again from the same
    // hit.
    caster.drainableDamage = 0;
}

// One of many small hits, each on a hero of its own.
void scatter(const Blow& blow) {
    // Picked at each call, so a clip spreads its hits by calling once for each. Target and reach
    // must both be set before the send.
    Battle::action.target = Battle::extraRandomPlayer();
    Battle::action.reach = TargetKind::ONE_ENEMY;
    blow.send();
}

void hitSnowblast() {
    Battle::action.reach = TargetKind::CENTER_ENEMY;
    Blow(snowblast)
        .when("BitIce", {.statusChance = 50})
        .when(byMildFoe, {.statusChance = 30})
        .when(byFoe, 80)
        .when("ClassicCrystalBlue", 55)
        .send();
}

void hitDoomsday() {
    // Under this condition the clip still plays but lands nothing.
    if (Battle::action.caster->is("BossGigalith") && byMildFoe()) return;
    Battle::action.reach = TargetKind::ALL_ENEMY;
    Blow(doomsday).send();
}

void hitFairybomb() {
    // A hero's cast uses a record of its own and strikes the aimed fighter alone.
    if (byHero()) return sendToOne(fairybombP.getStats());
    Blow(fairybomb).send();
}

// Lands only for heroes; a foe's clip passes through here without a hit.
void hitStarpow() {
    if (byHero()) Blow(starpow).send();
}

// Lengthens the statuses of a list that a fighter already has.
void prolong(Target& target, std::span<const Status> statuses) {
    for (Status status : statuses) {
        // Statuses the fighter lacks are skipped, so this never gives a new one. The three named
        // here keep their length even when present.
        if (!target.has(status) || status == Status::DEFEND || status == Status::HASTE || status == Status::DOOM)
            continue;
        // Adds the level of sharpenP up to the cap: at level 3, a status at 2 goes to 5. The count
        // is written directly, so the display is refreshed after the loop.
        target.status[status] = std::min(target.status[status] + sharpenP.level, Status::MAX_STACKS);
    }
    target.refreshStatusDisplay();
}

// ALL_ALLY lengthens the heroes' good statuses, and any other value lengthens the foes' bad ones.
// Both sets of bars are redrawn in either case.
void prolongSide(TargetKind side) {
    if (side == TargetKind::ALL_ALLY) {
        for (Player* hero : Battle::allPlayers()) prolong(*hero, Status::POSITIVES);
    } else {
        for (Foe* foe : wave()) prolong(*foe, Status::NEGATIVES);
    }
    Battle::updateFoeBars();
    Battle::updatePlayerBars();
}

void hitSharpen() {
    const int degree = sharpen.getStats().buffDegree;
    // The foe is asked first: while it casts, the selected skill is still whatever a hero chose last.
    if (byFoe()) {
        for (Foe* foe : wave()) foe->buff(Stats::ATTACK, degree);
    } else if (Battle::action.skill.spell() == &sharpenP) {
        // A hero's sharpenP lengthens statuses instead of raising stats. onChosenSide settles the
        // side and passes it to prolongSide.
        onChosenSide(sharpenP, prolongSide);
    } else {
        // Works on a copy of the list, and reaches Battle::players rather than allPlayers as the
        // other branches for heroes do.
        for (Player* hero : std::vector(Battle::players)) {
            raise(*hero, Stats::ATTACK, degree);
            raise(*hero, Stats::ACCURACY, degree);
        }
    }
}

// Sends no blow: the degrees come from the record and go to the heroes, whoever casts.
void hitMusicalblast() {
    const HitStats stats = musicalblastP.getStats();
    for (Player* hero : Battle::allPlayers()) {
        giveStatus(*hero, Status::REGEN, stats.statusDegree);
        raise(*hero, Stats::MAGIC_ATTACK, stats.buffDegree);
    }
}

}  // namespace

// Functions that take no phase and the small lambdas are wrapped so that the phase is dropped;
// hitLifedrain receives it.
HitTable foeSpecialHits() {
    return {
        {"darken", [] { giveStatus(aimed(), Status::INVISIBLE, byHero() ? 2 : 4); }},
        {"lighten", [] { giveStatus(aimed(), Status::ENCHANTED, byHero() ? 2 : 4); }},
        {"puff", [] { giveStatus(aimed(), Status::SHROUD, 3); }},
        {"speedup", [] { giveStatus(aimed(), Status::HASTE, 1); }},
        {"settarget", [] { giveStatus(aimed(), Status::TARGET, 6); }},
        {"seeds", [] { scatter(Blow(seeds).split(8, 4)); }},
        {"razorfeathers", [] { scatter(Blow(razorfeathers).split(16, 8)); }},
        {"puff2", hitPuff2},
        {"attackup", hitAttackup},
        {"recycle", hitRecycle},
        {"lifedrain", hitLifedrain},
        {"snowblast", hitSnowblast},
        {"doomsday", hitDoomsday},
        {"fairybomb", hitFairybomb},
        {"starpow", hitStarpow},
        {"sharpen", hitSharpen},
        {"musicalblast", hitMusicalblast},
    };
}

}  // namespace vm::Skills
