/*
 * Defines a set of Spell records as global objects: pure data, with no code that runs a skill.
 * Designated initializers must follow the order in which Spell declares its members, so a new
 * field goes in at its declared place, and a field left out takes its default. The AP list prices
 * a skill's levels, and the damage, chance and degree lists run beside it by position. There are
 * seven pairs in which the wider skill points at its base through alternative; the two keep
 * separate lists, so a balance change often touches both.
 */
#include "skills/records/record_table.h"

namespace vm::Spells {

// Mireth's skills.

Spell arrowcut{
    .key = "arrowcut", .SID = "arrowslash", .icon = 95, .element = Element::WEAPON, .damage = {35, 70, 140},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .bonus = Spell::BERSERKABLE, .AP = {0, 200, 2000}, .animation = {"attack1"}, .unsyphonable = true,
};
Spell bowwhack{
    .key = "bowwhack", .icon = 105, .element = Element::WEAPON, .damage = {30, 50, 75},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .bonus = Spell::BERSERKABLE, .AP = {50, 150, 500}, .animation = {"attack2"},
};
Spell gust{
    .key = "gust", .icon = 100, .type = Stats::MAGIC_ATTACK, .element = Element::WIND, .damage = {30, 45},
    .statusEffect = Status::LIGHT, .statusChance = {20, 30}, .statusDegree = {2, 2},
    .AP = {15, 35}, .MC = "Gust", .animation = {"magic1"},
};
// The lists hold five entries although AP prices two levels. The other three prices stand in
// hurricane, which names this record as its alternative: 150 and 500 here, then 1500, 3000 and
// 6000 there. Damage 120, 155 and 200 line up with those three, so don't trim the lists to the
// length of AP. Chances may pass 100, as the last two do, so code that reads them can't treat them
// as capped percentages.
Spell whirlwind{
    .key = "whirlwind", .icon = 101, .type = Stats::MAGIC_ATTACK, .element = Element::WIND,
    .damage = {65, 90, 120, 155, 200},
    .statusEffect = Status::LIGHT, .statusChance = {60, 80, 100, 120, 150}, .statusDegree = {2, 2, 3, 3, 4},
    .buffEffect = Stats::MAGIC_DEFENCE, .buffChance = {50, 75, 100, 125, 150}, .buffDegree = {-20, -25, -30, -35, -40},
    .AP = {150, 500}, .MC = "Whirlwind", .animation = {"magic1"},
};
// Trades strength for reach: at the three levels it prices, damage is 50, 75 and 100 against
// whirlwind's 120, 155 and 200, and the MAGIC_DEFENCE cut is -15 to -25 against -30 to -40. The
// stored address stays valid for the whole run because both records have static storage.
Spell hurricane{
    .key = "hurricane", .icon = 102, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::WIND,
    .damage = {50, 75, 100},
    .statusEffect = Status::LIGHT, .statusChance = {60, 80, 100}, .statusDegree = {2, 2, 2},
    .buffEffect = Stats::MAGIC_DEFENCE, .buffChance = {50, 75, 100}, .buffDegree = {-15, -20, -25},
    .AP = {1500, 3000, 6000}, .MC = "Hurricane", .animation = {"magic1"}, .alternative = &whirlwind,
};
// The animation is a magic one, yet type stays at its default, so the animation name doesn't tell
// which kind of attack a record is. The damage list ends where AP does, because no other record
// continues log through alternative.
Spell log{
    .key = "log", .SID = "logjab", .icon = 108, .element = Element::EARTH, .damage = {40, 70},
    .statusEffect = Status::STAGGER, .statusChance = {50, 80}, .statusDegree = {1},
    .critical = 20, .AP = {40, 300}, .MC = "Wood", .animation = {"magic2"},
};
Spell lumber{
    .key = "lumber", .SID = "lumbertrap", .icon = 109, .element = Element::EARTH, .damage = {100, 150, 220},
    .statusEffect = Status::STAGGER, .statusChance = {100, 120, 150}, .statusDegree = {1},
    .critical = 20, .AP = {1200, 2500, 5000}, .MC = "Lumber", .animation = {"magic2"},
};
// The MC names cross over: this record uses RazorLeaf2, and razorleaf2 uses RazorLeaf. Keep key,
// SID and MC apart when renaming, since razorleaf2 also has this record's key as its SID.
Spell razorleaf{
    .key = "razorleaf", .SID = "leafblade", .icon = 106, .element = Element::BIO, .damage = {50, 95, 150, 175, 200},
    .critical = 30, .AP = {40, 300}, .MC = "RazorLeaf2", .animation = {"magic3"},
};
Spell razorleaf2{
    .key = "razorleaf2", .SID = "razorleaf", .icon = 107, .target = ALL_ENEMY, .element = Element::BIO,
    .damage = {50, 75, 100},
    .critical = 30, .AP = {1000, 3000, 6000}, .MC = "RazorLeaf", .animation = {"magic3"}, .alternative = &razorleaf,
};
// Pattern for five arrows: each base record prices its levels at 120 and 450, and its RANDOM_ENEMY
// partner adds 1000, 2000 and 4000, which together match the five damage entries here. The base
// takes the MC name that ends in 2, the partner the one without it. A new arrow of this kind needs
// both records.
Spell soularrow{
    .key = "soularrow", .icon = 114, .element = Element::HOLY, .damage = {70, 100, 140, 180, 190},
    .statusEffect = Status::WEAKEN, .statusChance = {50, 100, 100, 100, 120}, .statusDegree = {3, 3, 4, 4, 5},
    .AP = {120, 450}, .MC = "SoulArrow2", .animation = {"shoot1"},
};
Spell frostarrow{
    .key = "frostarrow", .icon = 111, .element = Element::ICE, .damage = {50, 75, 100, 140, 170},
    .statusEffect = Status::FREEZE, .statusChance = {50, 70, 85, 100, 120}, .statusDegree = {1},
    .AP = {120, 450}, .MC = "FrostArrow2", .animation = {"shoot1"},
};
Spell nitroarrow{
    .key = "nitroarrow", .icon = 113, .element = Element::BOMB, .damage = {60, 90, 120, 160, 180},
    .statusEffect = Status::DISPEL, .statusChance = {50, 70, 85, 100, 120}, .statusDegree = {1},
    .AP = {120, 450}, .MC = "BombArrow2", .animation = {"shoot1"},
};
Spell sparkarrow{
    .key = "sparkarrow", .icon = 112, .element = Element::THUNDER, .damage = {70, 100, 140, 180, 190},
    .statusEffect = Status::STUN, .statusChance = {50, 70, 85, 100, 120}, .statusDegree = {1},
    .AP = {120, 450}, .MC = "SparkArrow2", .animation = {"shoot1"},
};
Spell aquaarrow{
    .key = "aquaarrow", .icon = 110, .element = Element::WATER, .damage = {80, 110, 150, 200, 210},
    .statusEffect = Status::WET, .statusChance = {100, 100, 100, 100, 100}, .statusDegree = {2, 4, 5, 7, 9},
    .AP = {120, 450}, .MC = "AquaArrow2", .animation = {"shoot1"},
};
Spell soularrow2{
    .key = "soularrow2", .icon = 119, .target = RANDOM_ENEMY, .element = Element::HOLY, .damage = {50, 70, 95},
    .statusEffect = Status::WEAKEN, .statusChance = {60, 80, 100}, .statusDegree = {2},
    .AP = {1000, 2000, 4000}, .MC = "SoulArrow", .animation = {"shoot4"}, .multiMC = true, .alternative = &soularrow,
};
Spell frostarrow2{
    .key = "frostarrow2", .icon = 116, .target = RANDOM_ENEMY, .element = Element::ICE, .damage = {40, 55, 80},
    .statusEffect = Status::FREEZE, .statusChance = {30, 35, 40}, .statusDegree = {1},
    .AP = {1000, 2000, 4000}, .MC = "FrostArrow", .animation = {"shoot4"}, .multiMC = true, .alternative = &frostarrow,
};
Spell nitroarrow2{
    .key = "nitroarrow2", .icon = 118, .target = RANDOM_ENEMY, .element = Element::BOMB, .damage = {45, 60, 90},
    .statusEffect = Status::DISPEL, .statusChance = {30, 35, 40, 45, 50}, .statusDegree = {1},
    .AP = {1000, 2000, 4000}, .MC = "BombArrow", .animation = {"shoot4"}, .multiMC = true, .alternative = &nitroarrow,
};
Spell sparkarrow2{
    .key = "sparkarrow2", .icon = 117, .target = RANDOM_ENEMY, .element = Element::THUNDER, .damage = {50, 70, 90},
    .statusEffect = Status::STUN, .statusChance = {30, 40, 50}, .statusDegree = {1},
    .AP = {1000, 2000, 4000}, .MC = "SparkArrow", .animation = {"shoot4"}, .multiMC = true, .alternative = &sparkarrow,
};
// The degrees fall well below the base arrow's: the first level priced here gives WET 1, where
// aquaarrow's third entry gives 5.
Spell aquaarrow2{
    .key = "aquaarrow2", .icon = 115, .target = RANDOM_ENEMY, .element = Element::WATER, .damage = {55, 75, 100},
    .statusEffect = Status::WET, .statusChance = {100}, .statusDegree = {1, 2, 2},
    .AP = {1000, 2000, 4000}, .MC = "AquaArrow", .animation = {"shoot4"}, .multiMC = true, .alternative = &aquaarrow,
};
Spell piercingshot{
    .key = "piercingshot", .icon = 98, .element = Element::WEAPON, .damage = {40, 75, 130},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .accuracy = 300, .critical = 30, .bonus = Spell::BERSERKABLE, .AP = {40, 150, 500}, .MC = "PiercingShot",
    .animation = {"shoot3"},
};
Spell comboshot{
    .key = "comboshot", .icon = 99, .element = Element::WEAPON, .damage = {80, 120, 170, 220},
    .statusEffect = Status::WEAPON, .statusChance = {150}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {150}, .buffDegree = {100},
    .accuracy = 120, .critical = 20, .bonus = Spell::BERSERKABLE, .AP = {500, 1200, 3000, 7000}, .cooldownTime = 2,
    .MC = "ComboShot", .animation = {"shoot2"},
};
Spell arrowrain{
    .key = "arrowrain", .icon = 97, .target = ALL_ENEMY, .element = Element::WEAPON, .damage = {30, 40, 50, 70, 90},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .critical = 20, .bonus = Spell::BERSERKABLE, .AP = {500, 1000, 2000, 4000, 8000}, .cooldownTime = 2,
    .MC = "ArrowRain", .animation = {"shoot4"},
};
// For a skill aimed at an ally the amount also goes in damage, as a positive number like an
// attack's, so the sign can't tell the two apart.
Spell renew{
    .key = "renew", .icon = 103, .type = Stats::MAGIC_ATTACK, .target = ONE_ALLY, .damage = {20, 40},
    .AP = {10, 50}, .MC = "Renew", .animation = {"magic1"},
};
Spell remedy{
    .key = "remedy", .icon = 104, .type = Stats::MAGIC_ATTACK, .target = ONE_ALLY, .damage = {50, 65, 80},
    .statusEffect = Status::BLESS, .statusDegree = {1, 2, 3},
    .AP = {250, 1000, 3000}, .MC = "Remedy", .animation = {"magic1"},
};
// kLimitAP fixes the number of levels at five, so the other lists have five entries too. The third
// level, for example, pairs a price of 1000 with damage 200 and POISON degree 7.
Spell motherearth{
    .key = "motherearth", .icon = 121, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::BIO,
    .damage = {70, 130, 200, 270, 350},
    .statusEffect = Status::POISON, .statusChance = {100, 100, 100, 100, 100}, .statusDegree = {5, 6, 7, 8, 9},
    .accuracy = 200, .AP = kLimitAP, .MC = "MotherEarth", .animation = {"magic2"}, .jump = true, .limit = true,
};
Spell mightyoak{
    .key = "mightyoak", .icon = 120, .target = ALL_ENEMY, .element = Element::EARTH,
    .damage = {120, 200, 290, 390, 500},
    .accuracy = 200, .AP = kLimitAP, .MC = "MightyOak", .animation = {"magic1"}, .limit = true,
};

}  // namespace vm::Spells
