#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/damage_object.h"

namespace vm {
struct Spell;
}

namespace vm::Skills {

// A test of who is casting. A text stands for the foe class of that name.
class Caster {
public:
    explicit Caster(std::function<bool()> holds) : test(std::move(holds)) {}
    Caster(const char* foeClass);

    bool operator()() const { return test(); }
    friend Caster operator&(const Caster& a, const Caster& b) {
        return Caster([a, b] { return a() && b(); });
    }

private:
    std::function<bool()> test;
};

// The two weather casters count as a hero and a foe.
extern const Caster byAnyone, byHero, byFoe, byWeather;
extern const Caster byStagedFoe;  // any foe but the weather's
extern const Caster byHardFoe, byMildFoe;
extern const Caster byZombie;  // a hero's figure fighting for the foes
extern const Caster byEquipment;

// The fields of a hit that differ for one kind of caster.
struct Change {
    const Spell* record = nullptr;  // starts again from this one
    std::optional<Stats> type;
    std::optional<double> damage;  // of the whole series
    std::optional<Element> element;
    std::optional<Status> status;
    std::optional<int> statusChance, statusDegree;
    std::optional<Stats> buff;
    std::optional<int> buffChance, buffDegree;
    std::optional<double> accuracy;
    std::optional<int> critical;
    bool ignoreBuffs = false;
    bool strongerStat = false;  // physical or magical, whichever the caster is better at
};

// The recipe of one hit: a skill's record, the share of it that this hit carries, and what changes for some casters.
// Changes apply in the order written, so the last one that holds wins.
class Blow {
public:
    explicit Blow(const Spell& skill) : record(&skill) {}

    // One of `multihits` equal hits with the multi-hit option, and of `otherwise` without it.
    Blow& split(int multihits, int otherwise = 1);
    // Takes a percentage of the record's damage; a damage given by a change stays as it is.
    Blow& power(double percent);
    // Adds a share of the damage dealt to what the caster's equipment may drain.
    Blow& drains(double share, const Caster& who = byAnyone);

    Blow& when(const Caster& who, const Change& change);
    Blow& when(const Caster& who, double damage) { return when(who, {.damage = damage}); }
    Blow& when(const Caster& who, const Spell& other) { return when(who, {.record = &other}); }

    const Spell& skill() const { return *record; }
    DamageObject build() const;

    // Sends the hit from Battle::action.caster and returns the damage dealt.
    int send() const;

private:
    void apply(const Change& change, DamageObject& hit) const;
    double parts() const;

    const Spell* record;
    int partsWithOption = 1;
    int partsWithout = 1;
    double percentage = 100;
    double drainShare = 0;
    Caster drainer = byAnyone;
    std::vector<std::pair<Caster, Change>> changes;
};

}  // namespace vm::Skills
