#pragma once

#include <initializer_list>

#include "skills/spells.h"

// Shorthand for the files of this folder only.
namespace vm::Spells {

using enum TargetKind;

// What the five levels of every limit break cost.
inline constexpr std::initializer_list<int> kLimitAP{100, 300, 1000, 3000, 10000};

// Opens a bonus skill to the listed heroes.
inline Spell forHeroes(std::initializer_list<int> playerNumbers, Spell skill) {
    skill.animation.resize(skill.animation2.size());
    for (int playerNo : playerNumbers) skill.animation.at(playerNo - 1) = skill.animation2.at(playerNo - 1);
    return skill;
}

}  // namespace vm::Spells
