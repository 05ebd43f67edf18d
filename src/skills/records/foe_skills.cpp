/*
 * Defines the skills of ordinary foes, and the weathers and effects that equipment casts, as Spell
 * objects with one value per list. None of them sets AP, MP, icon or animation, so those keep the
 * defaults in Spell. Many come in families, where a numbered record repeats a base one with other
 * numbers, target or element; nothing links the members, so a change to one must be carried to its
 * relatives by hand. SID is given where a record uses an identifier other than its key, and may be
 * shared by two records.
 */
#include "skills/records/record_table.h"

namespace vm::Spells {

// Foe skills of fire, thunder, ice, earth, wind and water.

Spell firerock{
    .key = "firerock", .element = Element::FIRE, .elementDegree = 75, .damage = {50},
    .statusEffect = Status::DRY, .statusChance = {75}, .statusDegree = {2},
    .MC = "FireRock",
};
Spell fume{
    .key = "fume", .element = Element::FIRE, .damage = {50},
    .statusEffect = Status::BURN, .statusChance = {75}, .statusDegree = {3},
    .MC = "Fume",
};
// Stronger form of fume in every number: damage 80 against 50, burn chance 100 against 75, burn
// degree 5 against 3.
Spell eruption{
    .key = "eruption", .element = Element::FIRE, .damage = {80},
    .statusEffect = Status::BURN, .statusChance = {100}, .statusDegree = {5},
    .MC = "Eruption",
};
Spell hellfire{
    .key = "hellfire", .type = Stats::MAGIC_ATTACK, .element = Element::FIRE, .damage = {100},
    .statusEffect = Status::BERSERK, .statusChance = {66}, .statusDegree = {3},
    .MC = "HellFire",
};
// Belongs with rootspike, rootspike2 and rootspike4. All four have elementDegree 50 and a status
// chance of 50; element, status and damage tell them apart, and here those are FIRE, DRY and 80.
Spell rootspike3{
    .key = "rootspike3", .SID = "burningroot", .element = Element::FIRE, .elementDegree = 50, .damage = {80},
    .statusEffect = Status::DRY, .statusChance = {50}, .statusDegree = {2},
    .MC = "RootSpike3",
};
Spell ember{
    .key = "ember", .type = Stats::MAGIC_ATTACK, .element = Element::FIRE, .damage = {30},
    .statusEffect = Status::BURN, .statusChance = {30}, .statusDegree = {1},
    .MC = "Ember",
};
// SID is "fireblast2" though the key is "fireblast", so a search for one string does not find the
// other. With CENTER_ENEMY as target it has the same base damage, 38, as acid2.
Spell fireblast{
    .key = "fireblast", .SID = "fireblast2", .type = Stats::MAGIC_ATTACK, .target = CENTER_ENEMY,
    .element = Element::FIRE, .damage = {38},
    .statusEffect = Status::BURN, .statusChance = {50}, .statusDegree = {1},
    .MC = "FireBlast",
};
// Twin of lasercrystals: both deal 70 at elementDegree 50 and set a stat back by 25 at chance 100.
// This one lowers DEFENCE, the other MAGIC_DEFENCE.
Spell firecrystals{
    .key = "firecrystals", .element = Element::FIRE, .elementDegree = 50, .damage = {70},
    .statusEffect = Status::BURN, .statusChance = {50}, .statusDegree = {3},
    .buffEffect = Stats::DEFENCE, .buffChance = {100}, .buffDegree = {-25},
    .MC = "FireCrystals",
};
// Same numbers as plasmaball, damage 30 and CONFUSE at chance 10, but against ALL_ENEMY instead of
// the default target.
Spell bluebolt{
    .key = "bluebolt", .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::THUNDER, .damage = {30},
    .statusEffect = Status::CONFUSE, .statusChance = {10}, .statusDegree = {1},
    .MC = "BlueBolt",
};
Spell plasmacage{
    .key = "plasmacage", .type = Stats::MAGIC_ATTACK, .element = Element::THUNDER, .damage = {60},
    .statusEffect = Status::STUN, .statusChance = {100}, .statusDegree = {2},
    .accuracy = 150, .MC = "PlasmaCage",
};
Spell spark{.key = "spark", .element = Element::THUNDER, .damage = {50}, .MC = "Spark"};
Spell bigspark{.key = "bigspark", .element = Element::THUNDER, .damage = {100}, .MC = "BigSpark"};
// An elementDegree of 25 goes with a sure-looking CONFUSE at chance 100, ten times the chance that
// bluebolt has, for a degree of 2 against 1.
Spell electrongun{
    .key = "electrongun", .type = Stats::MAGIC_ATTACK, .element = Element::THUNDER, .elementDegree = 25,
    .damage = {50},
    .statusEffect = Status::CONFUSE, .statusChance = {100}, .statusDegree = {2},
    .MC = "ElectronGun",
};
Spell groundblade{
    .key = "groundblade", .element = Element::ICE, .elementDegree = 50, .damage = {60},
    .statusEffect = Status::CHILL, .statusChance = {25}, .statusDegree = {2},
    .MC = "GroundBlade",
};
// MC is "Blizzard", which does not follow the key. Look records up by key and treat MC as a
// separate name.
Spell deepfreeze{
    .key = "deepfreeze", .type = Stats::MAGIC_ATTACK, .element = Element::ICE, .damage = {60},
    .statusEffect = Status::FREEZE, .statusChance = {50}, .statusDegree = {3},
    .MC = "Blizzard",
};
// Pairs a full damage value of 100 with DEATH at chance 33. Compare death, where the chance is 100
// and the accuracy falls to 25.
Spell iceneedle{
    .key = "iceneedle", .element = Element::ICE, .damage = {100},
    .statusEffect = Status::DEATH, .statusChance = {33}, .statusDegree = {1},
    .MC = "IceNeedle",
};
Spell frost{
    .key = "frost", .type = Stats::MAGIC_ATTACK, .element = Element::ICE, .damage = {25},
    .statusEffect = Status::CHILL, .statusChance = {100}, .statusDegree = {2},
    .MC = "Frost",
};
// Shares damage 60, accuracy 80 and randomness 60 with rockfall. Just element, status, SID and MC
// differ, so the two should be tuned together.
Spell icefall{
    .key = "icefall", .SID = "avalanche", .element = Element::ICE, .damage = {60},
    .statusEffect = Status::WEAKEN, .statusChance = {33}, .statusDegree = {3},
    .accuracy = 80, .randomness = 60, .MC = "IceFall",
};
Spell stalactite{
    .key = "stalactite", .element = Element::EARTH, .elementDegree = 75, .damage = {40},
    .statusEffect = Status::STAGGER, .statusChance = {50}, .statusDegree = {2},
    .MC = "Stalactite",
};
// Doubles the damage of stalactite, 80 against 40, and lifts the STAGGER chance from 50 to 75. The
// degree stays at 2, so the stagger comes more often but is no stronger.
Spell stalactite2{
    .key = "stalactite2", .element = Element::EARTH, .elementDegree = 75, .damage = {80},
    .statusEffect = Status::STAGGER, .statusChance = {75}, .statusDegree = {2},
    .MC = "Stalactite2",
};
// Has a buff but no status. The negative degree makes it a cut in ACCURACY; sanddune doubles both
// chance and degree, from 50 to 100 and from -25 to -50.
Spell sand{
    .key = "sand", .element = Element::EARTH, .damage = {40},
    .buffEffect = Stats::ACCURACY, .buffChance = {50}, .buffDegree = {-25},
    .MC = "Sand",
};
Spell sanddune{
    .key = "sanddune", .element = Element::EARTH, .damage = {100},
    .buffEffect = Stats::ACCURACY, .buffChance = {100}, .buffDegree = {-50},
    .MC = "SandDune",
};
// The base damage of 20 is the smallest part of it: HEAVY and an ACCURACY cut of 10 both come at
// chance 100.
Spell chocolate{
    .key = "chocolate", .type = Stats::MAGIC_ATTACK, .element = Element::EARTH, .damage = {20},
    .statusEffect = Status::HEAVY, .statusChance = {100}, .statusDegree = {2},
    .buffEffect = Stats::ACCURACY, .buffChance = {100}, .buffDegree = {-10},
    .MC = "Chocolate",
};
Spell rockfall{
    .key = "rockfall", .SID = "rockslide", .element = Element::EARTH, .damage = {60},
    .statusEffect = Status::HEAVY, .statusChance = {50}, .statusDegree = {2},
    .accuracy = 80, .randomness = 60, .MC = "RockFall",
};
Spell stonefist{
    .key = "stonefist", .element = Element::EARTH, .elementDegree = 75, .damage = {40},
    .statusEffect = Status::STAGGER, .statusChance = {20}, .statusDegree = {1},
    .MC = "StoneFist",
};
Spell bigroot{
    .key = "bigroot", .element = Element::EARTH, .elementDegree = 50, .damage = {60},
    .statusEffect = Status::POISON, .statusChance = {50}, .statusDegree = {3},
    .MC = "BigRoot",
};
// SID repeats the key of bigroot, while key and MC are its own. If bigroot is renamed, this string
// has to be considered as well. Damage is 80 instead of 60; the poison is unchanged.
Spell bigroot2{
    .key = "bigroot2", .SID = "bigroot", .element = Element::EARTH, .elementDegree = 50, .damage = {80},
    .statusEffect = Status::POISON, .statusChance = {50}, .statusDegree = {3},
    .MC = "BigRoot2",
};
Spell lasercrystals{
    .key = "lasercrystals", .SID = "zephyrcrystals", .element = Element::WIND, .elementDegree = 50, .damage = {70},
    .statusEffect = Status::DISABLE, .statusChance = {90}, .statusDegree = {1},
    .buffEffect = Stats::MAGIC_DEFENCE, .buffChance = {100}, .buffDegree = {-25},
    .MC = "LaserCrystals",
};
Spell scald{
    .key = "scald", .element = Element::WATER, .damage = {40},
    .statusEffect = Status::BURN, .statusChance = {50}, .statusDegree = {2},
    .MC = "Scald",
};
Spell bubblering{
    .key = "bubblering", .type = Stats::NONE, .element = Element::WATER, .damage = {60},
    .statusEffect = Status::SYPHON, .statusChance = {100}, .statusDegree = {1},
    .MC = "BubbleRing",
};
// Water member of the rootspike family, lowest in damage at 75. Its SID, "searoot", is unrelated
// to the key.
Spell rootspike2{
    .key = "rootspike2", .SID = "searoot", .element = Element::WATER, .elementDegree = 50, .damage = {75},
    .statusEffect = Status::WET, .statusChance = {50}, .statusDegree = {2},
    .MC = "RootSpike2",
};

// Foe skills of bio, bomb, holy and dark.

Spell acid{
    .key = "acid", .type = Stats::MAGIC_ATTACK, .element = Element::BIO, .damage = {70},
    .statusEffect = Status::BURN, .statusChance = {100}, .statusDegree = {3},
    .buffEffect = Stats::MAGIC_DEFENCE, .buffChance = {100}, .buffDegree = {-25},
    .MC = "Acid",
};
Spell acid2{
    .key = "acid2", .type = Stats::MAGIC_ATTACK, .target = CENTER_ENEMY, .element = Element::BIO, .damage = {38},
    .statusEffect = Status::BURN, .statusChance = {66}, .statusDegree = {3},
    .MC = "Acid2",
};
Spell bamboo{
    .key = "bamboo", .element = Element::BIO, .elementDegree = 50, .damage = {40},
    .statusEffect = Status::POISON, .statusChance = {20}, .statusDegree = {2},
    .MC = "Bamboo",
};
// Raises bamboo from 40 to 70 damage and the poison chance from 20 to 50; elementDegree 50 and
// poison degree 2 stay as they are.
Spell bamboo2{
    .key = "bamboo2", .element = Element::BIO, .elementDegree = 50, .damage = {70},
    .statusEffect = Status::POISON, .statusChance = {50}, .statusDegree = {2},
    .MC = "Bamboo2",
};
Spell cactus{
    .key = "cactus", .element = Element::BIO, .elementDegree = 75, .damage = {28},
    .statusEffect = Status::STUN, .statusChance = {20}, .statusDegree = {1},
    .accuracy = 90, .MC = "Cactus",
};
// Same step up as bamboo to bamboo2 in status chance, 20 to 50, but the damage climbs more
// steeply, from 28 to 70, which is two and a half times. Accuracy stays at 90 in both.
Spell cacti{
    .key = "cacti", .element = Element::BIO, .elementDegree = 75, .damage = {70},
    .statusEffect = Status::STUN, .statusChance = {50}, .statusDegree = {1},
    .accuracy = 90, .MC = "Cacti",
};
Spell mushroom{
    .key = "mushroom", .element = Element::BIO, .elementDegree = 50, .damage = {25},
    .statusEffect = Status::STUN, .statusChance = {20}, .statusDegree = {1},
    .MC = "Mushroom",
};
Spell rootspike{
    .key = "rootspike", .SID = "poisonroot", .element = Element::BIO, .elementDegree = 50, .damage = {85},
    .statusEffect = Status::POISON, .statusChance = {50}, .statusDegree = {3},
    .MC = "RootSpike",
};
// Shares little with flybomb2 beyond the name: this one is BIO with VIRUS and the default type,
// the other BOMB with POISON and MAGIC_ATTACK.
Spell flybomb{
    .key = "flybomb", .SID = "fly", .element = Element::BIO, .elementDegree = 50, .damage = {35},
    .statusEffect = Status::VIRUS, .statusChance = {10}, .statusDegree = {2},
    .MC = "FlyBomb",
};
Spell present{
    .key = "present", .type = Stats::MAGIC_ATTACK, .element = Element::BOMB, .damage = {60},
    .statusEffect = Status::BAD_LUCK, .statusChance = {100}, .statusDegree = {2},
    .MC = "Present",
};
Spell blast{
    .key = "blast", .SID = "bombblast", .type = Stats::MAGIC_ATTACK, .element = Element::BOMB, .damage = {60},
    .statusEffect = Status::STAGGER, .statusChance = {50}, .statusDegree = {1},
    .MC = "Blast",
};
// Wider form of blast with the same STAGGER, chance 50 and degree 1. The base value drops from 60
// to 50 because it is applied to ALL_ENEMY.
Spell bigblast{
    .key = "bigblast", .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::BOMB, .damage = {50},
    .statusEffect = Status::STAGGER, .statusChance = {50}, .statusDegree = {1},
    .MC = "BigBlast",
};
Spell seabomb{
    .key = "seabomb", .type = Stats::MAGIC_ATTACK, .element = Element::BOMB, .damage = {130},
    .statusEffect = Status::DISPEL, .statusChance = {50}, .statusDegree = {1},
    .MC = "BoulderBomb2",
};
// Stats values serve two roles: in other records MAGIC_ATTACK is the type of the hit, here it is
// the stat that the buff lowers, by 50. The type itself is left at its default.
Spell talisman{
    .key = "talisman", .element = Element::HOLY, .elementDegree = 50, .damage = {20},
    .statusEffect = Status::CURSE, .statusChance = {100}, .statusDegree = {3},
    .buffEffect = Stats::MAGIC_ATTACK, .buffChance = {100}, .buffDegree = {-50},
    .accuracy = 80, .MC = "Talisman",
};
Spell fairybomb{
    .key = "fairybomb", .SID = "fairy", .type = Stats::MAGIC_ATTACK, .element = Element::HOLY, .damage = {40},
    .statusEffect = Status::SYPHON, .statusChance = {33}, .statusDegree = {1},
    .MC = "FairyBomb",
};
Spell bones{
    .key = "bones", .element = Element::DARK, .elementDegree = 50, .damage = {50},
    .statusEffect = Status::DOOM, .statusChance = {20}, .statusDegree = {5},
    .MC = "Bones",
};
// SYPHON appears with a degree of 2 here against 1 in fairybomb and bubblering.
Spell bonestar{
    .key = "bonestar", .type = Stats::MAGIC_ATTACK, .element = Element::DARK, .damage = {70},
    .statusEffect = Status::SYPHON, .statusChance = {50}, .statusDegree = {2},
    .MC = "BoneStar",
};
// Joins two effects at chance 100, INVISIBLE for degree 3 and an ACCURACY cut of 50, twice the cut
// that sand makes.
Spell ink{
    .key = "ink", .type = Stats::MAGIC_ATTACK, .element = Element::DARK, .damage = {65},
    .statusEffect = Status::INVISIBLE, .statusChance = {100}, .statusDegree = {3},
    .buffEffect = Stats::ACCURACY, .buffChance = {100}, .buffDegree = {-50},
    .MC = "Ink",
};
Spell blackspikes{
    .key = "blackspikes", .element = Element::DARK, .elementDegree = 50, .damage = {80},
    .MC = "BlackSpikes",
};
Spell ritual{
    .key = "ritual", .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::DARK, .damage = {95},
    .statusEffect = Status::CURSE, .statusChance = {100}, .statusDegree = {6},
    .buffEffect = Stats::HP, .buffChance = {100}, .buffDegree = {-25},
    .MC = "Ritual",
};
// The DARK forms of geometry add INVISIBLE and a MAGIC_DEFENCE cut that the plain one does not
// have. This form is the stronger per target: 80 damage, chance 50 and a cut of 30.
Spell geometry2{
    .key = "geometry2", .type = Stats::MAGIC_ATTACK, .element = Element::DARK, .elementDegree = 40, .damage = {80},
    .statusEffect = Status::INVISIBLE, .statusChance = {50}, .statusDegree = {5},
    .buffEffect = Stats::MAGIC_DEFENCE, .buffChance = {100}, .buffDegree = {-30},
    .MC = "Geometry2",
};
// Spreads geometry2 over ALL_ENEMY and halves it where it counts, damage 80 to 40 and status
// chance 50 to 25, while the cut eases from 30 to 20.
Spell geometry3{
    .key = "geometry3", .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::DARK,
    .elementDegree = 50, .damage = {40},
    .statusEffect = Status::INVISIBLE, .statusChance = {25}, .statusDegree = {5},
    .buffEffect = Stats::MAGIC_DEFENCE, .buffChance = {100}, .buffDegree = {-20},
    .MC = "Geometry3",
};
Spell sacrifice{
    .key = "sacrifice", .type = Stats::MAGIC_ATTACK, .element = Element::DARK, .damage = {30},
    .statusEffect = Status::DOOM, .statusChance = {50}, .statusDegree = {3},
    .buffEffect = Stats::HP, .buffChance = {100}, .buffDegree = {-20},
    .accuracy = 150, .MC = "Sacrifice",
};
// Accuracy of 25 is the counterweight to a DEATH chance of 100. Raising the accuracy alone would
// upset that balance.
Spell death{
    .key = "death", .element = Element::DARK, .damage = {120},
    .statusEffect = Status::DEATH, .statusChance = {100}, .statusDegree = {1},
    .accuracy = 25, .MC = "Death",
};

// Foe skills without an element.

Spell luckystar2{
    .key = "luckystar2", .SID = "fallingstar", .type = Stats::MAGIC_ATTACK, .damage = {60},
    .critical = 25, .randomness = 150, .MC = "LuckyStar2",
};
Spell wafer{.key = "wafer", .damage = {30}, .MC = "Wafer"};
// States a target but no damage, so the strength of the shot is whatever Spell sets by default.
Spell tankcannon{.key = "tankcannon", .target = ALL_ENEMY, .MC = "TankCannon"};
Spell candycane{.key = "candycane", .SID = "candycanes", .damage = {50}, .MC = "CandyCane"};
// Shares SID "candycanes" with candycane, while key and MC stay distinct. SID therefore cannot
// serve as a unique identifier of a record.
Spell candycane2{.key = "candycane2", .SID = "candycanes", .damage = {100}, .MC = "CandyCane2"};
Spell pixelfish{
    .key = "pixelfish", .SID = "bonefish", .type = Stats::MAGIC_ATTACK, .damage = {180},
    .statusEffect = Status::DISABLE, .statusChance = {100}, .statusDegree = {1},
    .MC = "PixelFish",
};
Spell pixelriceball{
    .key = "pixelriceball", .SID = "riceball", .type = Stats::MAGIC_ATTACK, .damage = {250},
    .statusEffect = Status::STUFFED, .statusChance = {100}, .statusDegree = {5},
    .MC = "PixelRiceball",
};
// Highest damage of the four pixel skills, 300, and like pixelswords it leaves type to the
// default, whereas pixelfish and pixelriceball name MAGIC_ATTACK.
Spell pixelfork{
    .key = "pixelfork", .damage = {300},
    .statusEffect = Status::HUNGRY, .statusChance = {100}, .statusDegree = {2},
    .MC = "PixelFork",
};
Spell pixelswords{
    .key = "pixelswords", .target = ALL_ENEMY, .damage = {210},
    .statusEffect = Status::DISPEL, .statusChance = {33}, .statusDegree = {1},
    .MC = "PixelSwords",
};
// The record holds nothing but a hit of 60; no field here describes a drain, so any such effect
// has to come from elsewhere.
Spell lifedrain{.key = "lifedrain", .type = Stats::MAGIC_ATTACK, .damage = {60}, .MC = "LifeDrain"};
// Counterpart of darken with the same chance, degree and flags, differing in the status alone.
// ONE_ANY leaves the target's side open, which matters for an effect that may suit friend or foe.
Spell lighten{
    .key = "lighten", .type = Stats::NONE, .target = ONE_ANY,
    .statusEffect = Status::ENCHANTED, .statusChance = {100}, .statusDegree = {3},
    .statusOnly = true, .MC = "Lighten",
};
Spell darken{
    .key = "darken", .type = Stats::NONE, .target = ONE_ANY,
    .statusEffect = Status::INVISIBLE, .statusChance = {100}, .statusDegree = {3},
    .statusOnly = true, .MC = "Darken",
};
Spell puff{
    .key = "puff", .SID = "smokepuff", .type = Stats::NONE, .target = ONE_ANY,
    .statusEffect = Status::SHROUD, .statusChance = {100}, .statusDegree = {3},
    .MC = "Puff",
};
// Same SID as puff but another kind of skill: it deals 20 as a MAGIC_ATTACK with accuracy 300 and
// applies no status, where puff has type NONE and gives SHROUD.
Spell puff2{
    .key = "puff2", .SID = "smokepuff", .type = Stats::MAGIC_ATTACK, .damage = {20},
    .accuracy = 300, .MC = "Puff2",
};
Spell slimify{
    .key = "slimify", .SID = "confusion", .type = Stats::NONE,
    .statusEffect = Status::CONFUSE, .statusChance = {100}, .statusDegree = {3},
    .statusOnly = true, .MC = "Slimify",
};
Spell tentacles{
    .key = "tentacles", .damage = {70},
    .statusEffect = Status::POISON, .statusChance = {100}, .statusDegree = {3},
    .buffEffect = Stats::EVADE, .buffChance = {100}, .buffDegree = {-50},
    .MC = "Tentacles",
};
Spell slowdown{
    .key = "slowdown", .type = Stats::NONE,
    .statusEffect = Status::STUN, .statusChance = {100}, .statusDegree = {1},
    .statusOnly = true, .MC = "SlowDown",
};
// Names HASTE without a chance or degree, so both come from the defaults in Spell, unlike
// slowdown, which spells out 100 and 1.
Spell speedup{
    .key = "speedup", .type = Stats::NONE, .target = ONE_ALLY,
    .statusEffect = Status::HASTE,
    .statusOnly = true, .MC = "SpeedUp",
};
// Damage of 10 is a token next to BAD_LUCK and an EVADE cut of 50, both at chance 100. spiderweb2
// does away with the damage, covers ALL_ENEMY and eases the cut to 30.
Spell spiderweb{
    .key = "spiderweb", .damage = {10},
    .statusEffect = Status::BAD_LUCK, .statusChance = {100}, .statusDegree = {3},
    .buffEffect = Stats::EVADE, .buffChance = {100}, .buffDegree = {-50},
    .accuracy = 150, .MC = "SpiderWeb",
};
Spell spiders{
    .key = "spiders", .type = Stats::NONE, .target = ALL_ENEMY,
    .statusEffect = Status::VIRUS, .statusChance = {50}, .statusDegree = {2},
    .statusOnly = true, .MC = "Spiders",
};
Spell geometry{.key = "geometry", .type = Stats::MAGIC_ATTACK, .damage = {70}, .randomness = 80, .MC = "Geometry"};
Spell starpow{
    .key = "starpow", .SID = "starpunch", .damage = {75},
    .statusEffect = Status::STUN, .statusChance = {33}, .statusDegree = {1},
    .MC = "EffectStar",
};

// Weathers and effects as equipment casts them.

Spell rain{.key = "rain", .target = ALL, .MC = "Rain"};
Spell weatherPlaceholder{.key = "weatherPlaceholder", .target = ALL};
Spell highgravity{.key = "highgravity", .target = ALL, .MC = "HighGravity"};
Spell lowgravity{.key = "lowgravity", .target = ALL, .MC = "LowGravity"};
Spell sandstorm{.key = "sandstorm", .target = ALL, .MC = "Sandstorm"};
Spell snow{.key = "snow", .target = ALL, .MC = "Snow"};
Spell earthquake{.key = "earthquake", .target = ALL, .MC = "Earthquake"};
// MC is "Petals", the one weather here whose MC does not echo its key.
Spell blossom{.key = "blossom", .target = ALL, .MC = "Petals"};
Spell hail{.key = "hail", .target = ALL, .MC = "Hail"};
// Unlike the weathers above it gives no target, so it takes the default one and not ALL.
Spell nitro{.key = "nitro", .MC = "Nitro"};

// Foe skills that no equipment casts, and so need no name.

Spell swordswirl{
    .key = "swordswirl", .element = Element::HOLY, .elementDegree = 25, .damage = {110},
    .statusEffect = Status::DEATH, .statusChance = {10}, .statusDegree = {1},
    .accuracy = 50, .MC = "SwordDance",
};
Spell thunderblast{
    .key = "thunderblast", .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::THUNDER,
    .damage = {24},
    .statusEffect = Status::STAGGER, .statusChance = {40}, .statusDegree = {1},
    .MC = "ThunderBlast",
};
// The one statusOnly record here whose type is MAGIC_ATTACK; the others use NONE. It sets no
// damage, and its DISPEL chance of 200 is twice the usual full value.
Spell recycleNerf{
    .key = "recycleNerf", .type = Stats::MAGIC_ATTACK,
    .statusEffect = Status::DISPEL, .statusChance = {200}, .statusDegree = {1},
    .statusOnly = true,
};
Spell snowblast{
    .key = "snowblast", .type = Stats::MAGIC_ATTACK, .target = CENTER_ENEMY, .element = Element::ICE, .damage = {80},
    .statusEffect = Status::FREEZE, .statusChance = {100}, .statusDegree = {5},
    .MC = "SnowBlast",
};
// Same element as rootspike, BIO, but with VIRUS in place of POISON and 80 damage instead of 85.
// It is also the family member without a SID.
Spell rootspike4{
    .key = "rootspike4", .element = Element::BIO, .elementDegree = 50, .damage = {80},
    .statusEffect = Status::VIRUS, .statusChance = {50}, .statusDegree = {3},
    .MC = "RootSpike4",
};
Spell smallfireball{
    .key = "smallfireball", .type = Stats::MAGIC_ATTACK, .element = Element::FIRE, .elementDegree = 50, .damage = {80},
    .statusEffect = Status::SCORCHED, .statusChance = {100}, .statusDegree = {2},
    .MC = "SmallFireball",
};
Spell smallholyball{
    .key = "smallholyball", .type = Stats::MAGIC_ATTACK, .element = Element::HOLY, .elementDegree = 50,
    .damage = {120},
    .statusEffect = Status::WEAKEN, .statusChance = {100}, .statusDegree = {3},
    .MC = "SmallHolyball",
};
// Strong hit on ALL_ENEMY whose accuracy of 300 equals that of gigadoomsday. It is a separate
// skill all the same: DARK instead of BOMB, 150 damage instead of 1600, and with a SCORCHED
// status.
Spell doomsday{
    .key = "doomsday", .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::DARK, .elementDegree = 75,
    .damage = {150},
    .statusEffect = Status::SCORCHED, .statusChance = {100}, .statusDegree = {5},
    .accuracy = 300, .MC = "Doomsday",
};
// Gives the TEMPER buff that Dravik's temper gives, at 50, between that skill's first two ranks of
// 40 and 55. No status comes with it, and the chance is left to the default.
Spell attackup{
    .key = "attackup", .type = Stats::NONE, .target = ONE_ALLY,
    .buffEffect = Stats::TEMPER, .buffDegree = {50},
    .statusOnly = true, .MC = "Temper",
};
Spell bubbleblast{
    .key = "bubbleblast", .type = Stats::MAGIC_ATTACK, .target = ALL_ENEMY, .element = Element::WATER, .damage = {30},
    .statusEffect = Status::WET, .statusChance = {100}, .statusDegree = {2},
    .buffEffect = Stats::EVADE, .buffChance = {100}, .buffDegree = {-15},
    .MC = "BubbleBlast",
};
// DOOM has a degree of 6 here, against 5 in bones and 3 in sacrifice, at the same chance of 50 as
// sacrifice.
Spell darkswoop{
    .key = "darkswoop", .type = Stats::MAGIC_ATTACK, .element = Element::DARK, .damage = {40},
    .statusEffect = Status::DOOM, .statusChance = {50}, .statusDegree = {6},
    .MC = "DarkSwoop",
};
Spell sharpen{
    .key = "sharpen", .type = Stats::NONE, .target = ALL_ALLY,
    .buffDegree = {30},
    .statusOnly = true, .MC = "Sharpen",
};
Spell spiderweb2{
    .key = "spiderweb2", .type = Stats::NONE, .target = ALL_ENEMY,
    .statusEffect = Status::BAD_LUCK, .statusChance = {100}, .statusDegree = {3},
    .buffEffect = Stats::EVADE, .buffChance = {100}, .buffDegree = {-30},
    .accuracy = 200, .statusOnly = true,
};
// RANDOM_ENEMY goes with a high base value, 260 here and 220 in razorfeathers, against 75 for
// razorleaf3, which strikes ALL_ENEMY.
Spell seeds{
    .key = "seeds", .type = Stats::MAGIC_ATTACK, .target = RANDOM_ENEMY, .element = Element::HOLY, .damage = {260},
    .buffEffect = Stats::MAGIC_DEFENCE, .buffChance = {100}, .buffDegree = {-50},
    .MC = "Seeds",
};
Spell razorleaf3{.key = "razorleaf3", .target = ALL_ENEMY, .element = Element::BIO, .damage = {75}, .MC = "RazorLeaf3"};
Spell razorfeathers{
    .key = "razorfeathers", .target = RANDOM_ENEMY, .element = Element::WIND, .elementDegree = 50, .damage = {220},
    .MC = "RazorFeathers",
};
Spell lasershot{
    .key = "lasershot", .type = Stats::MAGIC_ATTACK, .element = Element::THUNDER, .elementDegree = 50, .damage = {36},
    .statusEffect = Status::DISABLE, .statusChance = {50}, .statusDegree = {1},
    .MC = "LaserShot",
};
// Light, single-target relative of bubbleblast: 10 damage against 30, a WET chance of 50 against
// 100, and no EVADE cut.
Spell bubbleball{
    .key = "bubbleball", .type = Stats::MAGIC_ATTACK, .element = Element::WATER, .damage = {10},
    .statusEffect = Status::WET, .statusChance = {50}, .statusDegree = {1},
    .MC = "BubbleBall",
};
Spell flybomb2{
    .key = "flybomb2", .type = Stats::MAGIC_ATTACK, .element = Element::BOMB, .damage = {45},
    .statusEffect = Status::POISON, .statusChance = {33}, .statusDegree = {2},
    .MC = "FlyBomb2",
};
Spell plasmaball{
    .key = "plasmaball", .type = Stats::MAGIC_ATTACK, .element = Element::THUNDER, .damage = {30},
    .statusEffect = Status::CONFUSE, .statusChance = {10}, .statusDegree = {1},
    .MC = "PlasmaBall",
};
// Gives DEATH a degree but no chance, so the odds follow the default in Spell. evilsnipe sets the
// chance to 100, lifts accuracy from 66 to 150 and damage from 30 to 180. Both share the MC
// "Snipe", so a change to that affects the two alike.
Spell foesnipe{
    .key = "foesnipe", .element = Element::BOMB, .damage = {30},
    .statusEffect = Status::DEATH, .statusDegree = {1},
    .accuracy = 66, .MC = "Snipe",
};
Spell evilsnipe{
    .key = "evilsnipe", .element = Element::BOMB, .elementDegree = 30, .damage = {180},
    .statusEffect = Status::DEATH, .statusChance = {100}, .statusDegree = {1},
    .accuracy = 150, .MC = "Snipe",
};
Spell foespectrum{.key = "foespectrum", .type = Stats::MAGIC_ATTACK, .damage = {60}, .MC = "Spectrum"};
// States no more than key, target and MC; what the skill does beyond the defaults is not described
// by its data. settarget gives even less, leaving out the target too.
Spell recycle{.key = "recycle", .target = ONE_ANY, .MC = "Recycle"};
Spell settarget{.key = "settarget", .MC = "SetTarget"};

}  // namespace vm::Spells
