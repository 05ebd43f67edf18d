/*
 * Small constexpr builders that let an equipment record state its specials as words, each filling
 * just the fields its code uses and leaving the rest at the defaults of `Special`. Skills are held
 * by address, so a record can refer to a spell whatever the order in which the two are
 * constructed.
 */
#pragma once

#include "items/equips.h"
#include "items/items.h"
#include "skills/spells.h"

// Shorthand for the equipment tables of this folder only. docs/content/equipment.md explains the numbers.
namespace vm::Equips {

using namespace Items;
using enum Tier;
using enum SpecialCode;

// A level that adds no special.
inline constexpr Special none{};

constexpr Special perk(SpecialCode code, std::array<double, 3> byLevel = {}) {
    return {.code = code, .byLevel = byLevel};
}
constexpr Special boosts(Element element) {
    return {.code = BOOST, .element = element};
}
constexpr Special unleashes(Spell& skill, double chance) {
    return {.code = CAST, .skill = &skill, .chance = chance};
}
// Shares the code `SUMMON` with `summons`; this one fills `skill`, the other `summonKey`.
// `unleashes` is the builder that yields `CAST`.
constexpr Special casts(Spell& skill, double chance) {
    return {.code = SUMMON, .skill = &skill, .chance = chance};
}
constexpr Special summons(std::string_view foeClass, double chance) {
    return {.code = SUMMON, .summonKey = foeClass, .chance = chance};
}
constexpr Special counters(Spell& skill) {
    return {.code = COUNTER, .skill = &skill};
}
constexpr Special gives(Status status, int stacks, double chance) {
    return {.code = STATUS, .status = status, .amount = stacks, .chance = chance};
}
constexpr Special onDefend(Status::Id status, int stacks) {
    return {.code = DEFEND_STATUS, .status = status, .amount = stacks};
}
// Chosen by the type of the first argument: `Stats::ATTACK` ends up here, `Status::REGEN` in the
// overload above.
constexpr Special onDefend(Stats::Id stat, int amount) {
    return {.code = DEFEND_BUFF, .stat = stat, .amount = amount};
}
constexpr Special scares(std::string_view family) {
    return {.code = SCARE, .group = family};
}

}  // namespace vm::Equips
