#pragma once

#include "battle/element.h"
#include "battle/stats.h"
#include "battle/status.h"

#include <limits>
#include <string>

namespace vm {

class Target;

// The special rule a hit follows.
enum class HitBonus : std::uint8_t {
    NONE,
    BERSERKABLE,    // x2.5 while the sender is berserk
    STATUS_DAMAGE,  // ignores defence and the defend status
};

// The plain record of a hit, as a skill yields it or as written on the spot: `{.damage = 25, .accuracy = 9999}`.
struct HitStats {
    Stats type = Stats::ATTACK;  // ATTACK or MAGIC_ATTACK; any other type skips scaling and defence
    double damage = 0;           // the power; negative heals
    int randomness = 10;         // spread in percent, half of it each way
    Element element = Element::NONE;
    int elementDegree = 0;  // percent of the damage that carries the element
    Status statusEffect = Status::NONE;
    int statusChance = 0;
    int statusDegree = 0;
    Stats buffEffect = Stats::NONE;
    int buffChance = 0;
    int buffDegree = 0;
    double accuracy = 100;
    int critical = 10;
    bool statusOnly = false;
    bool isCounter = false;  // provokes no counter
    Target* sender = nullptr;
    HitBonus bonus = HitBonus::NONE;
    bool noStack = false;      // adds one stack only, if the target already has the status
    bool ignoreBuffs = false;  // ignores the target's raised defence
    int MP = 0;                // shown on the panels; no part of the hit
};

// A hit in flight. Sending it scales it in place, and every target it reaches takes the same record.
struct DamageObject : HitStats {
    // The power without the sender's raised buffs: what the combo breaker caps against.
    double baseDamage = std::numeric_limits<double>::quiet_NaN();

    // An accuracy of 0 means the default, and a hit that only carries a status is never critical.
    DamageObject(const HitStats& stats = {});

    std::string toString() const;
};

}  // namespace vm
