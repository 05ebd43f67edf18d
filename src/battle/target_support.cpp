// Heals, buffs, defending and dispels.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "battle/specials.h"
#include "items/equips.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "skills/skills.h"
#include "skills/spell.h"
#include "text/text.h"

namespace vm {
namespace {

// Applies heals, buffs, defence bonuses and dispels to a fighter. A heal is scaled once by its
// sender in sendHeal(), then each receiver rolls its own amount in getHeal() and adds it to its HP
// in takeHeal(). Buffs are percentages with 100 as neutral, and buff() caps them at 200. The
// dispels write the buff and status tables directly, so they refresh the display themselves, and
// those that change buffs also call buffHP().
constexpr double kLowestBuff = 20, kHighestBuff = 200;

}  // namespace

// Scales the caller's object in place, so sending the same one twice would scale it twice. With
// magic attack 40 a heal of 10 becomes 200, and each healing special doubles it again.
void Target::sendHeal(DamageObject& heal) {
    heal.damage *= (Spell::SUMMON ? SaveData::summonPower : getStat(Stats::MAGIC_ATTACK)) / 2;
    if (isPlayer) heal.damage *= std::pow(2, countSpecials(*asPlayer(), Equip::BOOST_HEALING));

    const auto healLiving = [&heal](auto side) {
        for (Target* ally : side) {
            if (ally && !ally->dead) ally->getHeal(heal);
        }
    };
    // A single target gets the heal without a check for death, and a null target means that nobody
    // is healed. Group heals skip empty slots and the fallen.
    if (Battle::action.reach == ONE_ENEMY || Battle::action.reach == ONE_ALLY) {
        if (Battle::action.target) Battle::action.target->getHeal(heal);
    } else if (Battle::action.reach == ALL_STANDBY) {
        healLiving(Battle::standbyPlayers);
    } else {
        isPlayer ? healLiving(Battle::players) : healLiving(Battle::foes);
    }
}

void Target::getHeal(const HitStats& heal) {
    const int amount = toInt(randomize(heal.damage, heal.randomness));
    takeHeal(amount);
    if (!Battle::running()) return;
    Battle::displayDamage(NumberStyle::HEAL, amount, *this);
    updateBars();
}

void Target::takeHeal(int amount) {
    // The sum is formed in double, so a huge heal can't overflow the addition.
    realHP = std::min(toInt(static_cast<double>(realHP) + amount), maxHP);
    unfreeze();
    if (graphic && !isLowOnHP()) graphic->setLook(&FigureState::lowHP, false);
    animate("heal");
    // Must follow the change of HP, because the bonus is worked out from the current HP
    // percentage.
    applyGi();
    if (onHeal && amount > 1) {
        lastAmount = amount;
        onHeal();
    }
}

// An additive degree is added to the percentage, while a plain one only sets a level: +30 lifts
// 120 to 130, but +10 leaves 120 alone. A plain +30 on 60 also gives 130, which wipes out the
// earlier loss.
void Target::buff(Stats stat, int degree, bool additive, bool popup) {
    if (dead || !stat.isBuff()) return;
    if (Flags::battleEvent == Flags::EVIL_MIRETH && isPlayer && degree > 0) degree = -degree;

    double& percent = buffs[stat];
    if (additive) {
        percent += degree;
    } else {
        if (degree > 0) percent = std::max(percent, 100.0 + degree);
        if (degree < 0) percent = std::min(percent, 100.0 + degree);
        percent = std::max(percent, kLowestBuff);
    }
    // Reaching the cap is what unlocks the medal.
    if (percent >= kHighestBuff) {
        percent = kHighestBuff;
        Medals::unlock(Medals::over100Percent);
    }
    if (stat == Stats::HP) {
        percent = std::max({percent, kLowestBuff, buffFloor(stat)});
        buffHP();
    }
    refreshStatusDisplay();
    if (degree != 0 && popup && Battle::running()) Battle::displayBuff(stat, *this, degree > 0);
}

double Target::buffFloor(Stats stat) const {
    // Resistance above 1 raises the floor by its excess in points: 1.5 gives 15 + 50 = 65, while 1
    // or less gives 15.
    return 15 + std::max(toInt(getResistance(stat) * 100 - 100), 0);
}

void Target::defend() {
    Skills::giveStatus(*this, Status::DEFEND, 1);
    const Ptr<Player> hero = asPlayer();
    if (!hero) return;
    if (Flags::isArcadeBattle()) Text::speech(Text::arcade[14]);
    Battle::action.caster = this;
    for (const auto& [special, pieceLevel] : wornSpecials(*hero, Equip::DEFEND_STATUS)) {
        Skills::giveStatus(*this, special.status, special.amount);
    }
    for (const auto& [special, pieceLevel] : wornSpecials(*hero, Equip::DEFEND_BUFF)) {
        buff(special.stat, special.amount + Skills::buffBoost());
    }
}

void Target::applyGi() {
    if (!isPlayer || asPlayer()->armor != &Equips::turtlegi || !Battle::running()) return;
    // With armor level 4 and 50% HP this is 90 + 51 * 1.0 = 141, which rounds down to 140. At full
    // HP it gives 91, which the clamp lifts to a neutral 100.
    const int fury = toInt(90 + (101 - getHpPercent()) * (0.6 + Equips::turtlegi.level / 10.0));
    const double floor = std::clamp(fury / 5 * 5, 100, 180);
    for (Stats stat : {Stats::ATTACK, Stats::MAGIC_ATTACK, Stats::DEFENCE, Stats::MAGIC_DEFENCE}) {
        // Only raises a buff, so repeated heals don't stack the bonus.
        buffs[stat] = std::max(buffs[stat], floor);
    }
}

void Target::dispelBadStatus() {
    status.set(Status::PURIFYABLE, 0);
    refreshStatusDisplay();
}

void Target::dispelSomeStatus() {
    status.set(Status::WORMABLE, 0);
    refreshStatusDisplay();
    refreshTint();
}

void Target::dispelGoodStatus() {
    for (Status key : Status::POSITIVES) {
        if (key != Status::CHARGE && key != Status::STUFFED) status[key] = 0;
    }
    refreshStatusDisplay();
}

void Target::dispelAllStatus() {
    status.set(Status::NEUTRALS, 0);
    status.set(Status::NEGATIVES, 0);
    refreshStatusDisplay();
}

void Target::dispelBadBuffs() {
    for (Stats stat : Buff::BUFFS) buffs[stat] = std::max(buffs[stat], 100.0);
    refreshStatusDisplay();
    buffHP();
}

void Target::dispelGoodBuffs() {
    for (Stats stat : Buff::BUFFS) buffs[stat] = std::min(buffs[stat], 100.0);
    refreshStatusDisplay();
    buffHP();
}

void Target::dispelAll() {
    // Raising the low buffs to 100 and then lowering the high ones to 100 leaves each listed buff
    // neutral.
    dispelBadBuffs();
    dispelGoodBuffs();
    dispelAllStatus();
    dispelBadStatus();
    dispelGoodStatus();
}

}  // namespace vm
