// What statuses and buffs do between the phases of a round, and how they fade.
#include <algorithm>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "capture/catch_rates.h"
#include "progress/medals.h"
#include "runtime/random.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"

namespace vm {
namespace {

// Runs the upkeep of one fighter between phases. negativeEffects() drains buffs, deals status
// damage and then fades the bad and neutral counters; positiveEffects() heals, grants bonuses and
// then fades the good ones. Effects come before fading, so a status on its last stack still acts
// once. Damage goes through takeHit() with an accuracy meant not to miss, and Battle::finalHit
// tells whether more of it may follow.
constexpr double kSureHit = 99999;
constexpr int kSureStatus = 9999;
constexpr int kFadeStep = 5;

// Points that a held status takes from one buff in each round; a status with two rows drains two
// stats.
struct Drain {
    Status status;
    Stats stat;
    int degree;
};

// Except for HP under Scorched, the fade gives 5 back in the same call, so Weaken takes attack
// from 100 to 85 and then to 90, a net loss of 10.
constexpr Drain kDrains[] = {
    {Status::WEAKEN, Stats::ATTACK, -15}, {Status::WEAKEN, Stats::MAGIC_ATTACK, -15},
    {Status::CURSE, Stats::DEFENCE, -15}, {Status::CURSE, Stats::MAGIC_DEFENCE, -15},
    {Status::TIRED, Stats::EVADE, -15},   {Status::TIRED, Stats::ACCURACY, -15},
    {Status::SCORCHED, Stats::HP, -10},
};

double difficultyFactor() {
    if (Battle::endlessBattle) return 1;
    return Options::difficulty == Options::ZERO ? 0.35 : Options::difficulty == Options::EASY ? 0.7 : 1;
}

// Deals `share` of the maximum HP for each stack; less to the great foes, whose threshold for a big hit is lower.
void sufferDamage(Target& fighter, double share, int stacks, Element element, int randomness = 10) {
    // Zero stacks means no hit at all, which is how callers switch a source of damage off.
    if (stacks <= 0) return;
    Global::element = element;
    Battle::finalHit = false;
    // Two stacks of poison at a share of 0.03 on 1000 max HP with hit2HP 50 deal 1000 * 0.03 * 1 *
    // 2 = 60 before randomness, or 21 at the lowest difficulty.
    fighter.takeHit(HitStats{.type = Stats::MAGIC_ATTACK,
                             .damage = difficultyFactor() * fighter.maxHP * share * (fighter.hit2HP / 50.0) * stacks,
                             .randomness = randomness,
                             .element = element,
                             .elementDegree = 100,
                             .accuracy = kSureHit,
                             .critical = 0,
                             .bonus = HitBonus::STATUS_DAMAGE});
}

// Unlike sufferDamage(), this ignores the difficulty and rolls no randomness.
void sufferDeath(Target& fighter, double damage) {
    Battle::finalHit = true;
    fighter.takeHit(HitStats{.damage = damage,
                             .randomness = 0,
                             .statusEffect = Status::DEATH,
                             .statusChance = kSureStatus,
                             .statusDegree = 1,
                             .accuracy = kSureHit,
                             .critical = 0,
                             .bonus = HitBonus::STATUS_DAMAGE});
}

void loseStack(Target& fighter, Status key) {
    // The check keeps an absent status from being counted below zero.
    if (fighter.has(key)) --fighter.status[key];
}

// Infects by chance on both sides. A hero passes it to foes at 20% and to heroes at 40%; a foe at
// 30% and 10%, or 90% and 30% when its catch rate is in the boss range. The carrier isn't skipped,
// so it can infect itself again.
void spreadVirus(const Target& carrier) {
    const auto infect = [](Target& victim) {
        victim.takeHit(HitStats{.statusEffect = Status::VIRUS,
                                .statusChance = kSureStatus,
                                .statusDegree = 1,
                                .accuracy = kSureHit,
                                .statusOnly = true});
    };
    const double size = !carrier.isPlayer && carrier.asFoe()->catchRate <= Catching::BOSS_RATE ? 3 : 1;
    // Walks a copy, so the loop stays valid if a hit changes the list of foes.
    for (Foe* foe : std::vector(Battle::foes)) {
        if (random01() < (carrier.isPlayer ? 0.2 : 0.3 * size)) infect(*foe);
    }
    for (Player* hero : std::vector(Battle::players)) {
        if (random01() >= (carrier.isPlayer ? 0.4 : 0.1 * size)) continue;
        if (hero->has(Status::TARGET)) ++hero->status[Status::TARGET];
        infect(*hero);
    }

    const auto sickOrDown = [](const Target* fighter) { return fighter->dead || fighter->has(Status::VIRUS); };
    // The dead count as infected, and an empty list passes too. Heroes on standby aren't looked
    // at.
    if (std::ranges::all_of(Battle::players, sickOrDown) && std::ranges::all_of(Battle::foes, sickOrDown)) {
        Medals::unlock(Medals::epidemic);
    }
}

}  // namespace

void Target::negativeEffects() {
    for (const Drain& drain : kDrains) {
        if (has(drain.status)) buff(drain.stat, drain.degree, true);
    }
    // Additive drains aren't held to a floor for most stats in buff(), so it is done here: a
    // listed stat drained from 20 to 5 returns to 15 at normal resistance.
    for (Stats stat : Buff::BUFFS_SHORT) buffs[stat] = std::max(buffs[stat], buffFloor(stat));

    Battle::action.reach = ALL_ENEMY;
    // Freeze suspends the damage of these statuses. Doom and the deleting damage don't go through
    // this and still strike.
    const auto stacks = [this](Status key) { return has(Status::FREEZE) ? 0 : status[key]; };
    sufferDamage(*this, 0.035, stacks(Status::BURN), Element::FIRE);
    sufferDamage(*this, 0.07, stacks(Status::SCORCHED), Element::FIRE);
    sufferDamage(*this, 0.03, stacks(Status::POISON), Element::BIO);
    sufferDamage(*this, 0.015, isPlayer ? Flags::deleting : 0, Element::NONE, 0);
    sufferDamage(*this, 0.06, stacks(Status::VIRUS), Element::BIO);

    // Tested before the counters fade, at exactly one stack. With 1000 max HP and hit2HP 50 the
    // blow deals 250 and carries Death.
    if (status[Status::DOOM] == 1) {
        Global::element = Element::DARK;
        sufferDeath(*this, maxHP * 0.25 * (hit2HP / 50.0));
    }
    // beginFoesPhase() lowers the timer just before it calls this for the heroes, so a timer at 0
    // strikes in that same phase. The four statuses are removed first, so none is held when the
    // hit lands.
    if (isPlayer && Flags::battleEvent == Flags::EVIL_DRAVIK && Flags::stonedTimer == -1) {
        status.set(std::array{Status::ENCHANTED, Status::INVISIBLE, Status::AUTOLIFE, Status::MORALE}, 0);
        sufferDeath(*this, maxHP * 10.0);
    }

    // sufferDamage() leaves this false, so it has to be set again once the last damage is dealt.
    Battle::finalHit = true;
    negativeEffectsFade();
    neutralEffectsFade();
    refreshStatusDisplay();
}

void Target::negativeEffectsFade() {
    for (Stats stat : Stats::STATS) {
        // The HP buff doesn't recover while Scorched is held. This runs before the stacks are
        // lost, so the last round of Scorched still blocks it.
        if (buffs[stat] < 100 && !(stat == Stats::HP && has(Status::SCORCHED))) buffs[stat] += kFadeStep;
    }
    for (Status key : Status::NEGATIVES) {
        // Target loses its stack in positiveEffectsFade() instead, and Virus keeps its stacks here
        // and spreads.
        if (key != Status::TARGET && key != Status::VIRUS) loseStack(*this, key);
    }
    if (has(Status::VIRUS)) spreadVirus(*this);
    buffHP();
}

void Target::neutralEffectsFade() {
    for (Status key : Status::NEUTRALS) loseStack(*this, key);
    status[Status::PUSH_OUT] = 0;
    buffHP();
    refreshTint();
}

void Target::positiveEffects() {
    Battle::pumpkus = false;
    Global::stealcount = 0;
    if (const auto hero = asPlayer()) {
        hero->triforceEffect();
        hero->fruitEffect();
    }
    if (has(Status::REGEN) && !dead && !(isPlayer && Flags::battleEvent == Flags::EVIL_LIRIEN)) {
        Battle::action.reach = ALL_ALLY;
        // Goes straight to getHeal(), so magic attack doesn't scale it. With 900 max HP and hit2HP
        // 50 it restores 300 * 0.5 * 2 = 300, a third of the maximum.
        getHeal({.damage = maxHP / 3.0 * (hit2HP / 100.0) * 2});
    }
    if (isPlayer && Flags::battleEvent == Flags::EVIL_WHISKETT) {
        // The fade below takes 5 back at once, so a buff at 100 goes to 125 and ends at 120.
        for (Stats stat : Stats::STATS) buff(stat, 25, true, false);
    }
    positiveEffectsFade();
    refreshTint();
    refreshStatusDisplay();
}

void Target::positiveEffectsFade() {
    if (isStandby()) status[Status::HASTE] = 0;
    for (Stats stat : Stats::STATS) {
        if (buffs[stat] > 100) buffs[stat] -= kFadeStep;
    }
    for (Status key : Status::POSITIVES) {
        // Haste isn't counted down here; only being on standby clears it, above.
        if (key != Status::HASTE) loseStack(*this, key);
    }
    loseStack(*this, Status::TARGET);
    status[Status::DEFEND] = 0;
    buffHP();
}

}  // namespace vm
