/*
 * Defines Dravik's skills as Spell objects whose lists hold one value per rank. Entry n of damage
 * lines up with entry n of AP, and of MP where that is given, so a rank has to be added to or
 * removed from these lists together. Weapon skills play an attack animation and set no MC, while
 * the elemental ones pair an MC with a magic animation. Single-entry status and buff lists stand
 * beside longer damage lists, so list lengths within a record may differ.
 */
#include "skills/records/record_table.h"

namespace vm::Spells {

// Dravik's skills.

Spell slash{
    .key = "slash", .SID = "swordslash", .icon = 18, .element = Element::WEAPON, .damage = {40, 75, 150},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .bonus = Spell::BERSERKABLE, .AP = {0, 200, 2000}, .animation = {"attack1"}, .unsyphonable = true,
};
Spell earthedge{
    .key = "earthedge", .icon = 3, .element = Element::EARTH, .damage = {30, 40},
    .AP = {0, 30}, .MC = "Tremor", .animation = {"magic2"},
};
// Middle step of the earth line: its first rank, at 60, starts above the last rank of earthedge,
// at 40, and cataclysmiccut in turn starts at 130, above the 90 reached here.
Spell quakespikes{
    .key = "quakespikes", .icon = 4, .element = Element::EARTH, .damage = {60, 90},
    .accuracy = 140, .AP = {100, 300}, .MC = "Quake", .animation = {"magic2"},
};
Spell cataclysmiccut{
    .key = "cataclysmiccut", .icon = 5, .element = Element::EARTH, .damage = {130, 170, 210},
    .critical = 30, .AP = {1000, 3000, 9000}, .MC = "Cataclysm", .animation = {"magic2"},
};
Spell geysergush{
    .key = "geysergush", .icon = 8, .element = Element::WATER, .damage = {30, 40},
    .statusEffect = Status::WET, .statusChance = {40, 40, 40}, .statusDegree = {1, 1, 1},
    .AP = {0, 30}, .MC = "Geyser", .animation = {"magic2"},
};
Spell pouringpike{
    .key = "pouringpike", .icon = 9, .element = Element::WATER, .damage = {60, 85},
    .statusEffect = Status::WET, .statusChance = {40, 45, 50}, .statusDegree = {2, 2, 2},
    .AP = {100, 300}, .MC = "Flood", .animation = {"magic2"},
};
// Follows the AP steps of cataclysmiccut exactly but deals 10 less at each rank, 120, 160 and 200
// against 130, 170 and 210, and adds a WET chance that climbs by 5 per rank.
Spell surgingskewer{
    .key = "surgingskewer", .icon = 10, .element = Element::WATER, .damage = {120, 160, 200},
    .statusEffect = Status::WET, .statusChance = {50, 55, 60}, .statusDegree = {2, 2, 2},
    .critical = 30, .AP = {1000, 3000, 9000}, .MC = "Torrent", .animation = {"magic2"},
};
Spell frostfragment{
    .key = "frostfragment", .icon = 11, .element = Element::ICE, .damage = {50, 75},
    .statusEffect = Status::CHILL, .statusChance = {20, 25, 30}, .statusDegree = {2, 2, 2},
    .AP = {50, 200}, .MC = "Tundra", .animation = {"magic2"},
};
Spell glacialglaive{
    .key = "glacialglaive", .icon = 12, .element = Element::ICE, .damage = {110, 150, 190},
    .statusEffect = Status::CHILL, .statusChance = {30, 35, 40}, .statusDegree = {2, 2, 2},
    .AP = {750, 2000, 5000}, .MC = "IceBerg", .animation = {"magic2"},
};
// Hits ALL_ENEMY at a price: at rank three its damage is 75 where slash has 150, and a
// cooldownTime of 2 applies.
Spell slicingcyclone{
    .key = "slicingcyclone", .icon = 20, .target = ALL_ENEMY, .element = Element::WEAPON, .damage = {40, 55, 75, 100},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .bonus = Spell::BERSERKABLE, .AP = {180, 600, 2000, 4000}, .cooldownTime = 2, .animation = {"attack8"},
};
// MP is written out as four zeros, one per rank, which keeps the cost at nothing whatever default
// Spell holds.
Spell stealitem{
    .key = "stealitem", .icon = 29, .damage = {5, 10, 15, 20},
    .accuracy = 80, .AP = {0, 100, 500, 2500}, .MP = {0, 0, 0, 0}, .animation = {"special1"},
};
// Mirrors frostfragment in damage, status odds and AP, with DRY in place of CHILL. lavalance
// mirrors glacialglaive in the same way, so rebalancing one side alone breaks the match.
Spell firespire{
    .key = "firespire", .icon = 6, .element = Element::FIRE, .damage = {50, 75},
    .statusEffect = Status::DRY, .statusChance = {20, 25, 30}, .statusDegree = {2, 2, 2},
    .AP = {50, 200}, .MC = "FireSpire", .animation = {"magic2"},
};
Spell lavalance{
    .key = "lavalance", .icon = 7, .element = Element::FIRE, .damage = {110, 150, 190},
    .statusEffect = Status::DRY, .statusChance = {30, 35, 40}, .statusDegree = {2, 2, 2},
    .AP = {750, 2000, 5000}, .MC = "LavaLance", .animation = {"magic2"},
};
Spell nettleknife{
    .key = "nettleknife", .icon = 16, .element = Element::BIO, .damage = {30, 45},
    .statusEffect = Status::POISON, .statusChance = {30, 40}, .statusDegree = {2, 2},
    .AP = {15, 50}, .MC = "Nettle", .animation = {"magic2"},
};
Spell shreddingshrub{
    .key = "shreddingshrub", .icon = 17, .element = Element::BIO, .damage = {70, 130, 180},
    .statusEffect = Status::POISON, .statusChance = {40, 50, 60}, .statusDegree = {3, 3, 4},
    .AP = {300, 1000, 3000}, .MC = "Nettle2", .animation = {"magic2"},
};
// Damage grows faster than the cost: rank one gives 130 for 24 MP, about 5.4 per point, and rank
// four 320 for 42, about 7.6.
Spell legend{
    .key = "legend", .icon = 27, .element = Element::WEAPON, .damage = {130, 190, 250, 320},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .critical = 15, .bonus = Spell::BERSERKABLE, .AP = {800, 2000, 5000, 15000}, .MP = {24, 30, 36, 42},
    .cooldownTime = 3, .animation = {"attack3"},
};
Spell lightblade{
    .key = "lightblade", .icon = 14, .element = Element::HOLY, .damage = {50, 80},
    .AP = {120, 400}, .MP = {8, 11}, .MC = "LightBlade", .animation = {"magic1"},
};
// Each rank yields the same return, 8 damage per MP: 120 for 15, 160 for 20 and 200 for 25. Change
// damage and MP together to keep that ratio.
Spell holysword{
    .key = "holysword", .icon = 15, .element = Element::HOLY, .damage = {120, 160, 200},
    .statusEffect = Status::DISPEL, .statusChance = {25, 30, 35}, .statusDegree = {1, 1, 1},
    .AP = {1200, 2500, 6000}, .MP = {15, 20, 25}, .MC = "HolySword", .animation = {"magic1"},
};
// Doubles the status and buff chance of slash, 200 against 100, and raises elementDegree to 200,
// while its first rank hits for 30 instead of 40.
Spell unleash{
    .key = "unleash", .icon = 13, .element = Element::WEAPON, .elementDegree = 200, .damage = {30, 55, 95, 140},
    .statusEffect = Status::WEAPON, .statusChance = {200}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {200}, .buffDegree = {100},
    .bonus = Spell::BERSERKABLE, .AP = {100, 300, 1000, 3000}, .MP = {8, 11, 14, 20}, .animation = {"attack5"},
};
Spell quickslash{
    .key = "quickslash", .icon = 19, .element = Element::WEAPON, .damage = {35, 70, 120},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .accuracy = 300, .bonus = Spell::BERSERKABLE, .AP = {20, 200, 2000}, .animation = {"attack2"},
};
// Deals no damage: type is NONE and statusOnly is set. Ranks strengthen just the TEMPER buff, from
// 40 to 55 to 70, as the BRAVE degree stays at 3. Neither effect states a chance, so both rely on
// the default.
Spell temper{
    .key = "temper", .icon = 24, .type = Stats::NONE, .target = ONE_ALLY,
    .statusEffect = Status::BRAVE, .statusDegree = {3, 3, 3},
    .buffEffect = Stats::TEMPER, .buffDegree = {40, 55, 70},
    .statusOnly = true, .AP = {0, 500, 1500}, .cooldownTime = 2, .MC = "Temper2", .animation = {"magic1"},
};
Spell revenge{
    .key = "revenge", .icon = 23, .element = Element::WEAPON, .damage = {400, 600, 800, 999},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .accuracy = 120, .bonus = Spell::BERSERKABLE, .AP = {100, 300, 1000, 3000}, .MP = {12, 15, 18, 22},
    .animation = {"attack4"},
};
// Takes its AP from kLimitAP, as ragnarok does, so an edit to that constant moves both limit
// skills. Unlike the other weapon skills it carries no BERSERKABLE bonus.
Spell cleaver{
    .key = "cleaver", .icon = 31, .element = Element::WEAPON, .damage = {220, 310, 420, 540, 660},
    .statusEffect = Status::WEAPON, .statusChance = {100}, .statusDegree = {100},
    .buffEffect = Stats::WEAPON, .buffChance = {100}, .buffDegree = {100},
    .accuracy = 150, .critical = 30, .AP = kLimitAP, .animation = {"attack6"}, .jump = true, .limit = true,
};
// One BRAVE degree of 5 is given for the whole skill, while the TEMPER buff has five entries that
// rise by 10 in step with the five damage values.
Spell ragnarok{
    .key = "ragnarok", .icon = 30, .target = ALL_ENEMY, .damage = {120, 200, 300, 420, 560},
    .statusEffect = Status::BRAVE, .statusDegree = {5},
    .buffEffect = Stats::TEMPER, .buffDegree = {40, 50, 60, 70, 80},
    .accuracy = 150, .AP = kLimitAP, .MC = "Ragnarok", .animation = {"magic1"}, .jump = true, .limit = true,
};

}  // namespace vm::Spells
