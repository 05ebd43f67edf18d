/*
 * Defines the limit breaks as global records; the hits that use them live elsewhere and read their
 * figures from here. Entries at the same position in a record's lists belong to the same step: the
 * third step of abzero has 190 damage, a freeze chance of 90, 4 stacks and 40 off EVADE. The
 * heroes' records pass through forHeroes, while the companions that end in 2 are plain. Designated
 * initialisers must follow the order in which Spell declares its members, so new fields cannot go
 * just anywhere.
 */
#include "skills/records/record_table.h"

namespace vm::Spells {

// The bonus limit breaks.

Spell abzero = forHeroes({2, 4, 5}, {
    .key = "abzero", .icon = 170, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::ICE,
    .damage = {80, 130, 190, 260, 330},
    .statusEffect = Status::FREEZE, .statusChance = {80, 85, 90, 95, 100}, .statusDegree = {3, 3, 4, 4, 5},
    .buffEffect = Stats::EVADE, .buffChance = {100}, .buffDegree = {-30, -35, -40, -45, -50},
    .accuracy = 200, .AP = kLimitAP, .MC = "Abzero", .animation2 = {"magic1", "magic1", "magic2", "magic1", "magic3"},
    .jump = true, .limit = true,
});
// The chance of DEATH climbs slowly, from 10 to 20, while damage grows fivefold from 90 to 450.
// The single statusDegree stands beside five damage entries, so an index that fits one list can
// lie past the end of the other.
Spell tsunami = forHeroes({1, 2, 4, 5}, {
    .key = "tsunami", .icon = 171, .type = Stats::NONE, .target = ALL_ENEMY, .element = Element::WATER,
    .damage = {90, 150, 240, 340, 450},
    .statusEffect = Status::DEATH, .statusChance = {10, 10, 15, 15, 20}, .statusDegree = {1},
    .accuracy = 300, .AP = kLimitAP, .MC = "Tsunami", .animation2 = {"magic4", "magic2", "magic1", "magic1", "magic3"},
    .jump = true, .limit = true,
});
// Carries the WET status apart from tsunami's own DEATH, since a record has room for one
// statusEffect. It has no damage list and is statusOnly.
Spell tsunami2{
    .key = "tsunami2", .type = Stats::NONE, .target = ALL_ENEMY,
    .statusEffect = Status::WET, .statusChance = {300}, .statusDegree = {9},
    .accuracy = 300, .statusOnly = true,
};
// Targets ALL and not ALL_ENEMY as most records here do, so the caster's own side is within its
// reach. Chances run up to 300, so the list must not be treated as percentages that end at 100.
Spell supernova = forHeroes({2, 3, 5}, {
    .key = "supernova", .icon = 169, .type = Stats::MAGIC_ATTACK, .target = ALL, .element = Element::FIRE,
    .elementDegree = 50, .damage = {200, 300, 400, 500, 600},
    .statusEffect = Status::BURN, .statusChance = {100, 150, 200, 250, 300}, .statusDegree = {9, 9, 9, 9, 9},
    .accuracy = 9000, .AP = kLimitAP, .MC = "Supernova",
    .animation2 = {"magic1", "magic2", "magic1", "magic1", "magic3"}, .limit = true,
});
// Lists no statusChance, which leaves that member at its default.
Spell deathmetal = forHeroes({1, 3, 5}, {
    .key = "deathmetal", .icon = 180, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::WIND,
    .damage = {80, 140, 210, 300, 400},
    .statusEffect = Status::MORALE, .statusDegree = {5},
    .accuracy = 200, .AP = kLimitAP, .MC = "DeathMetal",
    .animation2 = {"magic1", "magic6", "magic1", "magic1", "magic5"}, .jump = true, .limit = true,
});
// Gives the allies' side its own figures, one for each step of deathmetal: 40 goes with 80 damage,
// 150 with 400. Both lists need the same length.
Spell deathmetal2{.key = "deathmetal2", .type = Stats::NONE, .target = ALL_ALLY, .damage = {40, 60, 90, 120, 150}};
// Its accuracy of 75 is the lowest set among these limits, set against chances of DEATH that rise
// from 50 to 150.
Spell annihilate = forHeroes({1, 4, 5}, {
    .key = "annihilate", .icon = 172, .target = ALL_ENEMY, .damage = {80, 120, 180, 250, 350},
    .statusEffect = Status::DEATH, .statusChance = {50, 80, 100, 120, 150}, .statusDegree = {1, 1, 1, 1, 1},
    .accuracy = 75, .AP = kLimitAP, .MC = "Annihilate",
    .animation2 = {"magic3", "magic2", "shoot2", "shoot5", "magic6"}, .jump = true, .limit = true,
});
Spell ion = forHeroes({1, 3, 5}, {
    .key = "ion", .icon = 167, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::THUNDER,
    .damage = {80, 150, 240, 330, 420},
    .statusEffect = Status::STUN, .statusChance = {50, 70, 80, 90, 100}, .statusDegree = {2, 2, 2, 2, 2},
    .accuracy = 300, .AP = kLimitAP, .MC = "Ion", .animation2 = {"magic4", "magic1", "magic1", "magic1", "magic3"},
    .jump = true, .limit = true,
});
// The stacks equal the number of the step, so the first has 1 stack with 150 damage and the fifth
// 5 with 550.
Spell blackhole = forHeroes({2, 3, 5}, {
    .key = "blackhole", .icon = 168, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::DARK,
    .damage = {150, 230, 320, 420, 550},
    .statusEffect = Status::HEAVY, .statusChance = {100}, .statusDegree = {1, 2, 3, 4, 5},
    .accuracy = 150, .AP = kLimitAP, .MC = "BlackHole",
    .animation2 = {"magic1", "magic2", "shoot2", "magic1", "magic4"}, .jump = true, .limit = true,
});
// Element, status and buff each use the WEAPON entry of a different enum, so the qualifiers cannot
// be swapped.
Spell rapture = forHeroes({1, 2, 3, 4, 5}, {
    .key = "rapture", .icon = 166, .type = Stats::NONE, .target = ALL_ENEMY, .element = Element::WEAPON,
    .elementDegree = 200, .damage = {100, 170, 260, 360, 480},
    .statusEffect = Status::WEAPON, .statusChance = {200}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {200}, .buffDegree = {100},
    .accuracy = 200, .AP = kLimitAP, .MC = "Rapture", .animation2 = {"magic1", "magic2", "magic3", "magic2", "magic4"},
    .jump = true, .limit = true,
});
Spell sevenswords = forHeroes({1, 3, 4, 5}, {
    .key = "sevenswords", .icon = 1233, .target = ALL_ENEMY, .element = Element::HOLY,
    .damage = {140, 220, 310, 400, 500},
    .statusEffect = Status::SYPHON, .statusChance = {100}, .statusDegree = {1, 2, 3, 4, 5},
    .accuracy = 200, .AP = kLimitAP, .MC = "SevenSwords",
    .animation2 = {"magic1", "magic2", "magic2", "magic2", "magic4"}, .jump = true, .limit = true,
});
// Aimed at allies, so it lists buff degrees but neither a buffChance nor an accuracy.
Spell artattack = forHeroes({2, 4, 5}, {
    .key = "artattack", .icon = 1234, .type = Stats::MAGIC_ATTACK, .target = ALL_ALLY, .damage = {30, 40, 50, 60, 70},
    .buffEffect = Stats::ART, .buffDegree = {10, 20, 30, 35, 40},
    .AP = kLimitAP, .MC = "ArtAttack", .animation2 = {"magic1", "magic6", "magic2", "magic3", "magic4"}, .jump = true,
    .limit = true,
});

}  // namespace vm::Spells
