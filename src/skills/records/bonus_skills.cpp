/*
 * Defines the bonus skills as global records, with no code that runs them. Entries at the same
 * position in a record's lists belong to one step, so damage, chances and degrees rise together.
 * Where a record has AP, the list has one entry per step, except in records that another one names
 * as its alternative: those carry extra entries to match the other's steps. A companion without
 * forHeroes and a single-target form without an icon also appear, each next to the record it
 * serves.
 */
#include "skills/records/record_table.h"

namespace vm::Spells {

// The bonus skills. A key that ends in P is the heroes' form of a foe skill.

Spell snowbunny = forHeroes({1, 2, 3, 4, 5}, {
    .key = "snowbunny", .icon = 195, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::ICE,
    .damage = {30, 45},
    .statusEffect = Status::CHILL, .statusChance = {40, 60}, .statusDegree = {2, 2},
    .AP = {40, 120}, .cooldownTime = 3, .MC = "SnowBunny",
    .animation2 = {"magic1", "magic4", "magic3", "magic2", "magic2"}, .multiMC = true,
});
// Takes over where snowbunny stops: that one ends at 45 damage and 120 AP, this one starts at 60
// and 1200. Keep the two ranges from crossing when either is tuned.
Spell snowcat = forHeroes({1, 2, 3, 4, 5}, {
    .key = "snowcat", .icon = 196, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::ICE,
    .damage = {60, 90, 130},
    .statusEffect = Status::CHILL, .statusChance = {80, 100, 120}, .statusDegree = {2, 2, 2},
    .AP = {1200, 2500, 5000}, .cooldownTime = 3, .MC = "SnowCat",
    .animation2 = {"magic1", "magic2", "magic3", "magic2", "magic2"}, .multiMC = true,
});
Spell ivy = forHeroes({1, 4, 5}, {
    .key = "ivy", .icon = 207, .element = Element::BIO, .damage = {30, 60},
    .statusEffect = Status::POISON, .statusChance = {50, 70}, .statusDegree = {2, 3},
    .AP = {40, 300}, .MC = "Ivy", .animation2 = {"magic2", "magic4", "magic3", "magic2", "magic2"},
});
// Adds the buff that ivy lacks. At its third step it has 160 damage, a poison chance of 100 for 5
// stacks, and takes 30 from EVADE. A loss is written as a negative buffDegree, so dropping the
// minus sign would turn it into a gain.
Spell vines = forHeroes({1, 4, 5}, {
    .key = "vines", .icon = 208, .element = Element::BIO, .damage = {80, 120, 160},
    .statusEffect = Status::POISON, .statusChance = {80, 90, 100}, .statusDegree = {3, 4, 5},
    .buffEffect = Stats::EVADE, .buffChance = {100, 100, 100}, .buffDegree = {-20, -25, -30},
    .AP = {1000, 2000, 4000}, .MC = "Vines", .animation2 = {"magic2", "magic4", "magic3", "magic2", "magic2"},
});
Spell energy = forHeroes({2, 3, 5}, {
    .key = "energy", .icon = 174, .type = Stats::MAGIC_ATTACK, .element = Element::BOMB, .damage = {30, 50},
    .critical = 30, .AP = {15, 35}, .MC = "Energy", .animation2 = {"magic1", "magic4", "shoot1", "shoot1", "magic1"},
});
// Damage has five entries but AP only two. The other three match the three steps of energybarrage,
// which names this record as its alternative: 2 + 3 = 5. The same sum holds for the other pairs
// joined by alternative, so a step added to one side needs entries on the other.
Spell energybomb = forHeroes({2, 3, 5}, {
    .key = "energybomb", .SID = "energy2", .icon = 175, .type = Stats::MAGIC_ATTACK, .element = Element::BOMB,
    .damage = {60, 90, 110, 140, 180},
    .critical = 30, .AP = {150, 500}, .MC = "EnergyBomb",
    .animation2 = {"magic1", "magic4", "shoot1", "shoot1", "magic4"},
});
// Points at the single-target form. Only the address is taken, so nothing is read from energybomb
// while the records are being built; the pointer stays good because both are globals. The clip
// name, EnergyBlast, does not match the key.
Spell energybarrage = forHeroes({2, 3, 5}, {
    .key = "energybarrage", .SID = "energy3", .icon = 176, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY,
    .element = Element::BOMB, .damage = {50, 70, 90},
    .critical = 30, .AP = {1500, 3000, 6000}, .MC = "EnergyBlast",
    .animation2 = {"magic1", "magic2", "shoot2", "shoot2", "magic4"}, .alternative = &energybomb,
});
Spell bubbles = forHeroes({2, 3, 4, 5}, {
    .key = "bubbles", .icon = 50, .type = Stats::MAGIC_ATTACK, .element = Element::WATER, .damage = {30, 50},
    .statusEffect = Status::WET, .statusChance = {40, 60}, .statusDegree = {2, 2},
    .AP = {15, 35}, .MC = "Bubbles", .animation2 = {"magic1", "magic4", "shoot1", "magic1", "magic1"},
});
// Here the rule of 2 + 3 steps covers damage, both chances and both degrees, so a fourth step in
// vortex would mean a sixth entry in five lists.
Spell whirlpool = forHeroes({2, 3, 4, 5}, {
    .key = "whirlpool", .icon = 51, .type = Stats::MAGIC_ATTACK, .element = Element::WATER,
    .damage = {60, 90, 110, 140, 180},
    .statusEffect = Status::WET, .statusChance = {80, 100, 120, 140, 150}, .statusDegree = {2, 2, 2, 3, 3},
    .buffEffect = Stats::EVADE, .buffChance = {60, 80, 100, 100, 100}, .buffDegree = {-15, -20, -25, -30, -35},
    .AP = {150, 500}, .MC = "Whirlpool", .animation2 = {"magic1", "magic4", "shoot1", "magic1", "magic4"},
});
// Weaker per target than the whirlpool entries its steps line up with: 50, 70 and 90 damage
// against 110, 140 and 180. Its EVADE loss stays at 15 while only the chance of it grows.
Spell vortex = forHeroes({2, 3, 4, 5}, {
    .key = "vortex", .icon = 52, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::WATER,
    .damage = {50, 70, 90},
    .statusEffect = Status::WET, .statusChance = {50, 60, 70}, .statusDegree = {2, 2, 2},
    .buffEffect = Stats::EVADE, .buffChance = {60, 80, 100}, .buffDegree = {-15, -15, -15},
    .AP = {1500, 3000, 6000}, .MC = "Vortex", .animation2 = {"magic1", "magic2", "shoot2", "magic1", "magic4"},
    .alternative = &whirlpool,
});
Spell laserblade = forHeroes({1, 3, 5}, {
    .key = "laserblade", .icon = 209, .element = Element::THUNDER, .damage = {50, 75},
    .statusEffect = Status::STAGGER, .statusChance = {20, 25}, .statusDegree = {1, 1},
    .AP = {100, 250}, .MC = "LaserBlade", .animation2 = {"magic2", "magic4", "magic3", "magic2", "magic2"},
});
// Follows laserblade, whose last step is 75 damage for 250 AP; this one opens at 110 for 750. The
// stagger chance rises with each step but the degree stays at 1.
Spell lasersword = forHeroes({1, 3, 5}, {
    .key = "lasersword", .icon = 210, .element = Element::THUNDER, .damage = {110, 150, 190},
    .statusEffect = Status::STAGGER, .statusChance = {30, 35, 40}, .statusDegree = {1, 1, 1},
    .AP = {750, 2000, 5000}, .MC = "LaserSword", .animation2 = {"magic2", "magic4", "magic3", "magic2", "magic2"},
});
// The SID differs from the key, so code that looks a skill up must know which of the two it holds.
// Where no SID is written, the member keeps the default that Spell gives it.
Spell bullet = forHeroes({1, 3, 5}, {
    .key = "bullet", .SID = "bulletbob", .icon = 177, .element = Element::BOMB, .damage = {50, 75},
    .critical = 30, .AP = {100, 250}, .MC = "Bullet", .animation2 = {"magic1", "magic4", "magic1", "magic3", "magic1"},
});
Spell bigbullet = forHeroes({1, 3, 5}, {
    .key = "bigbullet", .icon = 178, .element = Element::BOMB, .damage = {110, 150, 200},
    .critical = 30, .AP = {750, 2000, 5000}, .MC = "BigBullet",
    .animation2 = {"magic1", "magic4", "magic1", "magic3", "magic1"},
});
// Has neither status nor buff of its own; the allies' part sits in powermetal2.
Spell powermetal = forHeroes({1, 3, 5}, {
    .key = "powermetal", .icon = 179, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::WIND,
    .damage = {40, 60, 90, 120},
    .accuracy = 200, .AP = {600, 1200, 2500, 5000}, .cooldownTime = 3, .MC = "PowerMetal",
    .animation2 = {"magic1", "magic1", "magic1", "magic1", "magic2"},
});
// One entry for each step of powermetal, so 15 goes with 40 damage and 60 with 120. It has no
// icon, AP or clip and does not pass through forHeroes. Lengthen both damage lists together.
Spell powermetal2{.key = "powermetal2", .type = Stats::NONE, .target = ALL_ALLY, .damage = {15, 30, 45, 60}};
// Has no damage list and is statusOnly, so its steps differ only in the degree of BAD_LUCK, 1 and
// then 2; the chance is 100 at both.
Spell firecrackers = forHeroes({1, 2, 3, 4, 5}, {
    .key = "firecrackers", .icon = 211, .type = Stats::NONE, .target = ALL_ENEMY,
    .statusEffect = Status::BAD_LUCK, .statusChance = {100, 100}, .statusDegree = {1, 2},
    .accuracy = 200, .statusOnly = true, .AP = {500, 2000}, .cooldownTime = 4, .MC = "Firecrackers",
    .animation2 = {"magic1", "magic4", "magic1", "magic3", "magic3"},
});
Spell air = forHeroes({2, 3, 5}, {
    .key = "air", .icon = 204, .type = Stats::MAGIC_ATTACK, .element = Element::WIND, .damage = {30, 50},
    .statusEffect = Status::STAGGER, .statusChance = {10, 20}, .statusDegree = {1, 1},
    .AP = {15, 35}, .MC = "Air", .animation2 = {"magic1", "magic4", "shoot1", "magic3", "magic4"},
});
// Five entries for two AP steps, to cover the three of shockwave. Its stagger degree is 2
// throughout, against 1 in both air and shockwave, so the single-target form holds the stronger
// status.
Spell airwave = forHeroes({2, 3, 5}, {
    .key = "airwave", .SID = "air2", .icon = 205, .type = Stats::MAGIC_ATTACK, .element = Element::WIND,
    .damage = {60, 90, 110, 140, 180},
    .statusEffect = Status::STAGGER, .statusChance = {20, 25, 30, 35, 40}, .statusDegree = {2, 2, 2, 2, 2},
    .AP = {150, 500}, .MC = "AirWave", .animation2 = {"magic1", "magic4", "shoot1", "magic3", "magic4"},
});
// The SIDs number this family air, air2 and air3, while the keys are separate words. The
// alternative is found through the pointer and not through either string.
Spell shockwave = forHeroes({2, 3, 5}, {
    .key = "shockwave", .SID = "air3", .icon = 206, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY,
    .element = Element::WIND, .damage = {50, 70, 90},
    .statusEffect = Status::STAGGER, .statusChance = {20, 25, 30}, .statusDegree = {1, 1, 1},
    .AP = {1500, 3000, 6000}, .MC = "ShockWave", .animation2 = {"magic1", "magic2", "shoot2", "magic3", "magic4"},
    .alternative = &airwave,
});
// Names no type and no element, so Spell's own defaults apply to both.
Spell sawblade = forHeroes({1, 3, 4}, {
    .key = "sawblade", .icon = 199, .damage = {50, 80},
    .statusEffect = Status::DEATH, .statusChance = {10, 10}, .statusDegree = {1, 1},
    .AP = {100, 200}, .MC = "Sawblade", .animation2 = {"magic1", "magic4", "magic1", "magic3", "magic1"},
});
// multiMC appears in these records only together with an ALL_ENEMY target, though not every
// ALL_ENEMY record sets it. The chance of DEATH goes on from sawblade's flat 10 to 15, 20 and 25.
Spell sawblades = forHeroes({1, 3, 4}, {
    .key = "sawblades", .icon = 200, .target = ALL_ENEMY, .damage = {60, 100, 140},
    .statusEffect = Status::DEATH, .statusChance = {15, 20, 25}, .statusDegree = {1, 1, 1},
    .AP = {1000, 2000, 4000}, .cooldownTime = 2, .MC = "Sawblades",
    .animation2 = {"magic1", "magic4", "magic1", "magic3", "magic3"}, .multiMC = true,
});
Spell gaiaglow = forHeroes({2, 4, 5}, {
    .key = "gaiaglow", .SID = "gaia", .icon = 185, .type = Stats::MAGIC_ATTACK, .element = Element::EARTH,
    .damage = {30, 50},
    .statusEffect = Status::TIRED, .statusChance = {20, 40}, .statusDegree = {2, 2},
    .AP = {15, 35}, .MC = "GaiaGlow", .animation2 = {"magic1", "magic4", "magic2", "magic3", "magic4"},
});
// The degree of TIRED levels off at 5 from the third entry while the chance climbs on to 140. The
// repeated fives keep the list as long as damage, which needs five entries for gaiablossom's sake.
Spell gaiabloom = forHeroes({2, 4, 5}, {
    .key = "gaiabloom", .SID = "gaia2", .icon = 186, .type = Stats::MAGIC_ATTACK, .element = Element::EARTH,
    .damage = {60, 90, 110, 140, 180},
    .statusEffect = Status::TIRED, .statusChance = {60, 80, 100, 120, 140}, .statusDegree = {3, 4, 5, 5, 5},
    .AP = {150, 500}, .MC = "GaiaBloom", .animation2 = {"magic1", "magic4", "magic2", "magic3", "magic4"},
});
// Its first step lines up with gaiabloom's third: 50 damage and 3 stacks at a chance of 50 for the
// group, against 110 damage and 5 stacks at 100 for one target.
Spell gaiablossom = forHeroes({2, 4, 5}, {
    .key = "gaiablossom", .SID = "gaia3", .icon = 187, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY,
    .element = Element::EARTH, .damage = {50, 70, 90},
    .statusEffect = Status::TIRED, .statusChance = {50, 60, 70}, .statusDegree = {3, 3, 3},
    .AP = {1500, 3000, 6000}, .MC = "GaiaBlossom", .animation2 = {"magic1", "magic2", "magic2", "magic3", "magic4"},
    .alternative = &gaiabloom,
});
// Status and buff have separate chances. At the third step BURN has 95 for 4 stacks, and the loss
// of 25 DEFENCE has 90.
Spell firespin = forHeroes({2, 4, 5}, {
    .key = "firespin", .icon = 173, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::FIRE,
    .damage = {25, 45, 70, 100},
    .statusEffect = Status::BURN, .statusChance = {85, 90, 95, 100}, .statusDegree = {3, 4, 4, 5},
    .buffEffect = Stats::DEFENCE, .buffChance = {70, 80, 90, 100}, .buffDegree = {-15, -20, -25, -30},
    .AP = {750, 1500, 3000, 6000}, .cooldownTime = 2, .MC = "FireSpin",
    .animation2 = {"magic1", "magic2", "shoot1", "magic1", "magic4"},
});
// The chances of DISPEL and of the MAGIC_ATTACK loss are the same numbers in two lists, 80, 90, 95
// and 100. Nothing ties them together, so a change meant for both has to be made twice.
Spell holyfire = forHeroes({1, 2, 3, 4}, {
    .key = "holyfire", .SID = "purgingflame", .icon = 203, .type = Stats::MAGIC_ATTACK, .element = Element::HOLY,
    .damage = {50, 80, 110, 150},
    .statusEffect = Status::DISPEL, .statusChance = {80, 90, 95, 100}, .statusDegree = {1, 1, 1, 1},
    .buffEffect = Stats::MAGIC_ATTACK, .buffChance = {80, 90, 95, 100}, .buffDegree = {-20, -30, -40, -50},
    .accuracy = 150, .AP = {750, 1500, 3000, 6000}, .MC = "HolyFire",
    .animation2 = {"magic1", "magic5", "shoot1", "magic1", "magic4"},
});
Spell screamer = forHeroes({1, 2, 4, 5}, {
    .key = "screamer", .icon = 197, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::DARK,
    .damage = {30, 60, 120},
    .buffEffect = Stats::ATTACK, .buffChance = {100, 100, 100}, .buffDegree = {-30, -35, -40},
    .accuracy = 120, .AP = {1200, 2500, 5000}, .cooldownTime = 4, .MC = "Screamer",
    .animation2 = {"magic1", "magic1", "magic2", "magic1", "magic3"},
});
// A heal's size is kept in damage, the same field that the medipack hit fills for getHeal. Eight
// entries stand against three AP steps because healmore brings five more: 3 + 5 = 8. No element is
// named.
Spell heal = forHeroes({1, 2, 4, 5}, {
    .key = "heal", .icon = 181, .type = Stats::MAGIC_ATTACK, .target = ONE_ALLY,
    .damage = {20, 30, 40, 60, 80, 90, 95, 100},
    .AP = {10, 30, 60}, .cooldownTime = 2, .MC = "Heal",
    .animation2 = {"magic1", "magic5", "magic1", "magic1", "magic5"},
});
// Heals less per fighter than the form it points to: its last step has 50 for all allies, where
// the matching eighth entry of heal has 100 for one.
Spell healmore = forHeroes({1, 2, 4, 5}, {
    .key = "healmore", .icon = 182, .type = Stats::MAGIC_ATTACK, .target = ALL_ALLY, .damage = {15, 20, 25, 35, 50},
    .AP = {300, 700, 1500, 3000, 10000}, .cooldownTime = 2, .MC = "HealMore",
    .animation2 = {"magic1", "magic1", "magic1", "magic1", "magic5"}, .alternative = &heal,
});
// The only record here with ANY_ALLY; the other single-ally skills use ONE_ALLY. Heal size and
// AUTOLIFE degree share their steps, so 10 goes with 2 and 120 with 5.
Spell revive = forHeroes({2, 4, 5}, {
    .key = "revive", .icon = 184, .type = Stats::NONE, .target = ANY_ALLY, .damage = {10, 50, 80, 120},
    .statusEffect = Status::AUTOLIFE, .statusDegree = {2, 3, 4, 5},
    .AP = {150, 600, 3000, 8000}, .MC = "Revive", .animation2 = {"magic1", "magic5", "magic1", "magic1", "magic5"},
});
// Names no status, buff or damage, so the record alone does not say what it does to its targets;
// that has to come from the code that handles the key. The target kind allows either side, and
// there is a single step.
Spell purify = forHeroes({1, 2, 4, 5}, {
    .key = "purify", .icon = 183, .type = Stats::NONE, .target = ALL_ENEMY_OR_ALL_ALLY,
    .statusOnly = true, .AP = {500}, .cooldownTime = 3, .MC = "Purify",
    .animation2 = {"magic1", "magic5", "magic1", "magic1", "magic5"},
});
// Lists degrees without chances, as the records aimed only at allies do here, while debuffs on
// foes pair each degree with a chance. Its third step gives GOOD_LUCK a degree of 5 and LOCKON one
// of 70.
Spell lockon = forHeroes({1, 2, 3, 4, 5}, {
    .key = "lockon", .icon = 190, .type = Stats::NONE, .target = ONE_ALLY,
    .statusEffect = Status::GOOD_LUCK, .statusDegree = {3, 4, 5},
    .buffEffect = Stats::LOCKON, .buffDegree = {40, 55, 70},
    .statusOnly = true, .AP = {50, 200, 1000}, .cooldownTime = 2, .MC = "LockOn",
    .animation2 = {"magic1", "magic5", "magic2", "magic1", "magic5"},
});
// Shares its degrees, AP and cooldown with barrier, entry for entry; only the stat, the heroes and
// the presentation differ. Balance changes to one usually need making in the other.
Spell protect = forHeroes({1, 4, 5}, {
    .key = "protect", .icon = 192, .type = Stats::NONE, .target = ALL_ALLY,
    .buffEffect = Stats::PROTECT, .buffDegree = {30, 40, 50, 55, 60},
    .statusOnly = true, .AP = {100, 400, 1500, 3000, 6000}, .cooldownTime = 6, .MC = "Protect",
    .animation2 = {"magic1", "magic5", "magic2", "magic1", "magic5"},
});
Spell barrier = forHeroes({2, 3, 5}, {
    .key = "barrier", .icon = 191, .type = Stats::NONE, .target = ALL_ALLY,
    .buffEffect = Stats::BARRIER, .buffDegree = {30, 40, 50, 55, 60},
    .statusOnly = true, .AP = {100, 400, 1500, 3000, 6000}, .cooldownTime = 6, .MC = "Barrier",
    .animation2 = {"magic1", "magic5", "magic2", "magic1", "magic5"},
});
// May be aimed at foes or at allies, so the chance and the accuracy of 150 are listed even though
// one use is on the caster's own side. The last chance, 120, goes past 100 on purpose of scale
// with the steps and must not be cut to fit.
Spell dispel = forHeroes({1, 2, 3, 4}, {
    .key = "dispel", .icon = 194, .type = Stats::NONE, .target = ALL_ENEMY_OR_ALL_ALLY,
    .statusEffect = Status::DISPEL, .statusChance = {70, 85, 95, 120}, .statusDegree = {1, 1, 1, 1},
    .accuracy = 150, .statusOnly = true, .AP = {300, 1000, 3000, 8000}, .cooldownTime = 6, .MC = "Dispel",
    .animation2 = {"magic1", "magic1", "magic2", "magic1", "magic5"},
});
// animation2 holds five entries although forHeroes gets only two numbers. Its length follows
// neither the steps nor the list of heroes, so keep all five when either changes.
Spell flare = forHeroes({2, 3}, {
    .key = "flare", .icon = 85, .type = Stats::NONE, .target = ALL_ENEMY,
    .buffEffect = Stats::ACCURACY, .buffChance = {80, 90, 100}, .buffDegree = {-20, -25, -30},
    .accuracy = 150, .statusOnly = true, .AP = {300, 1000, 3000}, .cooldownTime = 3, .MC = "Flare",
    .animation2 = {"magic1", "magic1", "magic2", "magic1", "magic1"},
});
// Built like flare, with the same accuracy, AP and cooldown, but it lowers EVADE at a flat chance
// of 100. The steps differ in degree alone: 20, 35 and 50.
Spell bind = forHeroes({1, 3, 4}, {
    .key = "bind", .icon = 189, .type = Stats::NONE, .target = ALL_ENEMY,
    .buffEffect = Stats::EVADE, .buffChance = {100, 100, 100}, .buffDegree = {-20, -35, -50},
    .accuracy = 150, .statusOnly = true, .AP = {300, 1000, 3000}, .cooldownTime = 3, .MC = "Bind",
    .animation2 = {"magic4", "magic3", "magic1", "magic1", "magic1"},
});
// The DEFENCE half of a pair with enfeeble, which lowers MAGIC_DEFENCE by the same degrees at the
// same chances, AP and cooldown. At the second step both take 30 at a chance of 90.
Spell debilitate = forHeroes({1, 2, 3}, {
    .key = "debilitate", .icon = 193, .type = Stats::NONE, .target = ALL_ENEMY,
    .buffEffect = Stats::DEFENCE, .buffChance = {85, 90, 95, 100}, .buffDegree = {-20, -30, -40, -50},
    .statusOnly = true, .AP = {100, 400, 1500, 5000}, .cooldownTime = 6, .MC = "Debilitate",
    .animation2 = {"magic1", "magic1", "magic2", "magic1", "magic4"},
});
Spell enfeeble = forHeroes({2, 3, 4}, {
    .key = "enfeeble", .icon = 202, .type = Stats::NONE, .target = ALL_ENEMY,
    .buffEffect = Stats::MAGIC_DEFENCE, .buffChance = {85, 90, 95, 100}, .buffDegree = {-20, -30, -40, -50},
    .statusOnly = true, .AP = {100, 400, 1500, 5000}, .cooldownTime = 6, .MC = "Enfeeble",
    .animation2 = {"magic1", "magic1", "magic2", "magic1", "magic4"},
});
// The one record here that sets elementDegree. Its critical of 20 is also below the 30 that the
// other records with a critical use.
Spell teradrill = forHeroes({1, 3, 4}, {
    .key = "teradrill", .icon = 201, .element = Element::EARTH, .elementDegree = 25, .damage = {60, 90, 120, 150},
    .critical = 20, .AP = {200, 600, 2000, 5000}, .cooldownTime = 3, .MC = "TeraDrill",
    .animation2 = {"magic2", "magic4", "magic3", "magic2", "magic2"},
});
// Sets MP as well as AP, which here only gale and tempest also do. MP needs an entry per step like
// the other lists: the fifth step has a degree of 80, 5000 AP and 25 MP.
Spell guardian = forHeroes({1, 2, 4, 5}, {
    .key = "guardian", .icon = 28, .type = Stats::NONE, .target = ONE_ALLY,
    .buffEffect = Stats::GUARDIAN, .buffDegree = {40, 50, 60, 70, 80},
    .statusOnly = true, .AP = {200, 600, 1200, 2500, 5000}, .MP = {6, 10, 14, 19, 25}, .cooldownTime = 2,
    .MC = "Guardian", .animation2 = {"magic1", "magic5", "magic2", "magic3", "magic5"},
});
// Its degrees run from 25 to 40, below the 30 to 60 of protect and barrier, and it has four steps
// to their five.
Spell reflex = forHeroes({1, 4, 5}, {
    .key = "reflex", .icon = 188, .type = Stats::NONE, .target = ALL_ALLY,
    .buffEffect = Stats::REFLEX, .buffDegree = {25, 30, 35, 40},
    .statusOnly = true, .AP = {200, 1000, 3000, 10000}, .cooldownTime = 6, .MC = "Reflex",
    .animation2 = {"magic1", "magic1", "magic2", "magic1", "magic5"},
});
// Gives a statusDegree but no statusEffect, so the figure has no meaning within the record. The
// SID, encore, is unlike the key.
Spell partytime = forHeroes({1, 2, 3, 4, 5}, {
    .key = "partytime", .SID = "encore", .icon = 149, .type = Stats::NONE, .target = ONE_ALLY,
    .statusDegree = {1},
    .statusOnly = true, .AP = {1000}, .cooldownTime = 3, .MC = "PartyTime",
    .animation2 = {"magic4", "magic4", "magic1", "magic1", "magic1"},
});
Spell gale = forHeroes({1, 3, 4, 5}, {
    .key = "gale", .icon = 21, .element = Element::WIND, .damage = {50, 75},
    .statusEffect = Status::LIGHT, .statusChance = {20, 30}, .statusDegree = {2, 2},
    .AP = {100, 250}, .MP = {7, 9}, .MC = "Gale", .animation2 = {"magic1", "magic4", "magic2", "magic1", "magic1"},
});
// Goes on from gale in AP and MP, from 250 and 9 there to 750 and 14 here. The LIGHT chance is a
// flat 50 for all three steps, so only damage grows with its cost.
Spell tempest = forHeroes({1, 3, 4, 5}, {
    .key = "tempest", .icon = 22, .element = Element::WIND, .damage = {110, 150, 190},
    .statusEffect = Status::LIGHT, .statusChance = {50, 50, 50}, .statusDegree = {2, 2, 2},
    .AP = {750, 2000, 5000}, .MP = {14, 18, 22}, .MC = "Tempest",
    .animation2 = {"magic1", "magic4", "magic2", "magic1", "magic4"},
});
// The trailing P is in the key but not in the SID, which keeps this record's key apart from that
// of the foe skill. Changing either string to match the other would lose that distinction.
Spell electrongunP = forHeroes({1, 3}, {
    .key = "electrongunP", .SID = "electrongun", .icon = 1228, .type = Stats::MAGIC_ATTACK,
    .element = Element::THUNDER, .damage = {60, 100, 160},
    .statusEffect = Status::STUN, .statusChance = {100, 150, 150}, .statusDegree = {2, 2, 3},
    .AP = {1200, 2500, 5000}, .cooldownTime = 6, .MC = "ElectronGun",
    .animation2 = {"magic4", "magic3", "magic1", "magic3", "magic1"},
});
// Has a buffDegree but no buffEffect, and damage repeats the same 1, 2, 3. With statusOnly set,
// these read as step figures and not as the size of a blow.
Spell sharpenP = forHeroes({1, 4, 5}, {
    .key = "sharpenP", .SID = "sharpen", .icon = 1225, .type = Stats::NONE, .target = ALL_ENEMY_OR_ALL_ALLY,
    .damage = {1, 2, 3},
    .buffDegree = {1, 2, 3},
    .statusOnly = true, .AP = {1000, 2500, 5000}, .cooldownTime = 6, .MC = "Sharpen",
    .animation2 = {"magic1", "magic1", "magic2", "magic3", "magic5"},
});
Spell sandP = forHeroes({1, 3, 4, 5}, {
    .key = "sandP", .SID = "sand", .icon = 1226, .element = Element::EARTH, .damage = {50, 75},
    .statusEffect = Status::DRY, .statusChance = {50, 60}, .statusDegree = {2, 2},
    .buffEffect = Stats::ACCURACY, .buffChance = {100, 100}, .buffDegree = {-20, -25},
    .AP = {100, 250}, .MC = "Sand", .animation2 = {"magic2", "magic4", "magic3", "magic2", "magic2"},
});
// Has the same damage and AP as lasersword and tempest, but adds a sure-rolled ACCURACY loss of 30
// to 40 on top of its DRY status.
Spell sandduneP = forHeroes({1, 3, 4, 5}, {
    .key = "sandduneP", .SID = "sanddune", .icon = 1227, .element = Element::EARTH, .damage = {110, 150, 190},
    .statusEffect = Status::DRY, .statusChance = {80, 90, 100}, .statusDegree = {2, 2, 2},
    .buffEffect = Stats::ACCURACY, .buffChance = {100, 100, 100}, .buffDegree = {-30, -35, -40},
    .AP = {750, 2000, 5000}, .MC = "SandDune", .animation2 = {"magic2", "magic4", "magic3", "magic2", "magic2"},
});
// The five 100s in buffChance are spelled out so that the list is as long as damage, two steps of
// its own and three for acid2P. The SID is acid3, so it cannot be had by dropping the P.
Spell acidP = forHeroes({2, 3, 4}, {
    .key = "acidP", .SID = "acid3", .icon = 1222, .type = Stats::MAGIC_ATTACK, .element = Element::BIO,
    .damage = {65, 90, 110, 140, 180},
    .buffEffect = Stats::MAGIC_DEFENCE, .buffChance = {100, 100, 100, 100, 100},
    .buffDegree = {-15, -20, -25, -30, -35},
    .AP = {150, 500}, .MC = "Acid", .animation2 = {"magic1", "magic4", "shoot1", "magic3", "magic4"},
});
// Carries the 2 in key, SID and clip, yet it is the group form and acidP its single-target
// alternative. It takes 10 to 20 from MAGIC_DEFENCE, where the matching acidP entries take 25 to
// 35.
Spell acid2P = forHeroes({2, 3, 4}, {
    .key = "acid2P", .SID = "acid2", .icon = 1223, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY,
    .element = Element::BIO, .damage = {50, 70, 90},
    .buffEffect = Stats::MAGIC_DEFENCE, .buffChance = {100, 100, 100}, .buffDegree = {-10, -15, -20},
    .AP = {1500, 3000, 6000}, .MC = "Acid2", .animation2 = {"magic1", "magic2", "shoot2", "magic3", "magic4"},
    .alternative = &acidP,
});
Spell bubbleringP = forHeroes({1, 2, 3, 4, 5}, {
    .key = "bubbleringP", .SID = "bubblering", .icon = 1232, .type = Stats::NONE, .element = Element::WATER,
    .damage = {80, 130, 200},
    .statusEffect = Status::SYPHON, .statusChance = {90, 120, 150}, .statusDegree = {2, 2, 2},
    .AP = {500, 1200, 5000}, .MC = "BubbleRing", .animation2 = {"magic1", "magic2", "magic2", "magic3", "magic4"},
});
// Its cooldown of 11 is the longest in these records; the others stop at 6. REGEN and BLESS2 grow
// side by side, from 2 and 30 to 5 and 60.
Spell musicalblastP = forHeroes({2, 4, 5}, {
    .key = "musicalblastP", .SID = "musicalblast", .icon = 1231, .type = Stats::NONE, .target = ALL_ALLY,
    .statusEffect = Status::REGEN, .statusDegree = {2, 3, 4, 5},
    .buffEffect = Stats::BLESS2, .buffDegree = {30, 40, 50, 60},
    .AP = {400, 1500, 3000, 6000}, .cooldownTime = 11, .MC = "MusicalBlast",
    .animation2 = {"magic1", "magic6", "magic1", "magic1", "magic5"},
});
Spell geometryP = forHeroes({1, 2, 3, 4, 5}, {
    .key = "geometryP", .SID = "geometry", .icon = 1224, .type = Stats::NONE, .damage = {90, 140, 200, 280},
    .accuracy = 150, .critical = 30, .AP = {750, 1500, 3000, 6000}, .cooldownTime = 3, .MC = "Geometry",
    .animation2 = {"magic1", "magic4", "shoot1", "magic3", "magic4"},
});
Spell fairybombP = forHeroes({2, 4, 5}, {
    .key = "fairybombP", .SID = "fairy2", .icon = 1229, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY,
    .element = Element::HOLY, .damage = {40, 65, 90, 120},
    .accuracy = 120, .AP = {400, 1500, 3000, 6000}, .cooldownTime = 2, .MC = "FairyBomb",
    .animation2 = {"magic1", "magic3", "magic1", "magic1", "magic1"}, .multiMC = true,
});
// A single statusDegree serves three steps here, whereas sawblade repeats its 1 for each. The
// accuracy of 75 is the lowest set among these skills, beside a chance of DEATH that reaches 150.
Spell deathP = forHeroes({1, 2, 4, 5}, {
    .key = "deathP", .SID = "death", .icon = 1230, .element = Element::DARK, .damage = {40, 75, 120},
    .statusEffect = Status::DEATH, .statusChance = {70, 110, 150}, .statusDegree = {1},
    .accuracy = 75, .AP = {1500, 3500, 7000}, .cooldownTime = 6, .MC = "Death",
    .animation2 = {"magic4", "magic4", "magic2", "magic1", "magic1"},
});
// Has no icon and no AP: its four damage entries match the four steps of retroswordsAll, which
// points here, so the sum is 0 + 4.
Spell retroswordsSingle = forHeroes({1, 4, 5}, {
    .key = "retroswordsSingle", .SID = "retroswords", .element = Element::DARK, .damage = {100, 140, 190, 250},
    .cooldownTime = 2, .MC = "SlimeSwords", .animation2 = {"magic1", "magic2", "magic1", "magic1", "magic4"},
});
// Shares its SID with the single form, so a SID does not pick out one record and the key must be
// used for that. The clip names differ by one letter, SlimeSword here and SlimeSwords there. At
// the last step each foe takes 120 against 250 for a lone target.
Spell retroswordsAll = forHeroes({1, 4, 5}, {
    .key = "retroswordsAll", .SID = "retroswords", .icon = 1221, .target = ALL_ENEMY, .element = Element::DARK,
    .damage = {40, 65, 90, 120},
    .AP = {400, 1500, 3000, 6000}, .cooldownTime = 2, .MC = "SlimeSword",
    .animation2 = {"magic1", "magic2", "magic1", "magic1", "magic4"}, .multiMC = true,
    .alternative = &retroswordsSingle,
});

}  // namespace vm::Spells
