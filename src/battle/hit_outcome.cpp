// What a hit does to a fighter's HP, and how the fighter takes it.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/hit_resolution.h"
#include "battle/player.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"
#include "shell/sfx.h"
#include "skills/spell.h"
#include "skills/weather.h"

namespace vm {
namespace {

// A multiple of capReference, which has already been through defence and resistance: a reference
// of 50 lets a hit on a foe do at most 300.
constexpr double kComboCap = 6;
constexpr double kOrdinaryCounterChance = 0.25, kBigCounterChance = 0.75;

// Fighters left out here get no special treatment for DEFEND in react and go on to the ordinary
// reactions; their damage has been halved all the same.
bool hasDefendedHitClip(const Target& fighter) {
    return fighter.isPlayer || (fighter.className().starts_with("Evil") && !fighter.is("EvilTovrek"));
}

// A foe in a hero's shape fills a limit gauge of its own.
void provoke(Target& foe, int amount) {
    // The gauge counts percent of maximum HP, so 30 damage to a foe with 200 HP adds 15. It stands
    // still while a limit is waiting, and what goes beyond the maximum is dropped.
    if (foe.isPlayer || !foe.zombieMode || foe.zombieLimit) return;
    foe.zombieAggro += static_cast<double>(amount) / foe.maxHP * 100;
    if (foe.zombieAggro < foe.zombieAggroMax) return;
    Battle::displayDamage(NumberStyle::LIMIT, 0, foe);
    foe.zombieLimit = true;
    foe.zombieAggro = 0;
}

// During a summon the attacker counts as unknown. The null test matters: without it, a missing
// attacker would equal an unset weather fighter and unlock the medal.
void recordFall(const Target& fighter) {
    const Target* const attacker = Spell::SUMMON ? nullptr : fighter.lastAttacker.get();
    if (fighter.isPlayer) {
        ++SaveData::playersWounded;
        if (attacker && attacker == Weather::weatherFoe.get()) Medals::unlock(Medals::unfavourableWeather);
    } else {
        if (++SaveData::foesDefeated >= Medals::expPipeline.value) Medals::unlock(Medals::expPipeline);
        if (attacker && attacker == Weather::weatherPlayer.get()) Medals::unlock(Medals::favourableWeather);
    }
}

}  // namespace

// Turns the damage into a whole number, then picks one of three ways: status alone leaves HP
// untouched, a negative amount heals, the rest wounds. DEATH takes the wounding way even on a
// status-only hit.
void HitResolution::settle() {
    int amount = toInt(damage);
    // Tests the last digit: 14 or 254 become 4. Healing is negative here and passes unchanged.
    if (amount > 0 && amount % 10 == 4 && target.isPlayer && target.asPlayer()->hasTetris()) amount = 4;
    damage = amount;

    if (carriesOnlyStatus()) {
        if (status == Status::FREEZE && target.has(Status::FREEZE)) target.animate("freeze");
    } else if (damage < 0) {
        damage = -damage;
        style = NumberStyle::HEAL;
        target.takeHeal(toInt(damage));
    } else {
        takeDamage();
    }
}

void HitResolution::takeDamage() {
    if (onStandby) Medals::unlock(Medals::backAttack);
    // Read before HP is taken off, so it is the state ahead of this hit that decides whether
    // MORALE saves the fighter.
    const bool moraleHolds = target.has(Status::MORALE) && target.getHpPercent() >= 50;
    // The cap is waived for hits without positive base damage, as a reference of zero or less
    // would wipe out the damage.
    if (Options::comboBreaker && !target.isPlayer && !capWaived) damage = std::min(damage, capReference * kComboCap);
    const int amount = std::max(toInt(damage), 0);
    damage = amount;
    target.realHP = toInt(static_cast<double>(target.realHP) - amount);

    // The callback finds the new amount in lastAmount but still the previous hit in lastHit, which
    // is replaced after it returns.
    if (target.onHit && amount > 1) {
        target.lastAmount = amount;
        target.onHit();
        target.lastHit = {.type = hit.type, .element = element, .statusEffect = status, .statusDegree = statusDegree};
    }
    if (Flags::battleEvent != Flags::EVIL_DRAVIK) target.addLimit(amount);
    if (target.graphic && target.isLowOnHP()) target.graphic->setLook(&FigureState::lowHP, true);
    provoke(target, amount);

    // Must come before the test for falling. MORALE or a bow whack leaves 1 HP, whereas cannotFall
    // lets HP stop at 0 with the fighter still up.
    if (target.realHP <= 0 && (moraleHolds || Battle::bowwhack)) {
        target.realHP = 1;
        if (target.isPlayer) Medals::unlock(Medals::secondChance);
    }
    if (target.realHP <= 0 && !cannotFall) {
        fall();
    } else {
        target.realHP = std::max(target.realHP, 0);
        react();
    }
}

void HitResolution::fall() {
    recordFall(target);
    target.realHP = 0;
    // Set before the count below, so that a last hero's own fall brings it to zero and triggers
    // the flash.
    target.dead = true;
    target.counter = false;
    if (target.isPlayer && Battle::playerCountPlusBackup() == 0) Battle::makeEffect("RedFlash");
    // Ice laid on by this same hit is cleared before the death clip starts. A target that was
    // already frozen skips this step and is thawed at the end.
    if (!target.frozenBeforeAttack) {
        target.unfreeze();
        if (target.graphic) target.graphic->setLook(&FigureState::freeze, false);
    }

    if (target.graphic) {
        target.animate(target.dieAnim);
    } else if (const Ptr<Player> hero = target.asPlayer()) {
        SFX::playSound("bighit");
        SFX::playSound("p" + std::to_string(hero->playerNo) + "death");
        if (hero->has(Status::AUTOLIFE)) hero->autoRevive();
    }

    if (const Ptr<Foe> foe = target.asFoe(); foe && foe->SP != 0) {
        if (foe->has(Status::SURRENDER)) {
            ++SaveData::foesExecuted;
            Medals::unlock(Medals::showCruelty);
        }
        foe->getSP();
        Battle::updatePlayerBars();
    }
    // Tested afresh, since autoRevive may have run above. A fighter with AUTOLIFE keeps its
    // statuses, or the revival would be dispelled with them.
    if (target.dead && !target.has(Status::AUTOLIFE)) target.dispelAll();
    target.unfreeze();
}

// Picks one reaction, and the order of the branches is the priority. Thresholds are percentages of
// maximum HP and must be exceeded: 20 with 250 HP needs more than 50 damage. A hit that is itself
// a counter prepares no further counter.
void HitResolution::react() {
    const auto exceeds = [this](int percent) { return damage > static_cast<double>(percent) * target.maxHP / 100; };
    const auto mayCounter = [this](double chance) {
        if (!hit.isCounter) target.prepareCounter(chance);
    };
    const Ptr<Player> hero = target.asPlayer();
    const bool pushed = target.has(Status::PUSH_OUT);
    target.applyGi();

    if (target.has(Status::FREEZE) && !onStandby) {
        target.animate("freeze");
    } else if (target.has(Status::DEFEND) && hasDefendedHitClip(target)) {
        if (hero) hero->status[Status::PUSH_OUT] = 0;
        onStandby ? SFX::playSound("defhit") : target.animate("defhit");
    } else if (target.hit3HP != 0 && exceeds(target.hit3HP)) {
        mayCounter(kBigCounterChance);
        target.animate(target.hit3Anim);
    } else if (onStandby) {
        SFX::playSound("lilhit");
    } else if (!(exceeds(target.hit2HP) || pushed) || (hero && !Battle::finalHit)) {
        mayCounter(kOrdinaryCounterChance);
        target.animate(target.hitAnim);
    } else if (pushed) {
        target.animate(hero && hero->playerNo == 1 ? "hit3" : target.hit2Anim);
    } else {
        mayCounter(kBigCounterChance);
        target.animate(target.hit2Anim);
        if (hero) hero->autoBuff();
    }
}

// Also runs after a miss, where damage is still 0 and the style says MISS. On a fallen target a
// status is shown if AUTOLIFE will matter or if it is one of the three named here.
void HitResolution::show() {
    const bool outlastsFall = status == Status::DISPEL || status == Status::DISABLE || status == Status::STUFFED;
    if (showStatus && status != Status::PUSH_OUT && (!target.dead || target.has(Status::AUTOLIFE) || outlastsFall)) {
        Battle::displayStatus(status, target);
    }
    if (carriesOnlyStatus()) {
        target.refreshStatusDisplay();
    } else {
        Battle::displayDamage(style, toInt(damage), target);
    }
    if (target.dead) target.damageNumber = nullptr;
}

}  // namespace vm
