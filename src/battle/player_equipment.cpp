// The limit gauge, and what a hero's equipment does without being asked.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "battle/specials.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/equips.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/random.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/spells.h"

namespace vm {
namespace {

constexpr double kFullLimit = 100;

// Endless battles use their own rate whatever the difficulty; otherwise Options::difficulty must
// be 0 to 4, as it indexes the table.
double limitRate() {
    constexpr double kByDifficulty[] = {4, 2, 1, 0.85, 0.7};
    return (Battle::endlessBattle ? 0.85 : kByDifficulty[Options::difficulty]) * (Options::unlimited ? 1.5 : 1);
}

// The debug switch makes everything fire, even a chance that cheatFactor has brought to 0.
bool fires(double chance) {
    return random01() < chance || Debug::moreAutoSkills;
}

double cheatFactor(double withExtraAttacks) {
    return Options::noAutoSpells ? 0 : Options::extraAttacks ? withExtraAttacks : 1;
}

void scaleByPercent(int& value, int percent) {
    value = toInt(static_cast<double>(value) * percent / 100);
}

}  // namespace

// An indirect gain shrinks with level: 100 at level 9, with a limitRate of 1, is divided by
// 1.15^9, by 2 and by 2 again, and adds about 7.1. A full gauge returns early, so the number is
// shown once, at the moment it fills.
void Player::addLimit(int amount, bool direct) {
    if (limit >= kFullLimit || !hasLimitSkill()) return;
    limit += direct ? amount : amount / std::pow(1.15, level) * limitRate() / 2 / (level / 9 + 1);
    if (limit < kFullLimit) return;
    limit = kFullLimit;
    if (Battle::running()) Battle::displayDamage(NumberStyle::LIMIT, 0, *this);
}

bool Player::hasLimit() const {
    return skillsLimit.size() > 1;
}

bool Player::hasLimitSkill() const {
    // Entry 0 is the weapon strike and does not count. hasLimit must be asked first: on an empty
    // list begin() + 1 would be out of range.
    return hasLimit() && std::any_of(skillsLimit.begin() + 1, skillsLimit.end(),
                                     [](const Spell* skill) { return skill && skill->level > 0; });
}

void Player::resetLimit() {
    limit = 0;
    Medals::unlock(Medals::limitsBroken);
    Battle::updatePlayerBars();
    // The action must still hold the limit break just used, since that is how its entry is found.
    for (std::size_t index = 0; index < Spells::LIMIT_BREAKS.size(); ++index) {
        if (Spells::LIMIT_BREAKS[index] == Battle::action.skill.spell()) SaveData::limitsList[index] = true;
    }
    if (std::ranges::count(SaveData::limitsList, false) == 0) Medals::unlock(Medals::nuclearHolocaust);
}

double Player::getLimitPercent() const {
    return Flags::battleEvent == Flags::EVIL_DRAVIK ? 1 : std::floor(limit + 1);
}

void Player::bonusSpell(double factor) {
    const double badge = hasFlair(Equips::meowmeowbadge) ? 1 + Equips::meowmeowbadge.level / 3.0 : 1;
    for (const Special& special : weapon->activeSpecials()) {
        if (special.code != Equip::CAST) continue;
        // Each special is rolled by itself, so one call can cast several. With factor 1 and no
        // cheats, chance 0.2 on a level 5 weapon comes to 0.24, and a level 3 badge doubles it to
        // 0.48.
        if (!fires(special.chance * (weapon->level / 5.0) * 1.2 * factor * badge * cheatFactor(1.3))) continue;
        Battle::bonusSpellFlag = true;
        Battle::action.skill = special.record();
        Battle::multiSpell = -1;
        castSpell();
    }
}

// Casts at most one spell: the first special that fires, has a usable record and finds a target.
// Without cheats a level 5 piece fires at a quarter of the special's chance.
bool Player::autoSpell() {
    if (Flags::battleEvent == Flags::EVIL_TOVREK) return false;
    for (const auto& [special, pieceLevel] : wornSpecials(*this, Equip::SUMMON)) {
        if (!fires(cheatFactor(1.33) * special.chance * (0.1 + pieceLevel / 5.0 * 0.15))) continue;
        const SelectedSkill skill = special.record();
        const Ptr<Summon> summon = skill.summon();
        if (!skill || (summon && !summon->exists())) continue;
        const TargetKind kind = skill.target();
        const bool hostile = kind == ONE_ENEMY || kind == ALL_ENEMY || kind == CENTER_ENEMY;
        const Ptr<Target> target =
            hostile ? Ptr<Target>(Battle::randomFoeNotSurrendered()) : Ptr<Target>(Battle::mostDamagedPlayer());
        if (!target) continue;

        // castSpell works from this shared state, so it has to be set first. With Spell::SUMMON
        // set, castSpell then puts weatherPlayer in the caster's place.
        Battle::bonusSpellFlag = Battle::autoSpellFlag = true;
        Battle::action.skill = skill;
        Battle::action.target = target;
        Battle::action.reach = kind;
        Battle::standbySwitch = 0;
        Battle::action.caster = this;
        if (summon) {
            Summons::currentSummon = summon;
            Spell::SUMMON = Battle::summonFlag = true;
        }
        castSpell();
        return true;
    }
    return false;
}

void Player::autoBuff() {
    for (const Equip* piece : equips()) {
        for (const Special& special : piece->specials) {
            // Level 3 gives 20, and two pieces with the same stat buff it twice.
            if (special.code == Equip::BUFF) buff(special.stat, 5 + piece->level * 5);
        }
    }
}

void Player::autoStatus() {
    if (dead) return;
    for (const auto& [special, pieceLevel] : wornSpecials(*this, Equip::STATUS)) {
        if (fires(special.chance / 3 * pieceLevel)) Skills::giveStatus(*this, special.status, special.amount);
    }
}

double Player::elementalBoost(Element element) const {
    double factor = 1;
    for (const auto& [special, pieceLevel] : wornSpecials(*this, Equip::BOOST)) {
        // Boosts add up rather than multiply: two level 5 pieces give 1 + 0.3 + 0.3 = 1.6.
        if (special.element == element) factor += 0.2 + pieceLevel / 5.0 * 0.1;
    }
    return factor;
}

Ptr<Spell> Player::getCounterSkill() const {
    if (Flags::battleEvent == Flags::FINAL_BOSS && Battle::wave == 1) return nullptr;
    for (const Special& special : weapon->activeSpecials()) {
        if (special.code == Equip::COUNTER) return special.record();
    }
    return nullptr;
}

void Player::combineWeaponEffects(DamageObject& hit) {
    Global::element = weapon->element;
    if (hit.element == Element::WEAPON) {
        hit.element = weapon->element;
        // The hit's own degree is read as a percentage of the weapon's: 50 on a weapon with 60
        // gives 30.
        scaleByPercent(hit.elementDegree, weapon->elementDegree);
    }
    // Flairs come before the weapon, and the first piece with a status wins, because the replaced
    // statusEffect fails the test for the rest. With no such piece the hit keeps Status::WEAPON.
    for (const Equip* piece : {flair1, flair2, flair3, weapon}) {
        if (hit.statusEffect != Status::WEAPON || !piece || piece->statusEffect == Status::NONE) continue;
        hit.statusEffect = piece->statusEffect;
        scaleByPercent(hit.statusDegree, piece->getStatusDegree());
        scaleByPercent(hit.statusChance, piece->getStatusChance());
    }
    if (hit.buffEffect == Stats::WEAPON) {
        hit.buffEffect = weapon->buffEffect;
        scaleByPercent(hit.buffDegree, weapon->getBuffDegree());
        scaleByPercent(hit.buffChance, weapon->getBuffChance());
    }
}

bool Player::hasFlair(const Equip& flair) const {
    return flair1 == &flair || flair2 == &flair || flair3 == &flair;
}

bool Player::hasTetris() const {
    return hasFlair(Equips::tetromino);
}

bool Player::hasGlasses() const {
    return hasFlair(Equips::pixelglasses);
}

void Player::triforceEffect() {
    if (hasFlair(Equips::triforce)) addLimit(5, true);
}

void Player::fruitEffect() {
    if (!hasFlair(Equips::fruitbeast)) return;
    // A level 3 flair gives 6 at hero level 30; at hero level 10 the product is 2, so the flair's
    // own level, 3, is used instead.
    const int gain = std::max(floorToInt(Equips::fruitbeast.level * level / 15), Equips::fruitbeast.level);
    Battle::SP = std::min(Battle::SP + gain, Battle::maxSP);
}

void Player::ramEffect() const {
    const Equip& chip = Equips::ramchip;
    // The special's value is a factor, and a second call would multiply maxSP again.
    if (hasFlair(chip)) Battle::maxSP = toInt(Battle::maxSP * chip.specials[0].valueAt(chip.level));
}

void Player::viridianEffect() {
    // startTurn turns the flag into a haste stack once turnTaken is false again.
    if (hasFlair(Equips::viridian) && turnTaken) hasteFlag = true;
}

}  // namespace vm
