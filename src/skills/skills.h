#pragma once

#include <string_view>
#include <vector>

#include "battle/action.h"
#include "battle/damage_object.h"
#include "battle/ptr.h"

// What skills, thrown items, weathers and foe moves do at the moment they land.
namespace vm::Skills {

// Runs the hit function of that name: `hit("fireball")`, `hit("oak", 3)`. `phase` tells a skill of several steps
// which one its clip has reached. An unknown name throws.
void hit(std::string_view name, int phase = 1);

bool hasHit(std::string_view name);
std::vector<std::string_view> hitNames();

// Adds stacks of a status without a roll, clearing the statuses that it excludes.
void giveStatus(Target& target, Status status, int turns);
inline void giveStatus(Target* target, Status status, int turns) {
    giveStatus(*Ptr<Target>(target), status, turns);
}

// Takes all power out of a hero's heal in the battle where the heroes are undead.
void undeadEffect(DamageObject& heal);

// Gives the degree that the caster's equipment adds to the buffs it hands out.
int buffBoost();

// Multiplies a thrown item's value by the thrower's equipment.
double throwBoost(double value);

// The strikes of foe moves that have no skill record. They reach whom Battle::action.reach and Battle::action.target
// say, and the caller has already divided the damage among the strikes of its clip.
void basicFoeAttack(double damage = 30, Element element = Element::NONE, int elementDegree = 0,
                    Status statusEffect = Status::NONE, int statusDegree = 0, int statusChance = 0, int accuracy = 100,
                    int critical = 10);
void basicFoeMagic(double damage = 30, Element element = Element::NONE, int elementDegree = 0,
                   Status statusEffect = Status::NONE, int statusDegree = 0, int statusChance = 0, int accuracy = 100);
void customFoeAttack(const HitStats& stats);

// Shakes the whole active row, whatever the move had aimed at.
void groundPound(double damage = 20);

}  // namespace vm::Skills
