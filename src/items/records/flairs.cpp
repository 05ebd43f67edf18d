/*
 * Defines one global Equip object per flair, as pure data with no logic. An initializer passes the
 * FLAIR type, then an identity block (key, optional SID, icon, skin), then one or two stat blocks.
 * A stat block can hold base stats, resistances, a status effect with its chance and degree,
 * specials and materials; a field left out keeps its default. Specials are built by helpers such
 * as perk, gives, onDefend and casts, while items and spells are referred to by name. No flair
 * refers to another, so one entry's numbers can change without altering its neighbours.
 */
#include "items/records/equip_table.h"

// The flairs. Each has its normal stats first and its alternative stats second.
namespace vm::Equips {

// The key repeats the variable's name, as in the other entries, so a rename must touch both to
// keep that match. SID appears just where it differs from the key. Materials nest three deep: an
// outer list of steps, a list of items per step, then an item and its count. Here the first step
// is 2 magma and the second is 4 ruby.
Equip firebadge{
    Equip::FLAIR, {.key = "firebadge", .SID = "flamebadge", .icon = 445, .skin = 1},
    {.resistance = {{Element::FIRE, short50}, {Status::BURN_SCORCH, short100}},
     .materials = {{{magma, 2}}, {{ruby, 4}}}},
};
// One element at short50 plus one status at short100, with no base stats and no second block, is
// the shape shared from firebadge to pentagram. Elements and statuses sit side by side in the same
// resistance list, so neither needs a field of its own.
Equip thunderbadge{
    Equip::FLAIR, {.key = "thunderbadge", .SID = "lightningbadge", .icon = 446, .skin = 3},
    {.resistance = {{Element::THUNDER, short50}, {Status::STUN, short100}},
     .materials = {{{amber, 2}}, {{topaz, 3}}}},
};
Equip icebadge{
    Equip::FLAIR, {.key = "icebadge", .SID = "frostbadge", .icon = 447, .skin = 4},
    {.resistance = {{Element::ICE, short50}, {Status::FREEZE_CHILL, short100}},
     .materials = {{{ice, 4}}, {{sapphire, 3}}}},
};
// The seashells and the water belong to the same first step because they share one inner list.
// Giving the water its own pair of outer braces would turn two steps into three.
Equip pearlnecklace{
    Equip::FLAIR, {.key = "pearlnecklace", .icon = 448, .skin = 37},
    {.resistance = {{Element::WATER, short50}, {Status::DRY_WET, short100}},
     .materials = {{{seashell, 10}, {water, 1}}, {{moonpearl, 1}}}},
};
Equip surgicalmask{
    Equip::FLAIR, {.key = "surgicalmask", .icon = 449, .skin = 19},
    {.resistance = {{Element::BIO, short50}, {Status::POISON_VIRUS, short100}},
     .materials = {{{herb, 8}, {wool, 10}}, {{virus, 6}, {silk, 4}}}},
};
Equip angelpin{
    Equip::FLAIR, {.key = "angelpin", .icon = 450, .skin = 5},
    {.resistance = {{Element::WIND, short50}, {Status::LIGHT_HEAVY, short100}},
     .materials = {{{feather, 10}}, {{satin, 3}, {feather, 15}}}},
};
Equip bandage{
    Equip::FLAIR, {.key = "bandage", .icon = 451, .skin = 18},
    {.resistance = {{Element::EARTH, short50}, {Status::WEAKENED_TIRED, short100}},
     .materials = {{{tape, 9}}, {{silk, 9}, {herb, 15}}}},
};
Equip ironcross{
    Equip::FLAIR, {.key = "ironcross", .icon = 452, .skin = 6},
    {.resistance = {{Element::BOMB, short50}, {Status::STAGGER_CONFUSE, short100}},
     .materials = {{{steel, 3}}, {{kevlar, 1}}}},
};
Equip silvercross{
    Equip::FLAIR, {.key = "silvercross", .icon = 453, .skin = 31},
    {.resistance = {{Element::DARK, short50}, {Status::DOOM_DEATH, short100}},
     .materials = {{{silver, 1}}, {{silver, 4}, {rune, 1}}}},
};
// Resistances may name a paired status such as CURSE_BAD_LUCK, while the fields and helpers that
// inflict or grant a status name a single one, such as CURSE or BAD_LUCK. Keep the two kinds of
// name apart when copying between them.
Equip pentagram{
    Equip::FLAIR, {.key = "pentagram", .SID = "goldenpentagram", .icon = 454, .skin = 28},
    {.resistance = {{Element::HOLY, short50}, {Status::CURSE_BAD_LUCK, short100}},
     .materials = {{{rune2, 1}}, {{gold, 2}}}},
};
// The two blocks trade stats: attack drops from 5, 5, 10 to 0, 5, 5, and accuracy comes in at 5,
// 5, 10. BRAVE stays the theme but moves from gives, which takes a third argument, to onDefend,
// which takes just the status and a number.
Equip battlepaint{
    Equip::FLAIR, {.key = "battlepaint", .icon = 455, .skin = 32},
    {.attack = {5, 5, 10},
     .resistance = {{Element::EARTH, short30}},
     .specials = {gives(Status::BRAVE, 2, 0.3)},
     .materials = {{{flower, 10}, {turd, 10}}, {{ruby, 3}, {sapphire, 1}}}},
    {.attack = {0, 5, 5}, .accuracy = {5, 5, 10},
     .resistance = {{Element::FIRE, short30}},
     .specials = {onDefend(Status::BRAVE, 3)}},
};
Equip luckyclover{
    Equip::FLAIR, {.key = "luckyclover", .icon = 456, .skin = 7},
    {.evade = {0, 5, 5},
     .resistance = {{Status::CURSE_BAD_LUCK, short100}},
     .specials = {gives(Status::GOOD_LUCK, 2, 0.35)},
     .materials = {{{herb, 10}}, {{emerald, 3}}}},
    {.accuracy = {0, 5, 5}, .evade = {0, 5, 5},
     .resistance = {{Element::BIO, short30}},
     .specials = {onDefend(Status::GOOD_LUCK, 4)}},
};
// onDefend accepts a stat as well as a status, on different scales: stats in this table use 20 to
// 40, statuses use 2 to 4. Swapping the first argument without rescaling the second would give a
// value far outside the range used here.
Equip hoopearings{
    Equip::FLAIR, {.key = "hoopearings", .icon = 457, .skin = 24},
    {.magicAttack = {0, 5, 5},
     .resistance = {{Element::THUNDER, short30}},
     .specials = {perk(BOOST_BUFFS)},
     .materials = {{{buckle, 3}}, {{gold, 2}}}},
    {.magicDefence = {5, 5, 10},
     .resistance = {{Element::HOLY, short30}},
     .specials = {onDefend(Stats::MAGIC_DEFENCE, 40)},
     .materials = {{{silver, 1}}, {{gold, 2}, {topaz, 1}}}},
};
// The none in the middle is a placeholder that keeps the onDefend entry in third place. Removing
// it would move that entry up to second. Wherever a flair here lists a third special, the second
// is none. The icon, 475, also falls outside the run of its neighbours, so icon numbers can't be
// worked out from position in the list.
Equip triforce{
    Equip::FLAIR, {.key = "triforce", .SID = "thetriforce", .icon = 475, .skin = 30},
    {.resistance = {{Status::DISPEL, short50}, {Status::SYPHON_DISABLE, short50}},
     .specials = {gives(Status::MORALE, 2, 0.25), none, onDefend(Status::MORALE, 2)},
     .materials = {{{gold, 1}}, {{gold, 3}}}},
    {.HP = {0, 5, 5}, .attack = {0, 5, 5}, .magicAttack = {0, 5, 5},
     .resistance = {{Status::DISPEL, short50}},
     .specials = {gives(Status::MORALE, 1, 0.2)}},
};
// REGEN appears in both blocks by different routes: as a third special through gives in the first,
// and as the sole special through onDefend in the second. A change to how REGEN is balanced here
// needs both looked at.
Equip greencross{
    Equip::FLAIR, {.key = "greencross", .icon = 458, .skin = 8},
    {.HP = {0, 5, 5},
     .resistance = {{Element::BIO, short30}},
     .specials = {perk(BOOST_HEALING), none, gives(Status::REGEN, 1, 0.15)},
     .materials = {{{herb, 10}}, {{emerald, 2}, {herb, 15}}}},
    {.magicDefence = {0, 5, 5},
     .resistance = {{Element::BIO, short30}},
     .specials = {onDefend(Status::REGEN, 3)}},
};
Equip fairy{
    Equip::FLAIR, {.key = "fairy", .icon = 459, .skin = 20},
    {.magicDefence = {0, 5, 5},
     .resistance = {{Element::HOLY, short30}},
     .specials = {gives(Status::AUTOLIFE, 1, 0.12), none, casts(Spells::renew, 0.5)},
     .materials = {{{butterflywing, 5}}, {{opal, 1}}}},
    {.magicAttack = {0, 5, 5},
     .resistance = {{Element::WIND, short30}},
     .specials = {casts(Spells::fairybomb, 0.6)},
     .materials = {{{flower, 10}, {glass, 2}}, {{opal, 1}, {butterflywing, 8}}}},
};
// Icons are unique in this table but skins are not: skin 2 is also used by nanomachines, tooth and
// empty. A skin number therefore can't be used to find which flair it came from.
Equip pocketwatch{
    Equip::FLAIR, {.key = "pocketwatch", .icon = 460, .skin = 2},
    {.resistance = {{Status::STUN, short50}, {Element::WIND, short30}},
     .specials = {gives(Status::HASTE, 1, 0.12)},
     .materials = {{{gear, 2}}, {{gold, 2}, {gear, 3}}}},
    {.evade = {0, 5, 5},
     .resistance = {{Status::STUN, short100}, {Status::LIGHT_HEAVY, short50}},
     .specials = {casts(Spells::slowdown, 0.5)}},
};
// Negative values are valid stats and act as the price of the bonus: 5 defence for up to 15
// attack, or 10 magicAttack for up to 20 attack. The alternative passes 1 as the last argument of
// gives, where most flairs stay at 0.35 or below.
Equip angryfaic{
    Equip::FLAIR, {.key = "angryfaic", .icon = 461, .skin = 9},
    {.attack = {5, 10, 15}, .defence = {-5},
     .resistance = {{Element::FIRE, short30}},
     .specials = {gives(Status::BERSERK, 1, 0.2)},
     .materials = {{{powder, 6}}, {{ruby, 4}}}},
    {.attack = {5, 15, 20}, .magicAttack = {-10},
     .resistance = {{Status::STAGGER_CONFUSE, short100}},
     .specials = {gives(Status::BERSERK, 2, 1)}},
};
Equip targetbadge{
    Equip::FLAIR, {.key = "targetbadge", .icon = 462, .skin = 10},
    {.defence = {5, 5, 10},
     .resistance = {{Element::BOMB, short30}},
     .specials = {onDefend(Status::TARGET, 3)},
     .materials = {{{tape, 9}}, {{kevlar, 1}}}},
    {.accuracy = {5, 10, 15},
     .resistance = {{Element::BOMB, short30}},
     .specials = {onDefend(Status::TARGET, 2), none, onDefend(Stats::DEFENCE, 40)}},
};
// The stats are named in the order the struct declares them, which C++ requires of designated
// initializers, so a new stat must be slotted in and not just appended. In the alternative's
// materials the empty first list holds the first step's place; without it the moonpearl would
// become step one instead of step two.
Equip balancebadge{
    Equip::FLAIR, {.key = "balancebadge", .icon = 463, .skin = 11},
    {.HP = {0, 5, 5}, .attack = {0, 5, 5}, .defence = {0, 5, 5}, .magicAttack = {0, 5, 5}, .magicDefence = {0, 5, 5},
     .accuracy = {0, 5, 5}, .evade = {0, 5, 5},
     .materials = {{{silver, 1}}, {{opal, 1}}}},
    {.HP = {5, 5, 10}, .attack = {-5}, .defence = {5, 5, 10}, .magicAttack = {-5}, .magicDefence = {5, 5, 10},
     .accuracy = {0, 5, 5}, .evade = {0, 5, 5},
     .materials = {{}, {{moonpearl, 1}}}},
};
// statusEffect, statusChance and statusDegree are set together, and each block in this table that
// sets them also has perk(NO_STACK) as its first special. Keep that pairing when adding a status
// to a flair. The alternative still has room for a spell in third place, after none.
Equip tentacle{
    Equip::FLAIR, {.key = "tentacle", .icon = 464, .skin = 36},
    {.resistance = {{Element::WATER, short30}},
     .statusEffect = Status::VIRUS, .statusChance = {100}, .statusDegree = {1, 1, 2},
     .specials = {perk(NO_STACK)},
     .materials = {{{virus, 1}}, {{virus, 6}, {moonpearl, 1}}}},
    {.HP = {0, 5, 5},
     .resistance = {{Element::WATER, short30}},
     .statusEffect = Status::POISON, .statusChance = {100}, .statusDegree = {3, 4, 5},
     .specials = {perk(NO_STACK), none, casts(Spells::tentacles, 0.4)}},
};
Equip peacebadge{
    Equip::FLAIR, {.key = "peacebadge", .icon = 465, .skin = 12},
    {.resistance = {{Element::HOLY, short30}},
     .statusEffect = Status::WEAKEN, .statusChance = {100}, .statusDegree = {2, 3, 4},
     .specials = {perk(NO_STACK), none, onDefend(Status::LOVED, 2)},
     .materials = {{{flower, 10}}, {{satin, 3}, {flower, 15}}}},
};
// A status grows in one of two ways, not both. CURSE has a chance of 100 and a degree rising 2, 3,
// 4, while DOOM has a degree of 3 and a chance rising 30, 40, 50. The other status flairs follow
// the same split.
Equip crossbonepin{
    Equip::FLAIR, {.key = "crossbonepin", .icon = 466, .skin = 13},
    {.resistance = {{Element::DARK, short30}, {Status::DOOM_DEATH, short50}},
     .statusEffect = Status::CURSE, .statusChance = {100}, .statusDegree = {2, 3, 4},
     .specials = {perk(NO_STACK)},
     .materials = {{{claw, 1}}, {{rune, 1}}}},
    {.attack = {0, 5, 5},
     .resistance = {{Element::DARK, short30}},
     .statusEffect = Status::DOOM, .statusChance = {30, 40, 50}, .statusDegree = {3},
     .specials = {perk(NO_STACK)}},
};
Equip chromeearings{
    Equip::FLAIR, {.key = "chromeearings", .icon = 467, .skin = 26},
    {.defence = {0, 5, 5},
     .resistance = {{Element::THUNDER, short30}},
     .specials = {perk(BOOST_DEBUFFS)},
     .materials = {{{steel, 3}}, {{silver, 4}, {steel, 6}}}},
    {.accuracy = {5, 5, 10},
     .resistance = {{Element::BOMB, short30}},
     .specials = {perk(BOOST_STATUS)}},
};
// SYPHON raises its chance, 30 to 60, at degree 2, whereas BAD_LUCK raises its degree at chance
// 100. The dark resistance goes from short30 to short50 in the alternative, which gives up the
// SYPHON_DISABLE resistance.
Equip amethystearings{
    Equip::FLAIR, {.key = "amethystearings", .icon = 468, .skin = 27},
    {.magicAttack = {0, 5, 5},
     .resistance = {{Element::DARK, short30}, {Status::SYPHON_DISABLE, short100}},
     .statusEffect = Status::SYPHON, .statusChance = {30, 45, 60}, .statusDegree = {2},
     .specials = {perk(NO_STACK)},
     .materials = {{{gems, 4}}, {{rune, 1}, {gems, 8}}}},
    {.magicDefence = {0, 5, 5},
     .resistance = {{Element::DARK, short50}},
     .statusEffect = Status::BAD_LUCK, .statusChance = {100}, .statusDegree = {2, 3, 4},
     .specials = {perk(NO_STACK)}},
};
// The empty first list in the alternative's materials keeps the emerald and opal in second place,
// as in balancebadge. Deleting the empty braces would still compile but would shift them to the
// first step.
Equip emeraldearings{
    Equip::FLAIR, {.key = "emeraldearings", .icon = 469, .skin = 25},
    {.resistance = {{Element::BIO, short30}, {Element::WIND, short30}},
     .statusEffect = Status::POISON, .statusChance = {100}, .statusDegree = {2, 3, 4},
     .specials = {perk(NO_STACK)},
     .materials = {{{geode, 8}}, {{emerald, 3}}}},
    {.magicAttack = {0, 5, 5},
     .resistance = {{Element::EARTH, short50}},
     .statusEffect = Status::TIRED, .statusChance = {100}, .statusDegree = {2, 3, 4},
     .specials = {perk(NO_STACK)},
     .materials = {{}, {{emerald, 2}, {opal, 1}}}},
};
// VIRUS uses the rising chance form here, 60, 80, 100 at degree 1, while tentacle inflicts it at
// chance 100 with degrees 1, 1, 2. The same status can thus be tuned either way on different
// flairs.
Equip fatfly{
    Equip::FLAIR, {.key = "fatfly", .icon = 470, .skin = 22},
    {.resistance = {{Element::BIO, short30}, {Status::POISON_VIRUS, short50}},
     .statusEffect = Status::BAD_LUCK, .statusChance = {100}, .statusDegree = {2, 3, 4},
     .specials = {perk(NO_STACK), none, casts(Spells::flybomb, 0.6)},
     .materials = {{{turd, 10}}, {{virus, 6}, {turd, 15}}}},
    {.evade = {0, 5, 5},
     .resistance = {{Element::WIND, short30}},
     .statusEffect = Status::VIRUS, .statusChance = {60, 80, 100}, .statusDegree = {1},
     .specials = {perk(NO_STACK)}},
};
// The perk differs between the blocks, BOOST_CATCH in one and STEAL in the other, so a perk
// belongs to a stat block and not to the flair as a whole.
Equip fakemustache{
    Equip::FLAIR, {.key = "fakemustache", .icon = 471, .skin = 33},
    {.accuracy = {0, 5, 5},
     .resistance = {{Status::STAGGER_CONFUSE, short50}},
     .specials = {perk(BOOST_CATCH)},
     .materials = {{{wool, 10}}, {{fur, 15}, {satin, 1}}}},
    {.magicAttack = {0, 5, 5},
     .resistance = {{Status::DISPEL, short50}},
     .specials = {perk(STEAL)},
     .materials = {{{fur, 5}}, {{satin, 3}, {leather, 3}}}},
};
// scares takes its target as text, unlike the helpers that take named statuses, stats or spells. A
// misspelt word would still compile, so check the spelling by hand.
Equip eyebrows{
    Equip::FLAIR, {.key = "eyebrows", .SID = "bigeyebrows", .icon = 472, .skin = 34},
    {.attack = {0, 5, 5},
     .resistance = {{Status::WEAKENED_TIRED, short50}},
     .specials = {perk(INTIMIDATE)},
     .materials = {{{fur, 5}}, {{fur, 15}, {spike, 2}}}},
    {.defence = {0, 5, 5},
     .resistance = {{Element::EARTH, short30}},
     .specials = {scares("beasts")}},
};
Equip chillcloud{
    Equip::FLAIR, {.key = "chillcloud", .SID = "smallcloud", .icon = 473, .skin = 21},
    {.resistance = {{Element::ICE, short30}, {Element::WATER, short30}},
     .statusEffect = Status::CHILL, .statusChance = {100}, .statusDegree = {2, 3, 4},
     .specials = {perk(NO_STACK)},
     .materials = {{{water, 4}}, {{sapphire, 2}, {ice, 7}}}},
    {.evade = {0, 5, 5},
     .resistance = {{Element::THUNDER, short50}},
     .statusEffect = Status::WET, .statusChance = {100}, .statusDegree = {2, 3, 4},
     .specials = {perk(NO_STACK), none, casts(Spells::rain, 0.5)}},
};
// The 0.08 for HASTE is the smallest last argument given to gives in this table; pocketwatch
// grants the same status at 0.12 but without the attack bonus.
Equip cattail{
    Equip::FLAIR, {.key = "cattail", .icon = 474, .skin = 35},
    {.evade = {5, 5, 10},
     .resistance = {{Status::LIGHT_HEAVY, short50}},
     .specials = {onDefend(Stats::EVADE, 30)},
     .materials = {{{fur, 5}}, {{satin, 3}, {fur, 8}}}},
    {.attack = {0, 5, 5}, .evade = {0, 5, 5},
     .resistance = {{Element::WIND, short30}, {Status::STUN, short100}},
     .specials = {gives(Status::HASTE, 1, 0.08)}},
};
Equip minidrone{
    Equip::FLAIR, {.key = "minidrone", .icon = 476, .skin = 23},
    {.accuracy = {0, 5, 5},
     .resistance = {{Status::DISPEL, short100}},
     .specials = {casts(Spells::plasma, 0.7)},
     .materials = {{{gear, 2}}, {{cpu, 1}}}},
    {.accuracy = {5, 5, 10},
     .resistance = {{Element::BOMB, short30}},
     .specials = {casts(Spells::bullet, 0.6)},
     .materials = {{{floppy, 2}}, {{cpu, 1}, {bomb, 15}}}},
};
// The alternative splits the same total over two stats. Attack 10, 15, 20 plus accuracy 0, 5, 10
// adds up to 10, 20, 30, which is the normal attack. The next three flairs keep this balance, so
// raising one list calls for lowering its partner.
Equip swordmedal{
    Equip::FLAIR, {.key = "swordmedal", .icon = 477, .skin = 14},
    {.attack = {10, 20, 30},
     .materials = {{{silver, 1}, {gold, 1}}, {{silver, 4}, {gold, 4}}}},
    {.attack = {10, 15, 20}, .accuracy = {0, 5, 10},
     .materials = {{{silver, 4}, {gold, 4}}, {{silver, 6}, {gold, 6}}}},
};
// The alternative's first materials, 4 silver and 4 gold, equal the normal block's second, which
// makes the costs run 1, 4, 6 of each metal across both blocks. Changing the shared middle cost
// means editing it in two places.
Equip shieldmedal{
    Equip::FLAIR, {.key = "shieldmedal", .icon = 478, .skin = 15},
    {.defence = {10, 20, 30},
     .materials = {{{silver, 1}, {gold, 1}}, {{silver, 4}, {gold, 4}}}},
    {.HP = {0, 5, 10}, .defence = {10, 15, 20},
     .materials = {{{silver, 4}, {gold, 4}}, {{silver, 6}, {gold, 6}}}},
};
Equip goldstar{
    Equip::FLAIR, {.key = "goldstar", .icon = 479, .skin = 16},
    {.magicAttack = {10, 20, 30},
     .materials = {{{silver, 1}, {gold, 1}}, {{silver, 4}, {gold, 4}}}},
    {.magicAttack = {10, 15, 20}, .accuracy = {0, 5, 10},
     .materials = {{{silver, 4}, {gold, 4}}, {{silver, 6}, {gold, 6}}}},
};
Equip platinumstar{
    Equip::FLAIR, {.key = "platinumstar", .icon = 480, .skin = 17},
    {.magicDefence = {10, 20, 30},
     .materials = {{{silver, 1}, {gold, 1}}, {{silver, 4}, {gold, 4}}}},
    {.magicDefence = {10, 15, 20}, .evade = {0, 5, 10}},
};
// MORE_SP stays in both blocks, so choosing the alternative doesn't lose it. What changes is the
// rest: HP tops out at 10 instead of 15, and LOVED is added as the third special.
Equip heartpendant{
    Equip::FLAIR, {.key = "heartpendant", .icon = 481, .skin = 29},
    {.HP = {5, 10, 15},
     .resistance = {{Status::STAGGER_CONFUSE, short50}, {Status::DISPEL, short100}},
     .specials = {perk(MORE_SP)},
     .materials = {{{raspberries, 10}}, {{ruby, 4}}}},
    {.HP = {5, 5, 10},
     .resistance = {{Element::HOLY, short30}},
     .specials = {perk(MORE_SP), none, gives(Status::LOVED, 1, 0.15)}},
};
// Stat lists are positional, so the leading zeros in {0, 0, 5} matter: they delay the 5 to third
// place. Writing {5} instead would put it first.
Equip luckyfish{
    Equip::FLAIR, {.key = "luckyfish", .icon = 484, .skin = 41},
    {.defence = {0, 5, 5}, .magicDefence = {0, 0, 5},
     .specials = {perk(MORE_ITEMS)},
     .materials = {{{gold, 1}, {map2, 5}}, {{scales, 3}, {map2, 5}}}},
    {.accuracy = {0, 5, 5}, .evade = {0, 5, 5},
     .resistance = {{Element::WATER, short30}},
     .specials = {perk(MORE_ITEMS)}},
};
Equip coincharm{
    Equip::FLAIR, {.key = "coincharm", .icon = 483, .skin = 40},
    {.attack = {0, 0, 5}, .magicAttack = {0, 5, 5},
     .specials = {perk(MORE_GOLD)},
     .materials = {{{silver, 2}, {map2, 5}}, {{grail, 1}, {map2, 5}}}},
    {.defence = {0, 5, 5}, .magicDefence = {0, 0, 5},
     .specials = {perk(MORE_GOLD)}},
};
Equip fruitbeast{
    Equip::FLAIR, {.key = "fruitbeast", .icon = 486, .skin = 53},
    {.resistance = {{Element::BIO, short30}},
     .specials = {perk(SP_RECOVERY)},
     .materials = {{{virus, 3}, {fur, 3}}, {{virus, 10}, {fur, 10}}}},
};
// Both blocks fill all seven base stats and pair them with a harmful status whose last gives
// argument is 1. In the alternative, attack still reaches 25, but defence stops at 15 and HP is
// -10.
Equip onering{
    Equip::FLAIR, {.key = "onering", .icon = 500, .skin = 47},
    {.HP = {10}, .attack = {15, 20, 25}, .defence = {15, 20, 25}, .magicAttack = {15, 20, 25},
     .magicDefence = {15, 20, 25}, .accuracy = {0, 5, 10}, .evade = {0, 5, 10},
     .resistance = {{Element::ICE, short30}, {Status::FREEZE_CHILL, short50}},
     .specials = {gives(Status::SCORCHED, 2, 1)},
     .materials = {{{gold, 1}}, {{grail, 1}}}},
    {.HP = {-10}, .attack = {10, 15, 25}, .defence = {5, 10, 15}, .magicAttack = {10, 15, 25},
     .magicDefence = {5, 10, 15}, .accuracy = {5, 5, 10}, .evade = {5, 5, 10},
     .resistance = {{Element::DARK, short50}},
     .specials = {gives(Status::CURSE, 2, 1)}},
};
// WET and CHILL are the pair chillcloud uses, in the opposite order and with the same degrees 2,
// 3, 4.
Equip babypenguin{
    Equip::FLAIR, {.key = "babypenguin", .icon = 490, .skin = 55},
    {.evade = {0, 0, 5},
     .resistance = {{Element::ICE, short30}},
     .statusEffect = Status::WET, .statusChance = {100}, .statusDegree = {2, 3, 4},
     .specials = {perk(NO_STACK)},
     .materials = {{{snowball, 10}, {blueberries, 3}}, {{snowball, 10}, {cloudberries, 3}}}},
    {.HP = {0, 5, 5},
     .resistance = {{Element::ICE, short50}},
     .statusEffect = Status::CHILL, .statusChance = {100}, .statusDegree = {2, 3, 4},
     .specials = {perk(NO_STACK)}},
};
// These perk values are factors, so 1.033 is 3.3 percent above 1. REVIVE_BUFF, by contrast, takes
// whole numbers such as 20 or 40, so its scale can't be reused here. The list is written out in
// both blocks and must be edited twice to stay equal.
Equip ramchip{
    Equip::FLAIR, {.key = "ramchip", .icon = 496, .skin = 46},
    {.resistance = {{Status::DISPEL, short50}},
     .specials = {perk(MORE_MAX_SP, {1.033, 1.066, 1.1})},
     .materials = {{{cpu, 1}}, {{gamechild, 1}}}},
    {.resistance = {{Element::THUNDER, short30}, {Status::SYPHON_DISABLE, short100}},
     .specials = {perk(MORE_MAX_SP, {1.033, 1.066, 1.1})}},
};
Equip meowmeowbadge{
    Equip::FLAIR, {.key = "meowmeowbadge", .icon = 489, .skin = 45},
    {.attack = {0, 0, 5}, .magicAttack = {0, 0, 5},
     .resistance = {{Status::STUN, short50}},
     .materials = {{{buckle, 6}}, {{spike, 6}}}},
};
Equip nanomachines{
    Equip::FLAIR, {.key = "nanomachines", .icon = 498, .skin = 2},
    {.attack = {0, 0, 5}, .magicAttack = {0, 0, 5},
     .resistance = {{Status::SYPHON_DISABLE, short50}, {Status::POISON_VIRUS, short50}},
     .specials = {perk(FAST_COOLDOWN)},
     .materials = {{{spring, 12}, {gear, 2}}, {{cpu, 1}, {gear, 2}}}},
    {.HP = {0, 5, 5},
     .resistance = {{Element::BIO, short30}, {Status::POISON_VIRUS, short100}},
     .specials = {perk(FAST_COOLDOWN)}},
};
// The accuracy of -10 is set against two element resistances and the perk. There is no second
// block to soften it.
Equip pixelglasses{
    Equip::FLAIR, {.key = "pixelglasses", .icon = 493, .skin = 49},
    {.accuracy = {-10},
     .resistance = {{Element::DARK, short30}, {Element::HOLY, short30}},
     .specials = {perk(DEAL_WITH_IT)},
     .materials = {{{glass, 8}, {plastic, 2}}, {{glass, 8}, {lego, 1}}}},
};
Equip companioncube{
    Equip::FLAIR, {.key = "companioncube", .icon = 494, .skin = 50},
    {.HP = {0, 0, 5},
     .resistance = {{Element::THUNDER, short30}},
     .specials = {perk(REVIVE_BUFF, {20, 30, 50})},
     .materials = {{{plastic, 4}}, {{gamechild, 1}}}},
    {.defence = {0, 5, 5},
     .resistance = {{Element::FIRE, short50}},
     .specials = {perk(REVIVE_BUFF, {20, 30, 50})}},
};
// The values 40, 60, 80 appear in both blocks here and again in both of narutomaki's, as separate
// literals. Companioncube uses the lower 20, 30, 50.
Equip dogtags{
    Equip::FLAIR, {.key = "dogtags", .icon = 497, .skin = 48},
    {.attack = {0, 0, 5}, .magicAttack = {0, 0, 5},
     .resistance = {{Element::BOMB, short30}},
     .specials = {perk(REVIVE_BUFF, {40, 60, 80})},
     .materials = {{{steel, 2}, {spring, 2}}, {{kevlar, 3}}}},
    {.HP = {0, 5, 5},
     .resistance = {{Element::BOMB, short30}},
     .specials = {perk(REVIVE_BUFF, {40, 60, 80})}},
};
Equip tetromino{
    Equip::FLAIR, {.key = "tetromino", .icon = 495, .skin = 52},
    {.accuracy = {0, 5, 10}, .evade = {0, 5, 10},
     .specials = {perk(TETRIS)},
     .materials = {{{brick, 16}}, {{lego, 1}}}},
    {.defence = {0, 5, 5}, .magicDefence = {0, 5, 5},
     .resistance = {{Element::EARTH, short30}, {Status::LIGHT_HEAVY, short50}},
     .specials = {perk(TETRIS)}},
};
// The three resistances in one block are the most found in this table; other flairs stop at two.
Equip viridian{
    Equip::FLAIR, {.key = "viridian", .icon = 491, .skin = 44},
    {.resistance = {{Element::WIND, short30}, {Element::EARTH, short30}, {Status::LIGHT_HEAVY, short50}},
     .specials = {perk(SKIP_HASTE)},
     .materials = {{{floppy, 5}, {plastic, 1}}, {{gamechild, 1}}}},
};
Equip dinoegg{
    Equip::FLAIR, {.key = "dinoegg", .icon = 492, .skin = 51},
    {.HP = {0, 0, 5}, .evade = {0, 5, 5},
     .specials = {perk(MORE_AP, {1.1, 1.15, 1.2})},
     .materials = {{{feather, 20}}, {{scales, 3}}}},
    {.attack = {0, 5, 5},
     .resistance = {{Element::FIRE, short30}},
     .specials = {perk(MORE_AP, {1.1, 1.15, 1.2})}},
};
Equip biteybadge{
    Equip::FLAIR, {.key = "biteybadge", .icon = 488, .skin = 43},
    {.HP = {0, 0, 5},
     .resistance = {{Element::DARK, short30}, {Status::WEAKENED_TIRED, short50}},
     .statusEffect = Status::TIRED, .statusChance = {100}, .statusDegree = {2, 3, 4},
     .specials = {perk(NO_STACK)},
     .materials = {{{fur, 4}}, {{fur, 22}, {spike, 2}}}},
    {.attack = {0, 5, 5},
     .resistance = {{Element::DARK, short30}},
     .statusEffect = Status::WEAKEN, .statusChance = {100}, .statusDegree = {2, 3, 4},
     .specials = {perk(NO_STACK)}},
};
Equip narutomaki{
    Equip::FLAIR, {.key = "narutomaki", .icon = 499, .skin = 42},
    {.defence = {0, 0, 5}, .magicDefence = {0, 0, 5},
     .resistance = {{Element::WATER, short30}},
     .specials = {perk(REVIVE_BUFF, {40, 60, 80})},
     .materials = {{{watermelon, 4}}, {{dragonfruit, 8}}}},
    {.HP = {0, 5, 5},
     .resistance = {{Element::WATER, short30}, {Status::DRY_WET, short100}},
     .specials = {perk(REVIVE_BUFF, {40, 60, 80})}},
};
// HEAVY takes chance 100 with degrees 2, 3, 4, while STAGGER keeps degree 1 and raises its chance
// from 30 to 60.
Equip petrock{
    Equip::FLAIR, {.key = "petrock", .icon = 487, .skin = 54},
    {.defence = {0, 5, 5}, .magicDefence = {0, 0, 5},
     .resistance = {{Element::WIND, short30}},
     .statusEffect = Status::HEAVY, .statusChance = {100}, .statusDegree = {2, 3, 4},
     .specials = {perk(NO_STACK)},
     .materials = {{{turd, 5}, {rune2, 1}}, {{turd, 20}, {rune2, 4}}}},
    {.HP = {0, 5, 5},
     .resistance = {{Element::EARTH, short50}},
     .statusEffect = Status::STAGGER, .statusChance = {30, 45, 60}, .statusDegree = {1},
     .specials = {perk(NO_STACK)}},
};
// Two placeholders put the HP special in third place, with nothing in the first two. The
// alternative has its onDefend entry in first place instead.
Equip tooth{
    Equip::FLAIR, {.key = "tooth", .icon = 501, .skin = 2},
    {.HP = {10, 15, 15},
     .resistance = {{Element::HOLY, short30}},
     .specials = {none, none, onDefend(Stats::HP, 20)},
     .materials = {{{claw, 5}}, {{spike, 5}}}},
    {.attack = {5, 5, 10},
     .resistance = {{Element::HOLY, short30}, {Status::WEAKENED_TIRED, short50}},
     .specials = {onDefend(Stats::ATTACK, 30)}},
};

// The final {} is a stat block with every field at its default, so this entry adds no listed
// bonus, special or material. It still has a key, icon and skin, which lets it be handled as an
// ordinary FLAIR.
Equip empty{Equip::FLAIR, {.key = "empty", .icon = 515, .skin = 2}, {}};

}  // namespace vm::Equips
