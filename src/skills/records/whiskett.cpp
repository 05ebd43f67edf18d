/*
 * Lists one hero's skills as Spell records, which include two kinds of family. The numbered slash
 * and sworddance skills are split by price: each record's damage list is as long as its AP list,
 * and no pointer joins them. berserk and charm instead work as linked pairs, where the group
 * version names the single one through alternative, and the single one's degree list also covers
 * the levels priced by the group version. Check which kind a family is before changing the number
 * of levels in one of its records.
 */
#include "skills/records/record_table.h"

namespace vm::Spells {

// Whiskett's skills.

Spell backstab{
    .key = "backstab", .icon = 125, .element = Element::WEAPON, .damage = {40, 80, 150},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .bonus = Spell::BERSERKABLE, .AP = {0, 200, 2000}, .animation = {"attack1"}, .unsyphonable = true,
};
// Ends at two levels, 40 and 200 AP, and rapidslash2 carries on with 1000, 3500 and 7000. Damage
// continues likewise, 50 and 80 and then 120, 170 and 230, so raising the last value here above
// 120 would put the cheaper record ahead of the dearer one's first level.
Spell rapidslash{
    .key = "rapidslash", .SID = "multistab", .icon = 130, .element = Element::WEAPON, .damage = {50, 80},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .critical = 15, .bonus = Spell::BERSERKABLE, .AP = {40, 200}, .cooldownTime = 2, .animation = {"attack2"},
};
Spell rapidslash2{
    .key = "rapidslash2", .SID = "bladeblitz", .icon = 132, .element = Element::WEAPON, .damage = {120, 170, 230},
    .statusEffect = Status::WEAPON, .statusChance = {150}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {150}, .buffDegree = {100},
    .critical = 15, .bonus = Spell::BERSERKABLE, .AP = {1000, 3500, 7000}, .cooldownTime = 2, .animation = {"attack3"},
};
Spell swiftslash{
    .key = "swiftslash", .icon = 126, .target = ALL_ENEMY, .element = Element::WEAPON, .damage = {25, 45, 70, 100},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .accuracy = 150, .bonus = Spell::BERSERKABLE, .AP = {40, 400, 1200, 4000}, .cooldownTime = 2,
    .animation = {"attack4"}, .jump = true,
};
// Shares its prices and its cooldown of 11 with starblast. statusChance is left at its default, as
// it is for the records that give LOVED or GOOD_LUCK, while starblast states a chance for DISPEL.
Spell ninelives{
    .key = "ninelives", .icon = 144, .type = Stats::MAGIC_ATTACK, .target = ALL_ALLY, .damage = {10, 15, 25, 30, 40},
    .statusEffect = Status::AUTOLIFE, .statusDegree = {1, 2, 2, 3, 3},
    .AP = {60, 180, 500, 2000, 6000}, .cooldownTime = 11, .animation = {"special2"},
};
Spell starblast{
    .key = "starblast", .icon = 127, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY,
    .damage = {50, 90, 140, 200, 260},
    .statusEffect = Status::DISPEL, .statusChance = {100, 125, 150, 175, 200}, .statusDegree = {1},
    .accuracy = 200, .AP = {60, 180, 500, 2000, 6000}, .cooldownTime = 11, .animation = {"special1"},
};
// One six-step ladder in three records: prices 50 and 150, then 500 and 1500, then 4000 and 9000,
// with damage from 40 up to 200. Apart from key, icon, damage and AP the three are the same, so
// edit the shared values together.
Spell sworddance{
    .key = "sworddance", .icon = 135, .element = Element::WEAPON, .damage = {40, 70},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .bonus = Spell::BERSERKABLE, .AP = {50, 150}, .animation = {"attack5"},
};
Spell sworddance2{
    .key = "sworddance2", .icon = 136, .element = Element::WEAPON, .damage = {100, 130},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .bonus = Spell::BERSERKABLE, .AP = {500, 1500}, .animation = {"attack5"},
};
Spell sworddance3{
    .key = "sworddance3", .icon = 137, .element = Element::WEAPON, .damage = {165, 200},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .bonus = Spell::BERSERKABLE, .AP = {4000, 9000}, .animation = {"attack5"},
};
// Pattern for the five elemental slashes: damage 45, 75 and 110 for 30, 150 and 500 AP, with
// attack5 throughout. They differ in element, status and MC, and the second record of each starts
// at 2000 AP.
Spell darkslash{
    .key = "darkslash", .icon = 147, .element = Element::DARK, .damage = {45, 75, 110},
    .statusEffect = Status::CURSE, .statusChance = {20, 30, 40}, .statusDegree = {3, 3, 3},
    .AP = {30, 150, 500}, .MC = "DarkSlash", .animation = {"attack5"},
};
Spell darkslash2{
    .key = "darkslash2", .icon = 148, .element = Element::DARK, .damage = {150, 200},
    .statusEffect = Status::CURSE, .statusChance = {50, 75}, .statusDegree = {4, 4, 5},
    .AP = {2000, 5000}, .MC = "DarkSlash2", .animation = {"attack5"},
};
Spell holyslash{
    .key = "holyslash", .icon = 140, .element = Element::HOLY, .damage = {45, 75, 110},
    .statusEffect = Status::SYPHON, .statusChance = {20, 30, 40}, .statusDegree = {1, 1, 1},
    .AP = {30, 150, 500}, .MC = "HolySlash", .animation = {"attack5"},
};
Spell holyslash2{
    .key = "holyslash2", .icon = 141, .element = Element::HOLY, .damage = {150, 200},
    .statusEffect = Status::SYPHON, .statusChance = {50, 75}, .statusDegree = {2, 2, 3},
    .AP = {2000, 5000}, .MC = "HolySlash2", .animation = {"attack5"},
};
// STUN comes at 5, 10 and 15 where the other four first slashes use 20, 30 and 40, so copying a
// sibling's chances here would more than double them.
Spell lightningslash{
    .key = "lightningslash", .icon = 152, .element = Element::THUNDER, .damage = {45, 75, 110},
    .statusEffect = Status::STUN, .statusChance = {5, 10, 15}, .statusDegree = {1, 1, 1},
    .AP = {30, 150, 500}, .MC = "LightningSlash", .animation = {"attack5"},
};
// The chance stays at 20 for both levels; the gain is in the degree, 1 then 2. The sibling records
// go from 50 to 75 instead.
Spell lightningslash2{
    .key = "lightningslash2", .icon = 153, .element = Element::THUNDER, .damage = {150, 200},
    .statusEffect = Status::STUN, .statusChance = {20, 20}, .statusDegree = {1, 2},
    .AP = {2000, 5000}, .MC = "LightningSlash2", .animation = {"attack5"},
};
Spell windslash{
    .key = "windslash", .icon = 145, .element = Element::WIND, .damage = {45, 75, 110},
    .statusEffect = Status::WEAKEN, .statusChance = {20, 30, 40}, .statusDegree = {3, 3, 3},
    .AP = {30, 150, 500}, .MC = "WindSlash", .animation = {"attack5"},
};
Spell windslash2{
    .key = "windslash2", .icon = 146, .element = Element::WIND, .damage = {155, 210},
    .statusEffect = Status::WEAKEN, .statusChance = {50, 75}, .statusDegree = {4, 4, 5},
    .AP = {2000, 5000}, .MC = "WindSlash2", .animation = {"attack5"},
};
Spell waterslash{
    .key = "waterslash", .icon = 142, .element = Element::WATER, .damage = {45, 75, 110},
    .statusEffect = Status::BAD_LUCK, .statusChance = {20, 30, 40}, .statusDegree = {3, 3, 3},
    .AP = {30, 150, 500}, .MC = "WaterSlash", .animation = {"attack5"},
};
Spell waterslash2{
    .key = "waterslash2", .icon = 143, .element = Element::WATER, .damage = {150, 200},
    .statusEffect = Status::BAD_LUCK, .statusChance = {50, 75}, .statusDegree = {4, 4, 5},
    .AP = {2000, 5000}, .MC = "WaterSlash2", .animation = {"attack5"},
};
Spell sushicat{
    .key = "sushicat", .icon = 138, .type = Stats::MAGIC_ATTACK, .damage = {80, 130},
    .AP = {300, 1000}, .cooldownTime = 3, .MC = "SushiCat", .animation = {"magic4"},
};
Spell sushicat2{
    .key = "sushicat2", .icon = 139, .type = Stats::MAGIC_ATTACK, .damage = {200, 250},
    .statusEffect = Status::GOOD_LUCK, .statusDegree = {2, 3},
    .AP = {3000, 7000}, .cooldownTime = 3, .MC = "SushiCat", .animation = {"magic4"},
};
// Four degrees stand against two prices: 2 and 4 belong to 20 and 150 AP, while 6 and 8 line up
// with berserk2's 700 and 2000. The group version gives only 2 and 3 at those prices.
Spell berserk{
    .key = "berserk", .icon = 133, .type = Stats::NONE, .target = ONE_ANY,
    .statusEffect = Status::BERSERK, .statusChance = {100}, .statusDegree = {2, 4, 6, 8},
    .statusOnly = true, .AP = {20, 150}, .cooldownTime = 2, .MC = "Berserk", .animation = {"magic4"},
};
Spell berserk2{
    .key = "berserk2", .icon = 134, .type = Stats::NONE, .target = ALL_ALLY,
    .statusEffect = Status::BERSERK, .statusChance = {100}, .statusDegree = {2, 3},
    .statusOnly = true, .AP = {700, 2000}, .cooldownTime = 3, .MC = "Berserk", .animation = {"magic4"},
    .multiMC = true, .alternative = &berserk,
};
Spell charm{
    .key = "charm", .SID = "cherish", .icon = 128, .type = Stats::NONE, .target = ONE_ALLY,
    .statusEffect = Status::LOVED, .statusDegree = {4, 6, 9},
    .statusOnly = true, .AP = {20, 200}, .cooldownTime = 3, .MC = "Charm", .animation = {"magic5"},
};
// One price and one degree. Together with charm's two prices it makes three levels, which matches
// the degrees 4, 6 and 9 in charm; the 9 lines up with the 2500 AP here.
Spell charm2{
    .key = "charm2", .SID = "cherish2", .icon = 129, .type = Stats::NONE, .target = ALL_ALLY,
    .statusEffect = Status::LOVED, .statusDegree = {2},
    .statusOnly = true, .AP = {2500}, .cooldownTime = 4, .MC = "Charm", .animation = {"magic5"}, .multiMC = true,
    .alternative = &charm,
};
// Has the same damage list as thedestroyer but sets MAGIC_ATTACK, where thedestroyer leaves type
// at its default. With kLimitAP the fifth level pairs 10000 AP with damage 450 and GOOD_LUCK
// degree 5.
Spell thecreator{
    .key = "thecreator", .icon = 151, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::HOLY,
    .damage = {100, 170, 260, 350, 450},
    .statusEffect = Status::GOOD_LUCK, .statusDegree = {2, 3, 4, 4, 5},
    .accuracy = 150, .AP = kLimitAP, .MC = "Creator", .animation = {"magic3"}, .jump = true, .limit = true,
};
Spell thedestroyer{
    .key = "thedestroyer", .icon = 150, .target = ALL_ENEMY, .element = Element::DARK,
    .damage = {100, 170, 260, 350, 450},
    .statusEffect = Status::DISPEL, .statusChance = {100, 125, 150, 175, 200}, .statusDegree = {1},
    .accuracy = 150, .AP = kLimitAP, .MC = "Destroyer", .animation = {"magic3"}, .jump = true, .limit = true,
};

}  // namespace vm::Spells
