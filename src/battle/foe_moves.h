#pragma once

#include "battle/foe_record.h"

// The commonest moves, for the move tables of foe records. Anything else is a lambda.
namespace vm::moves {

// A number that may differ on the hard difficulties: `25` or `hard(25, 50)`.
struct Amount {
    double normal = 0;
    double whenHard = 0;

    constexpr Amount(double always = 0) : normal(always), whenHard(always) {}
    constexpr Amount(double usually, double onHard) : normal(usually), whenHard(onHard) {}
    double of(const Foe& foe) const;
};

constexpr Amount hard(double usually, double onHard) {
    return {usually, onHard};
}

// One hit on whomever the foe is aiming at: `strike(20).element(Element::FIRE, 100).status(Status::BURN, 2, 33)`.
class Strike {
public:
    Strike(Stats damageType, Amount damage) : type(damageType), power(damage) {}

    Strike element(Element key, int degree) const;
    Strike status(Status key, Amount degree, Amount chance) const;
    Strike debuff(Stats stat, Amount degree, Amount chance) const;
    Strike accuracy(Amount percent) const;
    Strike critical(int percent) const;
    // Shares the power out over the clip's hits: so many with the multi-hit option, so many without.
    Strike split(int multihits, int otherwise = 1) const;
    // Aims at a kind of target other than the one in force.
    Strike on(TargetKind kind) const;

    void operator()(Foe& foe) const;

private:
    Stats type;
    Amount power;
    Element elementKey;
    int elementDegree = 0;
    Status statusKey;
    Amount statusDegree, statusChance;
    Stats buffKey;
    Amount buffDegree, buffChance;
    Amount hitOdds = 100;
    int criticalOdds = 10;
    int hitsWith = 1, hitsWithout = 1;
    TargetKind targetKind = TargetKind::NO_TARGET;
};

inline Strike strike(Amount power) {
    return {Stats::ATTACK, power};
}
inline Strike magic(Amount power) {
    return {Stats::MAGIC_ATTACK, power};
}

// Starts a skill clip.
Move cast(std::string_view clipName);
// Starts one of several skill clips, each as likely.
Move castAny(std::vector<std::string_view> clipNames);
// Gives the foe itself a status.
Move gain(Status key, Amount stacks);
// Several moves, one after the other.
Move sequence(std::vector<Move> steps);
// The usual counter: unless dead, aim at the last attacker and play this action.
Move retaliate(std::string_view label);
// The same for a counter that is magic, which syphon prevents.
Move retaliateUnlessSyphoned(std::string_view label);

}  // namespace vm::moves
