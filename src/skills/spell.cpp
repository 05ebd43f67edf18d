/*
 * Turns a skill's per-level lists into the numbers of one hit, and follows the links between its
 * forms. getStats settles on one column from the caster and the level, then reads each list at
 * that column. The chain methods walk upgradesInto or upgradesFrom, so Spells::init has to link
 * the chains first.
 */
#include "skills/spell.h"

#include "battle/battle.h"
#include "battle/target.h"
#include "skills/skills.h"

namespace vm {

namespace {

// A column outside the list gives 0 or an empty string instead of reading past the end.
template <class Value>
Value entry(const std::vector<Value>& list, int column) {
    return column >= 0 && column < std::ssize(list) ? list[column] : Value{};
}

int sharedEntry(const std::vector<int>& list, int column) {
    return entry(list, list.size() == 1 ? 0 : column);
}

int levelColumn(const Spell& skill, int forLevel) {
    if (!Battle::action.caster || !Battle::action.caster->isPlayer || Battle::bonusSpellFlag) return 0;
    if (forLevel != -1) return std::max(forLevel, 1) - 1;
    const Spell* upgrade = skill.upgradesInto;
    // A form at level 3 whose upgrade stands at level 2 reads column 3 + 2 - 1 = 4, the fifth
    // entry.
    if (upgrade && upgrade->level != 0 && upgrade->alternative) return skill.level + upgrade->level - 1;
    return std::max(skill.level, 1) - 1;
}

}  // namespace

HitStats Spell::getStats(double power, int forLevel) const {
    const int column = levelColumn(*this, forLevel);
    return {
        .type = type,
        .damage = entry(damage, column) * power / 100,
        .randomness = randomness,
        .element = element,
        .elementDegree = elementDegree,
        .statusEffect = statusEffect,
        .statusChance = sharedEntry(statusChance, column),
        .statusDegree = sharedEntry(statusDegree, column),
        .buffEffect = buffEffect,
        .buffChance = sharedEntry(buffChance, column),
        .buffDegree = sharedEntry(buffDegree, column),
        .accuracy = static_cast<double>(accuracy),
        .critical = critical,
        .statusOnly = statusOnly,
        .bonus = bonus,
        .MP = entry(MP, column),
    };
}

// Stops before the first unlearned form. The form passed in comes back even at level 0, and null
// gives null.
Spell* Spell::getUpgrades(Spell* skill) {
    while (skill && skill->upgradesInto && skill->upgradesInto->level != 0) skill = skill->upgradesInto;
    return skill;
}

Spell* Spell::getBase() {
    return upgradesFrom ? upgradesFrom->getBase() : this;
}

int Spell::getDisplayableLevel() const {
    return level + (upgradesFrom ? upgradesFrom->getDisplayableLevel() : 0);
}

bool Spell::suitsHero(int playerNo) const {
    return animation.size() <= 1 || !entry(animation, playerNo - 1).empty();
}

}  // namespace vm
