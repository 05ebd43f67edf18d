/*
 * Turns a plain hit record into one ready to send, replacing values that would upset later
 * arithmetic or contradict the hit's kind, and prints it for diagnosis.
 */
#include "battle/damage_object.h"

#include <fmt/format.h>

#include "battle/target.h"

namespace vm {

DamageObject::DamageObject(const HitStats& stats) : HitStats(stats) {
    if (std::isnan(damage)) damage = 0;
    if (accuracy == 0) accuracy = 100;
    if (statusOnly) critical = 0;
}

std::string DamageObject::toString() const {
    // Indexed by the value of HitBonus, so the names must keep its order. The spread is printed
    // halved: a randomness of 10 shows as 5 each way.
    constexpr std::string_view kBonusNames[] = {"none", "berserkable", "status damage"};
    return fmt::format(
        "Damage Object sent from {}: \n"
        "Type: {}  Damage: {} +- {}%\n"
        "Element: {}% {}\n"
        "Status: {}  Chance: {}%  Power: {}\n"
        "Debuff: {}  Chance: {}%  Power: {}\n"
        "Accuracy: {}  Critical Hit Chance: {}%\n"
        "Bonus: {}",
        sender ? sender->name : "nobody", type.key(), damage, randomness / 2.0, elementDegree, element.key(),
        statusEffect.key(), statusChance, statusDegree, buffEffect.key(), buffChance, buffDegree, accuracy, critical,
        kBonusNames[static_cast<int>(bonus)]);
}

}  // namespace vm
