/*
 * Holds the records for one hero's gun attacks, elemental shots, air strikes, packs and limit
 * breaks, as plain data. Fire, thunder and dark each form a chain of three records linked
 * backwards through alternative, from the CENTER_ENEMY skill to the ALL_ENEMY one and on to the
 * base shot. Along a chain the prices rise from record to record without overlap, and a record's
 * damage list also covers the levels priced by the next one up. A number at the end of a key
 * doesn't imply such a link: airstrike3, medipack2 and nuke2 stand alone.
 */
#include "skills/records/record_table.h"

namespace vm::Spells {

// Tovrek's skills.

Spell pistolwhip{
    .key = "pistolwhip", .icon = 68, .element = Element::WEAPON, .damage = {35, 70, 140},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .bonus = Spell::BERSERKABLE, .AP = {0, 200, 2000}, .animation = {"attack1"}, .unsyphonable = true,
};
Spell snipe{
    .key = "snipe", .icon = 65, .element = Element::WEAPON, .damage = {80, 140, 220},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .accuracy = 300, .critical = 30, .bonus = Spell::BERSERKABLE, .AP = {50, 300, 1500}, .cooldownTime = 2,
    .MC = "Snipe", .animation = {"attack3"},
};
Spell doubleshot{
    .key = "doubleshot", .icon = 66, .element = Element::WEAPON, .damage = {60, 110, 180},
    .statusEffect = Status::WEAPON, .statusChance = {150}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {150}, .buffDegree = {100},
    .bonus = Spell::BERSERKABLE, .AP = {0, 200, 700}, .animation = {"attack4"},
};
Spell unloadd{
    .key = "unloadd", .SID = "unload", .icon = 67, .element = Element::WEAPON, .damage = {160, 230, 320, 420},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .critical = 30, .bonus = Spell::BERSERKABLE, .AP = {500, 1000, 2000, 5000}, .cooldownTime = 6,
    .animation = {"attack5"},
};
// Four damage entries match the prices 15 and 90 here plus 300 and 800 in flameburst. The single
// buffDegree is -25 while the chance climbs from 50 to 125, so the levels raise the chance of the
// DEFENCE cut, not its depth.
Spell flameshot{
    .key = "flameshot", .icon = 80, .type = Stats::MAGIC_ATTACK, .element = Element::FIRE,
    .damage = {55, 80, 105, 135},
    .buffEffect = Stats::DEFENCE, .buffChance = {50, 75, 100, 125}, .buffDegree = {-25},
    .AP = {15, 90}, .cooldownTime = 2, .MC = "FlameShot", .animation = {"shoot1"},
};
// Middle of the fire chain. Its own prices cover damage 45 and 70; the last three entries, 100,
// 105 and 110, line up with bullethell's 1500, 3000 and 5000. The near-flat growth there leaves
// the real gain to bullethell's 150, 190 and 240.
Spell flameburst{
    .key = "flameburst", .icon = 81, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::FIRE,
    .damage = {45, 70, 100, 105, 110},
    .buffEffect = Stats::DEFENCE, .buffChance = {50, 75, 100, 100, 100}, .buffDegree = {-25},
    .AP = {300, 800}, .cooldownTime = 2, .MC = "FlameBurst", .animation = {"shoot1"}, .alternative = &flameshot,
};
// Points one step back only, so code that wants flameshot from here has to follow alternative
// twice.
Spell bullethell{
    .key = "bullethell", .icon = 82, .type = Stats::MAGIC_ATTACK, .target = CENTER_ENEMY, .element = Element::FIRE,
    .damage = {150, 190, 240},
    .buffEffect = Stats::DEFENCE, .buffChance = {100, 125, 150}, .buffDegree = {-25},
    .AP = {1500, 3000, 5000}, .cooldownTime = 2, .MC = "BulletHell", .animation = {"shoot2"},
    .alternative = &flameburst,
};
// Same damage, chances, degree, prices and cooldown as flameshot, with THUNDER for FIRE and EVADE
// for DEFENCE. plasmawave and plasmacross copy the other two fire records in the same way, so a
// balance change to one chain has to be repeated by hand to keep them level.
Spell plasma{
    .key = "plasma", .SID = "plasmashot", .icon = 75, .type = Stats::MAGIC_ATTACK, .element = Element::THUNDER,
    .damage = {55, 80, 105, 135},
    .buffEffect = Stats::EVADE, .buffChance = {50, 75, 100, 125}, .buffDegree = {-25},
    .AP = {15, 90}, .cooldownTime = 2, .MC = "Plasma", .animation = {"shoot1"},
};
Spell plasmawave{
    .key = "plasmawave", .icon = 76, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::THUNDER,
    .damage = {45, 70, 100, 105, 110},
    .buffEffect = Stats::EVADE, .buffChance = {50, 75, 100, 100, 100}, .buffDegree = {-25},
    .AP = {300, 800}, .cooldownTime = 2, .MC = "PlasmaWave", .animation = {"shoot1"}, .alternative = &plasma,
};
Spell plasmacross{
    .key = "plasmacross", .SID = "plasmafield", .icon = 77, .type = Stats::MAGIC_ATTACK, .target = CENTER_ENEMY,
    .element = Element::THUNDER, .damage = {150, 190, 240},
    .buffEffect = Stats::EVADE, .buffChance = {100, 125, 150}, .buffDegree = {-25, -25, -25},
    .AP = {1500, 3000, 5000}, .cooldownTime = 2, .MC = "PlasmaCross", .animation = {"shoot2"},
    .alternative = &plasmawave,
};
Spell poisongas{
    .key = "poisongas", .icon = 74, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::BIO,
    .damage = {10, 20, 30, 40},
    .statusEffect = Status::POISON, .statusChance = {100, 125, 150, 200}, .statusDegree = {2, 3, 4, 5},
    .AP = {500, 1500, 3000, 6000}, .cooldownTime = 4, .MC = "PoisonGas", .animation = {"magic1"},
};
Spell airstrike1{
    .key = "airstrike1", .icon = 70, .type = Stats::MAGIC_ATTACK, .element = Element::BOMB,
    .damage = {100, 150, 210, 280},
    .statusEffect = Status::STAGGER, .statusChance = {20, 30, 40, 50}, .statusDegree = {2},
    .AP = {300, 1000}, .cooldownTime = 4, .MC = "AirStrike", .animation = {"magic1"},
};
// Adds the prices 2000 and 4000 to airstrike1's 300 and 1000, which accounts for the four entries
// there. Hitting all enemies costs damage: 90 and 140 against 210 and 280.
Spell airstrike2{
    .key = "airstrike2", .icon = 71, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::BOMB,
    .damage = {90, 140},
    .statusEffect = Status::STAGGER, .statusChance = {40, 50}, .statusDegree = {1},
    .AP = {2000, 4000}, .cooldownTime = 4, .MC = "AirStrike2", .animation = {"magic1"}, .multiMC = true,
    .alternative = &airstrike1,
};
// Has four prices of its own and no alternative, so it is separate from airstrike1 and airstrike2
// despite the key. Its cooldown is 11 against 4 for those two.
Spell airstrike3{
    .key = "airstrike3", .icon = 72, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::BOMB,
    .damage = {80, 120, 160, 220},
    .statusEffect = Status::STAGGER, .statusChance = {80, 100, 120, 150}, .statusDegree = {2, 2, 2, 2},
    .AP = {300, 1000, 3000, 6000}, .cooldownTime = 11, .MC = "AirStrike3", .animation = {"magic1"},
};
Spell medipack{
    .key = "medipack", .SID = "medipack1", .icon = 86, .type = Stats::MAGIC_ATTACK, .target = ONE_ALLY,
    .damage = {40, 60},
    .AP = {50, 250}, .cooldownTime = 4, .MC = "Medipack", .animation = {"magic1"},
};
Spell medipack2{
    .key = "medipack2", .icon = 87, .type = Stats::MAGIC_ATTACK, .target = ALL_ALLY, .damage = {60, 80},
    .AP = {1500, 4000}, .cooldownTime = 4, .MC = "Medipack", .animation = {"magic1"}, .multiMC = true,
};
Spell tankgun{
    .key = "tankgun", .SID = "tankguns", .icon = 88, .target = ALL_ENEMY, .element = Element::BOMB,
    .damage = {40, 65, 100, 140},
    .AP = {750, 1200, 2000, 4000}, .cooldownTime = 2, .MC = "TankGuns", .animation = {"magic1"},
};
// Keeps WEAPON for element and buff but puts DISPEL in the status slot, so it lacks the WEAPON
// status that pistolwhip, snipe, doubleshot and unloadd set.
Spell crush{
    .key = "crush", .SID = "armorcrush", .icon = 69, .element = Element::WEAPON, .damage = {70, 110, 160},
    .statusEffect = Status::DISPEL, .statusChance = {100, 150, 200}, .statusDegree = {1, 1, 1},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .bonus = Spell::BERSERKABLE, .AP = {300, 1000, 3000}, .cooldownTime = 2, .animation = {"attack2"},
};
// Pairs Element::WEAPON with MAGIC_ATTACK and lacks BERSERKABLE, which Tovrek's other WEAPON
// records have, so don't assume that the element decides either.
Spell hyperbeam{
    .key = "hyperbeam", .icon = 83, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::WEAPON,
    .damage = {120, 170, 230, 300},
    .statusEffect = Status::WEAPON, .statusChance = {150}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {150}, .buffDegree = {100},
    .accuracy = 120, .AP = {1000, 2000, 4000, 8000}, .animation = {"special1"}, .jump = true,
};
// Close to flameshot but not a copy: level two costs 80 instead of 90, and damage runs 55, 90,
// 110, 140. The two later links, gravitysurge and antimatter, do match the fire chain in damage,
// chances and prices.
Spell darkblast{
    .key = "darkblast", .SID = "darkshot", .icon = 78, .type = Stats::MAGIC_ATTACK, .element = Element::DARK,
    .damage = {55, 90, 110, 140},
    .buffEffect = Stats::MAGIC_DEFENCE, .buffChance = {50, 75, 100, 125}, .buffDegree = {-25, -25, -25, -25},
    .AP = {15, 80}, .cooldownTime = 2, .MC = "DarkBlast", .animation = {"shoot1"},
};
Spell gravitysurge{
    .key = "gravitysurge", .icon = 198, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::DARK,
    .damage = {45, 70, 100, 105, 110},
    .buffEffect = Stats::MAGIC_DEFENCE, .buffChance = {50, 75, 100, 100, 100}, .buffDegree = {-25},
    .AP = {300, 800}, .cooldownTime = 2, .MC = "DarkFlare", .animation = {"shoot1"}, .alternative = &darkblast,
};
Spell antimatter{
    .key = "antimatter", .SID = "antimatterflux", .icon = 79, .type = Stats::MAGIC_ATTACK, .target = CENTER_ENEMY,
    .element = Element::DARK, .damage = {150, 190, 240},
    .buffEffect = Stats::MAGIC_DEFENCE, .buffChance = {100, 125, 150}, .buffDegree = {-25, -25, -25},
    .AP = {1500, 3000, 5000}, .cooldownTime = 2, .MC = "AntiMatter", .animation = {"shoot2"},
    .alternative = &gravitysurge,
};
Spell nuke{
    .key = "nuke", .icon = 90, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::FIRE,
    .damage = {150, 230, 320, 400, 500},
    .statusEffect = Status::BURN, .statusChance = {100}, .statusDegree = {5, 5, 5, 5, 5},
    .accuracy = 200, .AP = kLimitAP, .MC = "Nuke1", .animation = {"magic1"}, .jump = true, .limit = true,
};
// Repeats nuke's BURN, chance 100 and degree 5 at five levels, against ALL_ALLY and with
// statusOnly set instead of damage. No pointer joins the two records, so a change to the burn in
// nuke has to be made here as well if they are to match.
Spell nuke2{
    .key = "nuke2", .target = ALL_ALLY,
    .statusEffect = Status::BURN, .statusChance = {100}, .statusDegree = {5, 5, 5, 5, 5},
    .statusOnly = true,
};
Spell oblivion{
    .key = "oblivion", .icon = 89, .target = ALL_ENEMY, .element = Element::BOMB, .damage = {120, 190, 280, 370, 480},
    .statusEffect = Status::STAGGER, .statusChance = {50, 75, 100, 125, 150}, .statusDegree = {2, 2, 2, 2, 2},
    .accuracy = 200, .AP = kLimitAP, .MC = "Oblivion", .animation = {"magic4"}, .jump = true, .limit = true,
};

}  // namespace vm::Spells
