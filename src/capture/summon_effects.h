#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "capture/summon.h"

namespace vm {
struct Weather;
}

// The words that summons' effects are written in. `a + b` does one and then the other.
namespace vm::summoning {

// What a summon does on a hit frame. The number is the variant that a few clips pass.
struct Effect {
    Summon::Effect run;
};

Effect operator+(Effect first, Effect second);

// A hit from the summon's own record, changed by whatever is chained on: `hit().split(3, 1).noBuff()`.
struct Hit : Effect {
    using Change = std::function<void(DamageObject&, int variant)>;

    explicit Hit(Change change = {});

    Hit with(Change change) const;
    Hit times(double factor) const;
    // Shares the power out over the clip's hits: so many with the multi-hit option, so many without.
    Hit split(int multihits, int otherwise) const;
    Hit split(int hits) const { return split(hits, hits); }
    Hit notFinal() const;
    Hit ignoringBuffs() const;
    Hit type(Stats damageType) const;
    Hit element(Element key) const;
    Hit status(Status key) const;
    Hit noStatus() const { return status(Status::NONE); }
    Hit noBuff() const;
    // The clip's variant, from 1, picks the entry.
    Hit statusByVariant(std::vector<Status> keys) const;
    Hit buffByVariant(std::vector<Stats> keys) const;
    Hit elementByVariant(std::vector<Element> keys) const;

private:
    Change changes;
};

inline Hit hit() {
    return Hit();
}
// Carries the record's status and buff, and no damage.
Hit statusHit();
Effect heal();
Effect aim(TargetKind kind);
Effect cast(std::string_view clipName);
Effect weather(Weather& kind);
Effect background(int id);

// Turns to a random living foe: always, or only if the chosen one has fallen.
Effect randomTarget();
Effect retarget();

enum class Whom { TARGET, ACTIVE_HEROES, EVERY_HERO };
Effect give(Whom whom, Status status, int stacks);
Effect buff(Whom whom, Stats stat, int degree);
Effect apply(Whom whom, void (Target::*operation)());

// Effect clips: over every living active hero, at the target, and over every living foe.
Effect showOnHeroes(std::string_view clipName);
Effect showOnTarget(std::string_view clipName);
Effect showOnFoes(std::string_view clipName);

// The effects that only one or two summons have.
Effect drain();
Hit woundedFury();
Effect loadPiercingShot();
Hit piercingHit();
Hit wildShot();
Effect sisterSlam();
Effect reviveActiveHeroes();
Effect oblivion();

}  // namespace vm::summoning
