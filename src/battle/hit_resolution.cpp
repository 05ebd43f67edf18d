// The receiver's half of a hit: whether it lands, and what it is worth.
#include "battle/hit_resolution.h"

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/conditions.h"
#include "battle/player.h"
#include "items/equip.h"
#include "progress/medals.h"
#include "runtime/random.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "text/text.h"

namespace vm {
namespace {

// The gentle difficulties make it rarer for a hero to lose turns or die outright.
double mercyDivisor(Status key) {
    // Endless battles give no mercy. Elsewhere a 60 percent chance to stun a hero becomes 20 on
    // ZERO and 30 on EASY.
    if (Battle::endlessBattle) return 1;
    if (key != Status::STUN && key != Status::DEATH && key != Status::CONFUSE && key != Status::FREEZE) return 1;
    return Options::difficulty == Options::ZERO ? 3 : Options::difficulty == Options::EASY ? 2 : 1;
}

}  // namespace

// Builds a fresh resolution per target and hit, so nothing rolled for one fighter carries over to
// the next.
int Target::takeHit(DamageObject& hit) {
    return HitResolution(*this, hit).resolve();
}

// cannotFall is settled from the HP before the hit: a hero already at 0 is no longer protected and
// can fall.
HitResolution::HitResolution(Target& hitFighter, DamageObject& record)
    : target(hitFighter),
      hit(record),
      onStandby(target.isStandby()),
      cannotFall(target.isPlayer && target.realHP > 0 && target.asPlayer()->hasGlasses()) {
    const bool drawsStatus = hit.statusEffect == Status::RANDOM;
    // Writes the drawn status into the shared record, from where it is copied. RANDOM is put back
    // afterwards so that the next target draws its own.
    if (drawsStatus) Equip::randomStatus(hit);
    status = hit.statusEffect;
    statusChance = hit.statusChance / (target.isPlayer ? mercyDivisor(status) : 1);
    statusDegree = hit.statusDegree;
    if (drawsStatus) hit.statusEffect = Status::RANDOM;
    // A random element is drawn per target and kept here; the record goes on saying RANDOM.
    element = hit.element == Element::RANDOM ? rulesRandom().pick(Element::ELEMENTS) : hit.element;
}

// Runs the whole hit: worth first, then statuses on the final hit, then HP, then the display. The
// steps pass their results on through the members, so their order matters. A target already dead
// skips all that and returns 0, though its tint and bars are still refreshed.
int HitResolution::resolve() {
    if (!target.dead) {
        capReference = hit.baseDamage;
        capWaived = !(hit.baseDamage > 0);
        style = NumberStyle::DAMAGE;
        target.lastAttacker = hit.sender;
        // Noted now because applyDefence may thaw the target, and fall still needs to know.
        target.frozenBeforeAttack = target.has(Status::FREEZE);
        if (witness) noteStanding();
        if (lands()) {
            // An immortal target still goes through the other steps, so statuses can take hold
            // while the damage stays 0.
            damage = target.immortal ? 0 : hit.damage;
            rollCritical();
            damage = Target::randomize(damage, hit.randomness);
            applyDefence();
            applyElement();
            applyImmunities();
            if (Battle::finalHit) {
                rollStatus();
                wearStatusesDown();
                rollDebuff();
            }
            settle();
        } else {
            // The cat's evade2 is for misses before the last hit of a series; the final one uses
            // the common clip.
            const bool isCat = target.isPlayer ? target.asPlayer()->playerNo == 5 : target.is("EvilWhiskett");
            target.animate(isCat && !Battle::finalHit ? "evade2" : "evade");
            style = NumberStyle::MISS;
        }
        show();
        // Reported after settle, so dealt is the final amount and is positive for healing too.
        if (witness) {
            tally.landed = style != NumberStyle::MISS;
            tally.criticalFactor = criticalFactor;
            tally.dealt = toInt(damage);
            tally.statusLanded = statusLanded;
            witness(target, hit, tally);
        }
    }
    target.refreshTint();
    if (statusLanded && target.isPlayer) {
        Text::inflictStatus(*target.asPlayer(), status.key());
        Text::hasStatus(*target.asPlayer(), status.key());
    }
    target.updateBars();
    return toInt(damage);
}

// Has to run before the hit is worked out, as the later steps thaw the target and spend its
// stacks. The conditions repeat those of applyDefence and must change along with them, or the
// tally no longer explains the damage.
void HitResolution::noteStanding() {
    const bool guarded =
        hit.bonus != HitBonus::STATUS_DAMAGE && (hit.type == Stats::ATTACK || hit.type == Stats::MAGIC_ATTACK);
    const Stats guard = hit.type == Stats::ATTACK ? Stats::DEFENCE : Stats::MAGIC_DEFENCE;
    tally.guard = guarded ? target.getStat(guard, hit.ignoreBuffs) : 1;
    tally.resistance = element == Element::NONE ? 1 : target.getResistance(element);
    tally.evade = target.getStat(Stats::EVADE);
    tally.defending = target.has(Status::DEFEND) && hit.bonus != HitBonus::STATUS_DAMAGE;
    tally.frozen = target.frozenBeforeAttack && !hit.statusOnly && element != Element::FIRE;
    tally.enchanted = target.has(Status::ENCHANTED);
    tally.invisible = target.has(Status::INVISIBLE);
}

// Earlier hits of a series profit from the status without paying, so a whole series costs a single
// stack.
void HitResolution::useStack(Status key) {
    if (Battle::finalHit && target.has(key)) --target.status[key];
}

// Accuracy 90 against evade 1.2 gives 90 / 1.2 / 100 = 0.75. The target's good luck lowers that to
// 0.675. One that cannot move is hit whatever the roll.
bool HitResolution::lands() const {
    const bool evaded = random01() > hit.accuracy * luck(0.9, 1.1) / target.getStat(Stats::EVADE) / 100;
    return !evaded || !target.canMove();
}

// Good luck wins when the target has both.
double HitResolution::luck(double good, double bad) const {
    return target.has(Status::GOOD_LUCK) ? good : target.has(Status::BAD_LUCK) ? bad : 1;
}

// Odds above 100 feed the higher tiers. At 130 a critical is certain and has a 30 percent chance
// of factor 2; at 250 it is even between 2.5 and 2. STAGGER adds 100 and loses a stack only when a
// critical comes of it. BRAVE and status-only hits rule criticals out.
void HitResolution::rollCritical() {
    const double odds = hit.critical * luck(0.7, 1.3) + (target.has(Status::STAGGER) ? 100 : 0);
    if (random01() * 100 >= odds || target.has(Status::BRAVE) || hit.statusOnly) return;
    const auto reaches = [odds](double tier) { return odds > tier && random01() * 100 < odds - tier; };
    const auto [factor, popup] = reaches(200)   ? std::pair{2.5, Status::CRITICAL3}
                                 : reaches(100) ? std::pair{2.0, Status::CRITICAL2}
                                                : std::pair{1.5, Status::CRITICAL};
    damage *= factor;
    criticalFactor = factor;
    Battle::displayStatus(popup, target);
    useStack(Status::STAGGER);
}

void HitResolution::applyDefence() {
    // Each side's stats are tuned against the other's, so a blow between allies is brought into scale.
    if (hit.sender && hit.sender->isPlayer == target.isPlayer) {
        const double factor = hit.sender->level / 22 + 0.2;
        // One factor works both ways: it multiplies damage among heroes and divides it among foes.
        damage = target.isPlayer ? damage * factor : damage / factor;
    }
    // Damage from a status passes both the guard stat and DEFEND. The frozen bonus further down
    // still applies to it.
    if (hit.bonus != HitBonus::STATUS_DAMAGE) {
        if (hit.type == Stats::ATTACK || hit.type == Stats::MAGIC_ATTACK) {
            const Stats guard = hit.type == Stats::ATTACK ? Stats::DEFENCE : Stats::MAGIC_DEFENCE;
            damage /= target.getStat(guard, hit.ignoreBuffs);
            // The reference takes the same steps as the damage but without the hit's ignoreBuffs,
            // so the combo cap does not move with it.
            capReference /= target.getStat(guard, false, true);
        }
        if (target.has(Status::DEFEND)) {
            damage /= 2;
            capReference /= 2;
        }
    }
    if (target.has(Status::FREEZE) && !hit.statusOnly) {
        // Not applied to capReference, so the doubling counts against the cap. Fire gains nothing
        // from the ice, yet thaws it on the final hit like other elements.
        if (element != Element::FIRE) damage *= 2;
        if (Battle::finalHit) target.unfreeze();
    }
}

void HitResolution::applyElement() {
    StatusStacks& stacks = target.status;
    const bool cold = element == Element::ICE || element == Element::WATER;
    // Stands before the return for NONE, because a hit without element can still bring WET or
    // CHILL. BURN is put out first; SCORCHED goes if there is no BURN.
    if (cold || status == Status::WET || status == Status::CHILL) {
        stacks[target.has(Status::BURN) ? Status::BURN : Status::SCORCHED] = 0;
        stacks[Status::BERSERK] = 0;
    }
    if (element == Element::NONE) return;

    // The two doublings build up: a chance of 20 becomes 80 on a target both wet and chilled.
    if (status == Status::FREEZE && target.has(Status::WET)) statusChance *= 2;
    if (status == Status::FREEZE && target.has(Status::CHILL)) statusChance *= 2;
    if (status.group() == Status::BURN_SCORCH && target.has(Status::DRY)) statusChance *= 2;

    // Matching conditions replace one another instead of multiplying, so the last in the table
    // counts. A CHILL factor above 1 is kept apart and multiplies on top: 1.5 and 1.5 give 2.25.
    double conditionFactor = 1, chillFactor = 1;
    for (const ElementalCondition& condition : kElementalConditions) {
        if (condition.element != element || !target.has(condition.status)) continue;
        const bool onTop = condition.status == Status::CHILL && condition.factor > 1;
        (onTop ? chillFactor : conditionFactor) = condition.factor;
        useStack(condition.status);
    }
    // These statuses are cleared after the loop, so they still count for the hit that removes
    // them.
    if (element == Element::HOLY || element == Element::WIND) stacks[Status::SHROUD] = 0;
    if (element == Element::FIRE) stacks[Status::CHILL] = 0;
    if (element == Element::WATER) {
        if (target.is("NormalWhiskett")) Skills::giveStatus(target, Status::SURRENDER, 99);
        stacks[Status::DRY] = 0;
    }
    if (!target.isPlayer && (conditionFactor > 1.1 || chillFactor > 1.1)) Medals::unlock(Medals::conductiveStatus);

    // Only the elemental share is scaled. With 100 damage, degree 50, resistance 1.5 and a
    // condition of 2, the result is 50 * 3 + 50 = 200. The reference leaves conditions out and
    // gives 75 + 50 = 125. Resistance is a multiplier, so above 1 means weakness, and a negative
    // value can turn the hit into healing in settle.
    const double resistance = target.getResistance(element), share = hit.elementDegree / 100.0;
    damage = damage * share * (resistance * conditionFactor * chillFactor) + damage * (1 - share);
    capReference = capReference * share * resistance + capReference * (1 - share);
    if (resistance > 1) style = NumberStyle::SUPER_EFFECTIVE;
    if (resistance < 1) style = NumberStyle::NOT_EFFECTIVE;
}

// Each veil blocks one kind of hit and doubles the other. Under both veils the two kinds come to
// 0, whichever is applied first, since doubling nothing leaves nothing. Other types pass
// unchanged, and so does the status chance.
void HitResolution::applyImmunities() {
    const auto apply = [this](Status veil, Stats blocked, Stats doubled) {
        if (!target.has(veil)) return;
        if (hit.type == doubled) damage *= 2;
        if (hit.type != blocked) return;
        damage = 0;
        if (!hit.statusOnly) Medals::unlock(Medals::sometimesInvincible);
    };
    apply(Status::INVISIBLE, Stats::ATTACK, Stats::MAGIC_ATTACK);
    apply(Status::ENCHANTED, Stats::MAGIC_ATTACK, Stats::ATTACK);
}

}  // namespace vm
