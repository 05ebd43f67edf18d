/*
 * Defines the bosses' attacks and support moves as Spell objects built with designated
 * initializers. Each record states its key and the values that depart from the defaults in Spell,
 * so a field left out is a setting too: it hands that value to the struct. Designators must keep
 * the order in which Spell declares its members, or the file does not compile. The objects are
 * mutable and live in vm::Spells together with the other skill records, so a name can serve one
 * skill only.
 */
#include "skills/records/record_table.h"

namespace vm::Spells {

// The skills of the final, arcade, paper and sketch bosses.

Spell devIce{
    .key = "devIce", .type = Stats::MAGIC_ATTACK, .element = Element::ICE, .damage = {30},
    .statusEffect = Status::FREEZE, .statusChance = {33}, .statusDegree = {3},
    .MC = "DevIce",
};
// Base damage equals devIce at 30, but the status chance rises from 33 to 100 and accuracy is set
// to 150, so the weight lies on the curse and not on the hit.
Spell devWind{
    .key = "devWind", .type = Stats::MAGIC_ATTACK, .element = Element::WIND, .damage = {30},
    .statusEffect = Status::CURSE, .statusChance = {100}, .statusDegree = {3},
    .accuracy = 150, .MC = "DevWind",
};
// Leaves type to the default in Spell, while devIce and devWind name MAGIC_ATTACK. Copying a type
// in from a neighbour would tie the hit to another stat.
Spell devTentacle{
    .key = "devTentacle", .element = Element::EARTH, .elementDegree = 30, .damage = {100},
    .statusEffect = Status::POISON, .statusChance = {30}, .statusDegree = {1},
    .MC = "DevTentacle",
};
Spell devHeal{.key = "devHeal", .type = Stats::NONE, .target = ONE_ALLY, .MC = "DevHeal"};
Spell arcadeRoots{
    .key = "arcadeRoots", .element = Element::EARTH, .elementDegree = 25, .damage = {65},
    .statusEffect = Status::HEAVY, .statusChance = {50}, .statusDegree = {3},
    .accuracy = 85, .MC = "GlobRoots",
};
// Carries a status and a buff side by side, each with its own chance and degree. The degree of -20
// makes the buff a penalty on EVADE; without the minus sign it would raise the stat.
Spell arcadeVines{
    .key = "arcadeVines", .element = Element::BIO, .elementDegree = 25, .damage = {40},
    .statusEffect = Status::TIRED, .statusChance = {100}, .statusDegree = {2},
    .buffEffect = Stats::EVADE, .buffChance = {100}, .buffDegree = {-20},
    .accuracy = 125, .MC = "BushyVines",
};
// Chances do not stop at 100 in these records: this one has 200 where arcadeLogs has 150. Trimming
// both to 100 would erase that difference.
Spell arcadeBlast{
    .key = "arcadeBlast", .type = Stats::MAGIC_ATTACK, .element = Element::THUNDER, .elementDegree = 25,
    .damage = {120},
    .statusEffect = Status::CONFUSE, .statusChance = {200}, .statusDegree = {3},
    .buffEffect = Stats::DEFENCE, .buffChance = {100}, .buffDegree = {-20},
    .accuracy = 200, .MC = "RobboExplosion",
};
Spell arcadeLogs{
    .key = "arcadeLogs", .element = Element::EARTH, .elementDegree = 25, .damage = {125},
    .statusEffect = Status::STAGGER, .statusChance = {150}, .statusDegree = {1},
    .accuracy = 85, .MC = "TotomWood",
};
// Same kind of penalty as arcadeVines but four times as deep, -80 against -20 on EVADE.
Spell arcadeNettle{
    .key = "arcadeNettle", .element = Element::BIO, .elementDegree = 25, .damage = {115},
    .statusEffect = Status::STUN, .statusChance = {150}, .statusDegree = {1},
    .buffEffect = Stats::EVADE, .buffChance = {100}, .buffDegree = {-80},
    .accuracy = 150, .MC = "TotomVines",
};
Spell arcadePoison{
    .key = "arcadePoison", .type = Stats::MAGIC_ATTACK, .element = Element::BIO, .elementDegree = 25, .damage = {90},
    .statusEffect = Status::POISON, .statusChance = {150}, .statusDegree = {5},
    .buffEffect = Stats::HP, .buffChance = {100}, .buffDegree = {-20},
    .MC = "MermaidPoison",
};
Spell arcadeFlood{
    .key = "arcadeFlood", .type = Stats::MAGIC_ATTACK, .element = Element::WATER, .elementDegree = 25, .damage = {105},
    .statusEffect = Status::DISPEL, .statusChance = {100}, .statusDegree = {1},
    .buffEffect = Stats::ATTACK, .buffChance = {100}, .buffDegree = {-20},
    .MC = "MermaidWater",
};
Spell arcadeStool{
    .key = "arcadeStool", .type = Stats::MAGIC_ATTACK, .element = Element::BOMB, .elementDegree = 25, .damage = {45},
    .statusEffect = Status::STAGGER, .statusChance = {100}, .statusDegree = {1},
    .buffEffect = Stats::DEFENCE, .buffChance = {100}, .buffDegree = {-20},
    .MC = "ChairStool",
};
Spell arcadeTeeth{
    .key = "arcadeTeeth", .damage = {70},
    .statusEffect = Status::DOOM, .statusChance = {100}, .statusDegree = {3},
    .MC = "TeethTeeth",
};
// With just key and MC given, damage, target and status all come from the defaults in Spell, so a
// change to those defaults reaches this record and the similar short ones below.
Spell arcadeTentacles1{.key = "arcadeTentacles1", .MC = "TeethTentacles"};
Spell arcadeTentacles2{.key = "arcadeTentacles2", .MC = "TeethTentacles2"};
Spell arcadeTentacles3{.key = "arcadeTentacles3", .MC = "TeethTentacles3"};
Spell arcadeHeal{.key = "arcadeHeal", .MC = "TotomHeal"};
Spell arcadeHands{.key = "arcadeHands", .MC = "SlimeHand"};
Spell arcadeFish{
    .key = "arcadeFish", .element = Element::ICE, .elementDegree = 25, .damage = {30},
    .statusEffect = Status::DISABLE, .statusChance = {100}, .statusDegree = {5},
    .MC = "MermaidFish",
};
Spell paperSword{.key = "paperSword", .damage = {60}, .accuracy = 85, .MC = "PaperSword"};
Spell paperStars{
    .key = "paperStars", .damage = {80},
    .statusEffect = Status::DISPEL, .statusChance = {100}, .statusDegree = {1},
    .accuracy = 150, .MC = "PaperStars",
};
Spell bonePillar{
    .key = "bonePillar", .damage = {85},
    .statusEffect = Status::WEAKEN, .statusChance = {50}, .statusDegree = {3},
    .accuracy = 150, .critical = 30, .MC = "BonePillar",
};
Spell sketchSpear{.key = "sketchSpear", .damage = {60}, .MC = "SketchSpear"};
// Not merely sketchSpear on a wider target: damage goes from 60 to 80 and accuracy is set to 200,
// so the two need tuning separately.
Spell sketchSpears{.key = "sketchSpears", .target = ALL_ENEMY, .damage = {80}, .accuracy = 200, .MC = "SketchSpears"};
Spell sketchBones{
    .key = "sketchBones", .damage = {100},
    .statusEffect = Status::DOOM, .statusChance = {50}, .statusDegree = {5},
    .accuracy = 80, .MC = "SketchBones",
};
Spell sketchSkull{
    .key = "sketchSkull", .type = Stats::MAGIC_ATTACK, .element = Element::DARK, .elementDegree = 50, .damage = {75},
    .statusEffect = Status::SHROUD, .statusChance = {100}, .statusDegree = {1},
    .accuracy = 125, .MC = "SketchSkull",
};
Spell sketchRock{
    .key = "sketchRock", .element = Element::EARTH, .elementDegree = 50, .damage = {100},
    .statusEffect = Status::TIRED, .statusChance = {50}, .statusDegree = {2},
    .MC = "SketchRock",
};
Spell pencilStab{
    .key = "pencilStab", .target = CENTER_ENEMY, .damage = {160},
    .statusEffect = Status::STAGGER, .statusChance = {33}, .statusDegree = {1},
    .accuracy = 125, .MC = "PencilStab",
};
Spell arcadeSlash{.key = "arcadeSlash", .MC = "SlimeSlash"};
Spell arcadeSwords{.key = "arcadeSwords", .MC = "SlimeSwords"};
// Shares type, element and elementDegree with gigadoomsday2; the two part on target, damage and
// accuracy. Keep the shared fields equal when editing either one.
Spell gigadoomsday{
    .key = "gigadoomsday", .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::BOMB,
    .elementDegree = 30, .damage = {1600},
    .accuracy = 300,
};
// Aims at ALL_STANDBY with 400, a quarter of the 1600 that gigadoomsday deals to ALL_ENEMY, and
// leaves accuracy at the default.
Spell gigadoomsday2{
    .key = "gigadoomsday2", .type = Stats::MAGIC_ATTACK, .target = ALL_STANDBY, .element = Element::BOMB,
    .elementDegree = 30, .damage = {400},
};

// The skills of Whiskett's double.

Spell evilStarshower{
    .key = "evilStarshower", .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .damage = {70},
    .statusEffect = Status::CONFUSE, .statusChance = {33}, .statusDegree = {1},
    .randomness = 150,
};
// Trades the spread of evilStarshower, whose randomness is 150, for a higher base of 180 against
// 70 and a status chance of 100 against 33.
Spell evilStarblast{
    .key = "evilStarblast", .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .damage = {180},
    .statusEffect = Status::DISPEL, .statusChance = {100}, .statusDegree = {1},
};
Spell spiritbomb{
    .key = "spiritbomb", .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .damage = {850},
    .accuracy = 200,
};
// Standby counterpart of spiritbomb, split in the same way as the gigadoomsday pair: another
// target, 300 in place of 850, and no accuracy of its own.
Spell spiritbomb2{.key = "spiritbomb2", .type = Stats::MAGIC_ATTACK, .target = ALL_STANDBY, .damage = {300}};

}  // namespace vm::Spells
