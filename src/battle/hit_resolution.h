#pragma once

#include "battle/target.h"

#include <functional>

namespace vm {

// What one hit came to on one fighter.
struct HitTally {
    bool landed = false;
    double criticalFactor = 1;  // 1 when it was not critical
    int dealt = 0;              // the damage, or the amount healed
    bool statusLanded = false;
    // How the fighter stood against it before it landed.
    double guard = 1;  // its defence or magic defence, as this hit meets it
    double resistance = 1;
    double evade = 1;  // its evade, against which the hit's accuracy is weighed
    bool defending = false, frozen = false, enchanted = false, invisible = false;
};

// One hit on its way through one fighter. The record is shared by every target, so what differs is kept here.
class HitResolution {
public:
    HitResolution(Target& hitFighter, DamageObject& record);

    // Returns the damage dealt, or the amount healed.
    int resolve();

    // Told of every hit on a fighter who was standing, once it is settled: for tools that weigh a battle blow by blow.
    static inline std::function<void(const Target&, const DamageObject&, const HitTally&)> witness;

private:
    // What the hit is worth.
    bool lands() const;
    void rollCritical();
    void applyDefence();
    void applyElement();
    void applyImmunities();

    // What it leaves behind.
    void rollStatus();
    void inflictStatus();
    void wearStatusesDown();
    void rollDebuff();

    // What it does to the fighter's HP.
    void settle();
    void takeDamage();
    void fall();
    void react();
    void show();

    bool carriesOnlyStatus() const { return hit.statusOnly && status != Status::DEATH; }
    // The factor for the target's good or bad luck, or 1.
    double luck(double good, double bad) const;
    // Notes for the witness how the fighter stands before the hit.
    void noteStanding();
    // Spends a stack of a status, if this is the last hit of its action.
    void useStack(Status key);

    Target& target;
    DamageObject& hit;
    const bool onStandby;
    const bool cannotFall;  // stays up at 0 HP

    Element element;
    Status status;
    double statusChance = 0;
    int statusDegree = 0;
    double damage = 0;
    double capReference = 0;  // the damage without buffs and luck
    bool capWaived = false;
    int style = 0;
    bool statusLanded = false;
    bool showStatus = false;
    double criticalFactor = 1;
    HitTally tally;  // for the witness
};

}  // namespace vm
