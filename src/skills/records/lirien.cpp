/*
 * Defines Lirien's skill records as shared, modifiable Spell objects, using designated
 * initializers. The arrays in lists.cpp and the alternative links between records hold the
 * addresses of these objects, so a change to one record is seen through every pointer to it.
 * Designators have to follow the order in which Spell declares its members, so a new field goes in
 * at its declared place. A member left out takes the default from Spell's declaration. A new
 * record must also be entered by hand in the plain spans of lists.cpp, which apply no test.
 */
#include "skills/records/record_table.h"

namespace vm::Spells {

// Lirien's skills.

Spell staffstrike{
    .key = "staffstrike", .icon = 38, .element = Element::WEAPON, .damage = {30, 60, 120},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .bonus = Spell::BERSERKABLE, .AP = {0, 200, 2000}, .animation = {"attack1"}, .unsyphonable = true,
};
Spell cleanse{
    .key = "cleanse", .SID = "blessedbunny", .icon = 58, .type = Stats::NONE, .target = ONE_ALLY,
    .statusEffect = Status::BLESS, .statusDegree = {1, 3},
    .AP = {500, 1500}, .MC = "Cleanse", .animation = {"magic5"},
};
// The lists in a record need not be equally long: this one has six damage values and three AP
// values. Index 4 exists in damage, where it is 155, but not in AP, so each list's own size has to
// be respected.
Spell luckystar{
    .key = "luckystar", .icon = 55, .type = Stats::MAGIC_ATTACK, .damage = {30, 50, 80, 120, 155, 200},
    .critical = 25, .randomness = 150, .bonus = Spell::BERSERKABLE, .AP = {10, 50, 300}, .MC = "LuckyStar",
    .animation = {"magic4"},
};
// The alternative points to the luckystar record itself, so retuning luckystar also changes what
// is reached from here. The same kind of link runs from firestorm to fireball, thunderstorm to
// thunderbolt, icestorm to iceshard, spectrum2 to spectrum and syphon2 to syphon.
Spell starshower{
    .key = "starshower", .icon = 56, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .damage = {55, 75, 100},
    .critical = 25, .randomness = 150, .bonus = Spell::BERSERKABLE, .AP = {1500, 3500, 7000}, .MC = "StarShower",
    .animation = {"magic2"}, .alternative = &luckystar,
};
// GOOD_LUCK stays at degree 3 across the list while the buff climbs through 40, 55 and 70, so of
// the two effects only the buff grows.
Spell starpower{
    .key = "starpower", .icon = 57, .type = Stats::NONE, .target = ONE_ALLY,
    .statusEffect = Status::GOOD_LUCK, .statusDegree = {3, 3, 3},
    .buffEffect = Stats::BLESS2, .buffDegree = {40, 55, 70},
    .statusOnly = true, .AP = {100, 500, 1500}, .cooldownTime = 2, .MC = "Bless", .animation = {"magic5"},
};
// The four lists line up entry by entry: the third entries give 30 damage, a POISON chance of 125
// at degree 4, and 600 AP. Inserting a value in one list alone would shift it against the others.
Spell toxic{
    .key = "toxic", .SID = "intoxicate", .icon = 39, .type = Stats::MAGIC_ATTACK, .element = Element::BIO,
    .damage = {20, 25, 30, 40},
    .statusEffect = Status::POISON, .statusChance = {100, 100, 125, 150}, .statusDegree = {2, 3, 4, 5},
    .AP = {60, 200, 600, 2000}, .MC = "Toxic", .animation = {"magic4"},
};
// SID and key are separate sets of names that overlap. The SID here is the key of the next record,
// whose own SID is "fireblast", so a lookup that mixed the two would find the wrong skill. thunder
// and ice overlap with thunderbolt and iceshard in the same way.
Spell fire{
    .key = "fire", .SID = "fireball", .icon = 35, .type = Stats::MAGIC_ATTACK, .element = Element::FIRE,
    .damage = {30, 45},
    .statusEffect = Status::BURN, .statusChance = {10, 20}, .statusDegree = {2, 2},
    .AP = {15, 35}, .MC = "Fire1", .animation = {"magic4"},
};
// Damage and AP are the same in thunderbolt and iceshard; the status, its chance and thunderbolt's
// accuracy of 115 tell the three apart. A change to power or price here has to be repeated there
// to keep them level.
Spell fireball{
    .key = "fireball", .SID = "fireblast", .icon = 36, .type = Stats::MAGIC_ATTACK, .element = Element::FIRE,
    .damage = {65, 90, 110, 140, 180},
    .statusEffect = Status::BURN, .statusChance = {25, 30, 50, 65, 80}, .statusDegree = {2, 2, 2, 2, 2},
    .AP = {150, 500}, .MC = "Fireball", .animation = {"magic4"},
};
// Entry for entry this lists less damage than its alternative, 50, 70, 90 against 65, 90, 110, and
// the first AP value is 1500 against 150. In return it targets all enemies and its BURN chance
// starts at 40 instead of 25.
Spell firestorm{
    .key = "firestorm", .icon = 37, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::FIRE,
    .damage = {50, 70, 90},
    .statusEffect = Status::BURN, .statusChance = {40, 45, 50}, .statusDegree = {2, 2, 2},
    .AP = {1500, 3000, 6000}, .MC = "Firestorm", .animation = {"magic2"}, .alternative = &fireball,
};
Spell thunder{
    .key = "thunder", .SID = "thunderbolt", .icon = 45, .type = Stats::MAGIC_ATTACK, .element = Element::THUNDER,
    .damage = {30, 45},
    .statusEffect = Status::STUN, .statusChance = {5, 10, 15}, .statusDegree = {1, 1, 1},
    .accuracy = 115, .AP = {15, 35}, .MC = "Thunder", .animation = {"magic4"},
};
Spell thunderbolt{
    .key = "thunderbolt", .SID = "thundershock", .icon = 46, .type = Stats::MAGIC_ATTACK, .element = Element::THUNDER,
    .damage = {65, 90, 110, 140, 180},
    .statusEffect = Status::STUN, .statusChance = {15, 20, 25, 30, 40}, .statusDegree = {1},
    .accuracy = 115, .AP = {150, 500}, .MC = "Thunderbolt", .animation = {"magic4"},
};
Spell thunderstorm{
    .key = "thunderstorm", .icon = 47, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::THUNDER,
    .damage = {50, 70, 90},
    .statusEffect = Status::STUN, .statusChance = {20, 20, 20}, .statusDegree = {1},
    .accuracy = 115, .AP = {1500, 3000, 6000}, .MC = "Thunderstorm", .animation = {"magic2"},
    .alternative = &thunderbolt,
};
Spell ice{
    .key = "ice", .SID = "iceshard", .icon = 40, .type = Stats::MAGIC_ATTACK, .element = Element::ICE,
    .damage = {30, 45},
    .statusEffect = Status::FREEZE, .statusChance = {5, 10}, .statusDegree = {2, 2},
    .AP = {15, 35}, .MC = "Ice", .animation = {"magic4"},
};
Spell iceshard{
    .key = "iceshard", .SID = "iceshatter", .icon = 41, .type = Stats::MAGIC_ATTACK, .element = Element::ICE,
    .damage = {65, 90, 110, 140, 180},
    .statusEffect = Status::FREEZE, .statusChance = {10, 10, 10, 15, 20}, .statusDegree = {2, 2, 2, 2, 2},
    .AP = {150, 500}, .MC = "Iceshard", .animation = {"magic4"},
};
Spell icestorm{
    .key = "icestorm", .icon = 42, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::ICE,
    .damage = {50, 70, 90},
    .statusEffect = Status::FREEZE, .statusChance = {10, 10, 10}, .statusDegree = {2, 2, 2},
    .AP = {1500, 3000, 6000}, .MC = "Icestorm", .animation = {"magic2"}, .alternative = &iceshard,
};
Spell pulse{
    .key = "pulse", .SID = "darkpulse", .icon = 48, .type = Stats::MAGIC_ATTACK, .element = Element::DARK,
    .damage = {80, 130, 190},
    .statusEffect = Status::HEAVY, .statusChance = {50, 75, 100}, .statusDegree = {2, 2, 2},
    .AP = {300, 600, 1500}, .MC = "Pulse", .animation = {"magic4"},
};
// No alternative is set, so nothing links this record to pulse, although both use DARK and the
// same HEAVY chances and degrees. A change to those in one does not reach the other.
Spell pulsar{
    .key = "pulsar", .SID = "darkpulsar", .icon = 49, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY,
    .element = Element::DARK, .damage = {75, 110, 150},
    .statusEffect = Status::HEAVY, .statusChance = {50, 75, 100}, .statusDegree = {2, 2, 2},
    .accuracy = 115, .AP = {2500, 5000, 10000}, .cooldownTime = 3, .MC = "Pulsar", .animation = {"magic2"},
};
// Element, status and buff are all set to WEAPON, as in staffstrike and spectrum2. The degree is
// 100 in all three records and only the chance varies: 100 for staffstrike, 150 here and 50 for
// spectrum2.
Spell spectrum{
    .key = "spectrum", .SID = "spectralflash", .icon = 59, .type = Stats::MAGIC_ATTACK, .element = Element::WEAPON,
    .damage = {50, 75, 110, 150, 200},
    .statusEffect = Status::WEAPON, .statusChance = {150}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {150}, .buffDegree = {100},
    .AP = {50, 250}, .MC = "Spectrum", .animation = {"magic4"},
};
Spell spectrum2{
    .key = "spectrum2", .SID = "rainbowblast", .icon = 60, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY,
    .element = Element::WEAPON, .damage = {55, 75, 100},
    .statusEffect = Status::WEAPON, .statusChance = {50}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {50}, .buffDegree = {100},
    .AP = {1500, 3000, 6000}, .MC = "Spectrum2", .animation = {"magic4"}, .alternative = &spectrum,
};
Spell shine{
    .key = "shine", .SID = "holylight", .icon = 43, .type = Stats::MAGIC_ATTACK, .element = Element::HOLY,
    .damage = {80, 130, 190},
    .statusEffect = Status::WEAKEN, .statusChance = {30, 40, 50}, .statusDegree = {4, 4, 4},
    .AP = {300, 600, 1500}, .MC = "Shine", .animation = {"magic5"},
};
Spell judgement{
    .key = "judgement", .SID = "divinejudgement", .icon = 44, .type = Stats::MAGIC_ATTACK, .element = Element::HOLY,
    .damage = {210, 260, 330},
    .accuracy = 150, .AP = {2000, 4000, 8000}, .cooldownTime = 3, .MC = "Judgement", .animation = {"magic1"},
};
Spell syphon{
    .key = "syphon", .icon = 53, .type = Stats::NONE,
    .statusEffect = Status::SYPHON, .statusChance = {100, 125, 150, 200, 250}, .statusDegree = {1, 2, 3, 4, 5},
    .statusOnly = true, .AP = {50, 150}, .cooldownTime = 3, .MC = "Syphon", .animation = {"magic4"},
};
Spell syphon2{
    .key = "syphon2", .icon = 54, .type = Stats::NONE, .target = ALL_ENEMY,
    .statusEffect = Status::SYPHON, .statusChance = {50, 75, 100}, .statusDegree = {2, 2, 2, 2},
    .statusOnly = true, .AP = {500, 1000, 2000}, .cooldownTime = 3, .MC = "Syphon2", .animation = {"magic2"},
    .alternative = &syphon,
};
// kLimitAP is shared with kyun, so changing it reprices both. The limit flag is read by catalogue
// tests in lists.cpp, but it does not add a skill to LIMIT_BREAKS: that array names both skills by
// hand, and its length is tied to the save data.
Spell genesis{
    .key = "genesis", .icon = 61, .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::HOLY,
    .damage = {100, 150, 210, 290, 380},
    .statusEffect = Status::AUTOLIFE, .statusDegree = {5},
    .accuracy = 200, .AP = kLimitAP, .MC = "Genesis", .animation = {"magic6"}, .jump = true, .limit = true,
};
Spell kyun{
    .key = "kyun", .icon = 62, .type = Stats::MAGIC_ATTACK, .target = ALL_ALLY, .damage = {30, 40, 50, 60, 70},
    .statusEffect = Status::LOVED, .statusDegree = {2},
    .buffEffect = Stats::KYUN, .buffDegree = {30, 40, 50, 60, 70},
    .AP = kLimitAP, .MC = "Kyun", .animation = {"magic6"}, .jump = true, .limit = true,
};

}  // namespace vm::Spells
