/*
 * Fills the HAT_MALE slot with 21 global Equip records. A full stat row has five columns, and its
 * numbers never fall from left to right. The specials lists run to at most five places, with none
 * as filler that holds a later entry in position, and the normal stats carry four materials lists,
 * one fewer than the columns. Materials name the records of vm::Items directly, so a rename there
 * has to be carried into these tables. Icons 345 to 365 and skins 2 to 22 are each used once.
 */
#include "items/records/equip_table.h"

// The hats of Dravik, Tovrek and Whiskett. Each has its normal stats first and its alternative stats second.
namespace vm::Equips {

// At the item costs, the four materials lists come to 30, 940, 6780 and 52810; the last is a
// moonpearl at 48000, a rune2 at 4000 and three feathers at 270. A cost changed in the item
// records moves these sums without an edit here.
Equip captainhat{
    Equip::HAT_MALE, {.key = "captainhat", .SID = "captainshat", .icon = 345, .skin = 2},
    {.HP = {5, 5, 5, 5, 10}, .defence = {0, 5, 10, 15, 20}, .magicDefence = {0, 5, 10, 15, 20},
     .evade = {0, 0, 0, 5, 10},
     .resistance = {{Element::DARK, long50}, {Element::BOMB, long50}},
     .specials = {none, none, perk(BOOST_STATUS)},
     .materials = {{{wool, 1}}, {{feather, 3}, {seashell, 1}}, {{satin, 1}, {seashell, 6}},
                   {{moonpearl, 1}, {rune2, 1}, {feather, 3}}}},
    {.HP = {0, 5, 5, 10, 10}, .attack = {0, 5, 5, 10, 10}, .defence = {5, 5, 10, 10, 15},
     .magicDefence = {5, 5, 10, 10, 15}, .accuracy = {0, 5, 5, 10, 10},
     .resistance = {{Element::WATER, long50}, {Element::WIND, long50}, {Status::DRY_WET, long100}},
     .specials = {boosts(Element::WATER), none, perk(BOOST_CATCH)}},
};
// The alternative evade is a single negative value where other rows write five rising ones.
// CatWarrior is summoned by both sets, but from the third place with 0.66 in the normal stats and
// from the fifth with 0.5 in the alternative ones.
Equip knighthelmet{
    Equip::HAT_MALE, {.key = "knighthelmet", .SID = "knightshelmet", .icon = 347, .skin = 13},
    {.HP = {5, 5, 5, 10, 15}, .defence = {15, 20, 25, 30, 40}, .magicDefence = {5, 10, 15, 20, 25},
     .resistance = {{Element::FIRE, down30}, {Element::WATER, down30}, {Element::THUNDER, long50}},
     .specials = {none, none, summons("CatWarrior", 0.66)},
     .materials = {{{iron, 1}}, {{steel, 1}}, {{silver, 3}, {steel, 2}}, {{silver, 8}, {steel, 2}}}},
    {.HP = {0, 5, 5, 10, 10}, .attack = {0, 5, 5, 10, 10}, .defence = {10, 15, 20, 25, 35},
     .magicDefence = {5, 5, 10, 10, 15}, .evade = {-10},
     .resistance = {{Element::BOMB, long50}, {Status::STAGGER_CONFUSE, long100}, {Element::THUNDER, down30}},
     .specials = {none, none, onDefend(Stats::DEFENCE, 40), none, summons("CatWarrior", 0.5)}},
};
// Stat fields have a fixed order too, because designated initializers follow the declaration: HP,
// attack, defence, magicAttack, magicDefence, accuracy, evade, resistance, specials, materials. A
// row left out, such as HP in the normal stats here, keeps its default.
Equip hornedhelmet{
    Equip::HAT_MALE, {.key = "hornedhelmet", .icon = 348, .skin = 18},
    {.attack = {5, 10, 10, 15, 20}, .defence = {5, 10, 10, 15, 20}, .magicDefence = {0, 0, 5, 5, 5},
     .resistance = {{Element::ICE, long50}, {Status::STAGGER_CONFUSE, long100}},
     .specials = {none, none, onDefend(Status::BRAVE, 3), none, gives(Status::BERSERK, 1, 0.08)},
     .materials = {{{fur, 1}}, {{spike, 1}}, {{spike, 5}, {fur, 9}}, {{mythril, 1}}}},
    {.HP = {5, 5, 10, 10, 15}, .attack = {5, 5, 10, 10, 15}, .defence = {5, 5, 10, 10, 15},
     .resistance = {{Element::ICE, long50}, {Element::THUNDER, long50}, {Status::FREEZE_CHILL, long100}},
     .specials = {boosts(Element::ICE), none, perk(INTIMIDATE)}},
};
// onDefend is used with two kinds of argument on different scales: a Stats value comes with 40, as
// here, while a Status comes with a small number from 1 to 3, as in hornedhelmet. Changing the
// kind means changing the number as well.
Equip spartanhelmet{
    Equip::HAT_MALE, {.key = "spartanhelmet", .icon = 349, .skin = 21},
    {.attack = {5, 5, 10, 10, 15}, .defence = {5, 10, 15, 20, 25}, .magicDefence = {0, 5, 5, 10, 10},
     .accuracy = {0, 5, 5, 10, 10},
     .resistance = {{Element::FIRE, long50}, {Status::STUN, long100}, {Status::WEAKENED_TIRED, long100}},
     .specials = {none, none, gives(Status::BRAVE, 2, 0.2), none, onDefend(Stats::ATTACK, 40)},
     .materials = {{{iron, 4}}, {{buckle, 3}}, {{gold, 2}, {buckle, 7}}, {{gold, 7}, {scales, 1}}}},
    {.HP = {0, 5, 5, 10, 10}, .attack = {0, 5, 5, 10, 10}, .defence = {5, 10, 15, 25, 30},
     .resistance = {{Element::EARTH, long50}, {Element::BOMB, long50}, {Status::STAGGER_CONFUSE, long100}},
     .specials = {none, none, perk(BOOST_THROWS), none, gives(Status::MORALE, 1, 0.25)}},
};
// The three empty lists in the alternative materials hold the places before the fourth; without
// them the FallenLost entry would become the first. That entry is a bare string with no count. A
// misspelt item name fails to compile, but the language makes no such check on the text of a
// string.
Equip genjihelmet{
    Equip::HAT_MALE, {.key = "genjihelmet", .icon = 350, .skin = 7},
    {.attack = {5, 5, 10, 10, 15}, .defence = {5, 10, 10, 15, 20}, .magicDefence = {5, 5, 10, 10, 15},
     .evade = {0, 0, 5, 5, 5},
     .resistance = {{Element::WIND, long50}, {Element::DARK, long50}, {Status::DOOM_DEATH, long100}},
     .specials = {boosts(Element::NONE), none, gives(Status::MORALE, 1, 0.2)},
     .materials = {{{iron, 4}}, {{steel, 2}, {silk, 1}}, {{silver, 4}, {satin, 2}}, {{mythril, 1}}}},
    {.attack = {5, 10, 10, 15, 20}, .defence = {5, 5, 10, 10, 15}, .accuracy = {5, 5, 10, 10, 15},
     .resistance = {{Element::FIRE, long50}, {Element::WIND, long50}, {Status::SYPHON_DISABLE, long100}},
     .specials = {boosts(Element::WIND), none, onDefend(Status::BRAVE, 3)},
     .materials = {{}, {}, {}, {{"FallenLost"}, {titanium, 1}}}},
};
// Specials in these hats stand in the first, third or fifth place, never in the second or fourth.
// The none between the two entries here keeps the second one in the fifth place.
Equip baskethat{
    Equip::HAT_MALE, {.key = "baskethat", .icon = 351, .skin = 9},
    {.defence = {0, 5, 5, 10, 10}, .magicDefence = {5, 5, 10, 10, 15}, .evade = {5, 10, 15, 20, 25},
     .resistance = {{Element::WIND, long50}, {Element::EARTH, long50}, {Status::STAGGER_CONFUSE, long100}},
     .specials = {none, none, gives(Status::SHROUD, 1, 0.2), none, casts(Spells::bamboo2, 0.3)},
     .materials = {{{wood, 2}}, {{root, 6}}, {{root, 15}, {silk, 4}}, {{satin, 15}, {opal, 1}}}},
    {.magicAttack = {0, 5, 5, 10, 10}, .magicDefence = {5, 10, 10, 15, 20}, .accuracy = {0, 5, 5, 10, 10},
     .evade = {5, 5, 10, 10, 15},
     .resistance = {{Element::WATER, long50}, {Element::BIO, long50}, {Status::CURSE_BAD_LUCK, long100}},
     .specials = {none, none, onDefend(Status::INVISIBLE, 1), none, perk(BOOST_CATCH)}},
};
// When the first place holds a boosts entry, the list ends at the third, as in the normal stats
// here. The alternative stats leave the first place empty and use the third and fifth instead, so
// both sets have two specials.
Equip dragonhelm{
    Equip::HAT_MALE, {.key = "dragonhelm", .icon = 352, .skin = 3},
    {.attack = {0, 5, 5, 10, 10}, .defence = {5, 10, 15, 20, 25}, .magicAttack = {0, 5, 5, 10, 10},
     .magicDefence = {5, 10, 10, 15, 20},
     .resistance = {{Element::FIRE, long100}, {Status::BURN_SCORCH, long100}, {Element::ICE, down30}},
     .specials = {boosts(Element::FIRE), none, casts(Spells::fireblast, 0.5)},
     .materials = {{{iron, 4}}, {{magma, 2}}, {{scales, 1}}, {{scales, 2}, {ruby, 6}}}},
    {.HP = {5, 5, 10, 10, 15}, .attack = {5, 5, 10, 10, 15}, .defence = {5, 10, 10, 15, 20},
     .magicDefence = {0, 5, 5, 10, 10},
     .resistance = {{Element::FIRE, long50}, {Element::WIND, long50}, {Status::LIGHT_HEAVY, long100}},
     .specials = {none, none, perk(INTIMIDATE), none, casts(Spells::firespin, 0.5)}},
};
// BOMB is resisted by both sets, with long50 in the normal stats and long100 in the alternative
// ones, which also boost that element. The last normal list costs 4 * 25000 + 80000 = 180000.
Equip armyhelmet{
    Equip::HAT_MALE, {.key = "armyhelmet", .icon = 353, .skin = 10},
    {.HP = {0, 5, 5, 10, 10}, .defence = {5, 10, 15, 20, 25}, .magicDefence = {0, 5, 5, 10, 10},
     .accuracy = {0, 5, 5, 10, 10},
     .resistance = {{Element::BOMB, long50}, {Element::EARTH, long50}},
     .specials = {none, none, perk(BOOST_THROWS), none, casts(Spells::airstrike1, 0.35)},
     .materials = {{{iron, 4}}, {{steel, 3}}, {{kevlar, 1}}, {{kevlar, 4}, {titanium, 1}}}},
    {.attack = {0, 5, 5, 10, 10}, .defence = {5, 10, 10, 15, 20}, .accuracy = {5, 10, 10, 15, 20},
     .resistance = {{Element::BOMB, long100}, {Status::STAGGER_CONFUSE, long50}},
     .specials = {boosts(Element::BOMB), none, casts(Spells::medipack, 0.4)}},
};
// Its icon, 346, falls between those of captainhat and knighthelmet, so the order of the records
// is not the order of the icons. The normal stats have a single special, and four none entries are
// needed to put it in the fifth place.
Equip officerhat{
    Equip::HAT_MALE, {.key = "officerhat", .SID = "officershat", .icon = 346, .skin = 20},
    {.attack = {0, 0, 5, 10, 15}, .defence = {0, 5, 5, 10, 10}, .magicAttack = {0, 0, 5, 10, 15},
     .magicDefence = {0, 5, 10, 10, 10},
     .resistance = {{Element::DARK, long50}, {Element::THUNDER, long50}, {Element::FIRE, long50}},
     .specials = {none, none, none, none, casts(Spells::tankcannon, 0.66)},
     .materials = {{{wool, 1}}, {{silk, 1}}, {{satin, 1}, {silk, 4}}, {{satin, 5}, {powder, 10}, {bomb, 10}}}},
    {.attack = {0, 5, 5, 10, 10}, .defence = {0, 5, 5, 10, 10}, .magicAttack = {5, 10, 10, 15, 20},
     .magicDefence = {0, 5, 5, 10, 10}, .accuracy = {0, 5, 5, 10, 10},
     .resistance = {{Element::DARK, long50}, {Element::BOMB, long50}, {Status::STUN, long100}},
     .specials = {none, none, perk(BOOST_BUFFS), none, casts(Spells::airstrike2, 0.2)},
     .materials = {{}, {}, {}, {{"FlybotRed"}, {satin, 6}}}},
};
// The alternative materials stop after the third list, which asks for FlybotBlue and one cpu; no
// fourth is written. The normal third list asks for the same cpu and ten glass, 22000 + 9000 =
// 31000.
Equip spacehelmet{
    Equip::HAT_MALE, {.key = "spacehelmet", .icon = 354, .skin = 6},
    {.defence = {5, 10, 10, 15, 20}, .magicDefence = {5, 10, 15, 25, 30},
     .resistance = {{Element::BIO, long50}, {Element::ICE, long50}, {Status::POISON_VIRUS, long100}},
     .specials = {none, none, casts(Spells::lowgravity, 0.5), none, casts(Spells::plasmawave, 0.4)},
     .materials = {{{glass, 1}}, {{plastic, 2}}, {{cpu, 1}, {glass, 10}}, {{plutonium, 1}, {glass, 20}}}},
    {.defence = {5, 5, 10, 10, 15}, .magicAttack = {5, 5, 10, 10, 15}, .magicDefence = {5, 10, 10, 15, 20},
     .resistance = {{Element::DARK, long50}, {Element::THUNDER, long50}, {Status::LIGHT_HEAVY, long100}},
     .specials = {boosts(Element::THUNDER), none, casts(Spells::luckystar2, 0.8)},
     .materials = {{}, {}, {{"FlybotBlue"}, {cpu, 1}}}},
};
// Materials need not come from the CRAFT page: bru and beer are battle foods, so making this hat
// competes with using them. The second list costs 300 + 1200 = 1500 and the third 24000 + 6000 =
// 30000.
Equip scottishcap{
    Equip::HAT_MALE, {.key = "scottishcap", .icon = 355, .skin = 14},
    {.HP = {5, 5, 10, 10, 15}, .attack = {0, 5, 5, 10, 10}, .defence = {0, 5, 5, 10, 10},
     .magicDefence = {0, 5, 5, 10, 10},
     .resistance = {{Element::ICE, long50}, {Element::WIND, long50}, {Status::FREEZE_CHILL, long100}},
     .specials = {none, none, perk(BOOST_FOOD), none, casts(Spells::powermetal, 0.4)},
     .materials = {{{wool, 4}}, {{wool, 10}, {bru, 3}}, {{satin, 4}, {beer, 15}}, {{satin, 15}, {opal, 1}}}},
    {.HP = {5, 10, 10, 15, 20}, .defence = {5, 5, 10, 10, 15}, .magicDefence = {5, 5, 10, 10, 15},
     .resistance = {{Element::WATER, long50}, {Element::WIND, long50}, {Status::DRY_WET, long100}},
     .specials = {none, none, perk(BOOST_BUFFS), none, gives(Status::BRAVE, 2, 0.2)}},
};
// The two sets weigh EARTH differently: long50 next to two other resistances in the normal stats,
// long100 next to just one in the alternative ones. This is the only hat here with the STEAL perk.
Equip spelunkinghat{
    Equip::HAT_MALE, {.key = "spelunkinghat", .icon = 356, .skin = 16},
    {.defence = {5, 10, 15, 20, 25}, .magicDefence = {0, 5, 5, 10, 10}, .accuracy = {5, 10, 15, 20, 25},
     .resistance = {{Element::EARTH, long50}, {Element::DARK, long50}, {Status::STUN, long100}},
     .specials = {none, none, perk(BOOST_CATCH), none, casts(Spells::stalactite2, 0.4)},
     .materials = {{{iron, 4}}, {{geode, 7}}, {{amber, 8}, {geode, 15}}, {{diamond, 1}}}},
    {.HP = {0, 5, 5, 10, 10}, .defence = {5, 10, 10, 15, 20}, .accuracy = {5, 5, 10, 10, 15},
     .resistance = {{Element::EARTH, long100}, {Status::LIGHT_HEAVY, long50}},
     .specials = {none, none, perk(STEAL), none, casts(Spells::rockfall, 0.6)}},
};
// Read the third normal list with care: {rune, 2} is two of the item rune, 40000 in cost, and not
// the item rune2, which costs 4000 apiece. The alternative set replaces it with CatWizard and two
// satin.
Equip wizardhat{
    Equip::HAT_MALE, {.key = "wizardhat", .icon = 357, .skin = 17},
    {.magicAttack = {5, 10, 15, 20, 25}, .magicDefence = {5, 10, 15, 20, 25},
     .resistance = {{Element::FIRE, long50}, {Element::ICE, long50}, {Status::SYPHON_DISABLE, long100}},
     .specials = {none, none, onDefend(Stats::MAGIC_ATTACK, 40), none, casts(Spells::spectrum, 0.4)},
     .materials = {{{wool, 4}}, {{silk, 2}}, {{rune, 2}}, {{satin, 15}, {starfragment, 1}}}},
    {.magicAttack = {5, 10, 10, 15, 20}, .magicDefence = {5, 10, 10, 15, 20}, .evade = {0, 5, 5, 10, 10},
     .resistance = {{Element::THUNDER, long50}, {Element::DARK, long50}, {Status::DISPEL, long100}},
     .specials = {none, none, perk(BOOST_DEBUFFS), none, onDefend(Status::ENCHANTED, 1)},
     .materials = {{}, {}, {{"CatWizard"}, {satin, 2}}}},
};
// Shares its name and key with a key item in vm::Items; the namespace keeps the two objects apart.
// The alternative stats put boosts in the fifth place, where most hats that have one put it first.
Equip headband{
    Equip::HAT_MALE, {.key = "headband", .icon = 358, .skin = 4},
    {.attack = {5, 10, 10, 15, 20}, .accuracy = {5, 5, 10, 10, 15}, .evade = {5, 5, 10, 10, 15},
     .resistance = {{Status::WEAKENED_TIRED, long100}, {Status::STAGGER_CONFUSE, long100}},
     .specials = {none, none, gives(Status::BRAVE, 2, 0.25), none, onDefend(Stats::ATTACK, 40)},
     .materials = {{{wool, 4}}, {{silk, 2}}, {{satin, 4}, {energy, 15}}, {{satin, 15}, {scales, 1}}}},
    {.HP = {0, 5, 5, 10, 10}, .attack = {5, 5, 10, 10, 15}, .evade = {5, 10, 10, 15, 20},
     .resistance = {{Status::STUN, long100}, {Status::DOOM_DEATH, long100}},
     .specials = {none, none, gives(Status::MORALE, 1, 0.3), none, boosts(Element::NONE)}},
};
// The SID has nothing in common with the key or the variable name, so a text search for one does
// not lead to the other. HandSkeleton, ghosts and GolemBone are plain strings, each passed in a
// different role: summoned, scared and asked for as a material.
Equip skullhelmet{
    Equip::HAT_MALE, {.key = "skullhelmet", .SID = "necromandershelmet", .icon = 359, .skin = 22},
    {.defence = {5, 5, 10, 10, 15}, .magicAttack = {5, 10, 10, 15, 20}, .magicDefence = {5, 5, 10, 10, 15},
     .resistance = {{Element::DARK, long100}, {Status::DOOM_DEATH, long100}, {Element::HOLY, down30}},
     .specials = {boosts(Element::DARK), none, summons("HandSkeleton", 0.3)},
     .materials = {{{claw, 1}}, {{claw, 1}, {spike, 1}}, {{rune, 1}, {spike, 2}}, {{darkmatter, 1}}}},
    {.attack = {5, 5, 10, 10, 15}, .defence = {5, 5, 10, 10, 15}, .magicAttack = {5, 5, 10, 10, 15},
     .resistance = {{Element::DARK, long50}, {Element::BIO, long50}, {Status::CURSE_BAD_LUCK, long100}},
     .specials = {none, none, scares("ghosts"), none, casts(Spells::bonePillar, 0.25)},
     .materials = {{}, {}, {}, {{"GolemBone"}, {rune, 2}}}},
};
// down30 is set on a Status in the normal stats, DRY_WET, and on an Element in the alternative
// ones, WATER; the same resistance list takes both kinds. The alternative set writes only HP and
// evade rows.
Equip cardboardbox{
    Equip::HAT_MALE, {.key = "cardboardbox", .icon = 360, .skin = 8},
    {.defence = {0, 5, 5, 10, 10}, .magicDefence = {0, 5, 5, 10, 10}, .evade = {5, 10, 15, 25, 30},
     .resistance = {{Status::STAGGER_CONFUSE, long100}, {Status::CURSE_BAD_LUCK, long100}, {Status::DRY_WET, down30}},
     .specials = {none, none, onDefend(Status::INVISIBLE, 1), none, perk(BOOST_CATCH)},
     .materials = {{{tape, 1}}, {{tape, 6}, {wood, 4}}, {{tape, 15}, {plastic, 4}}, {{lego, 2}, {tape, 20}}}},
    {.HP = {5, 5, 10, 10, 15}, .evade = {5, 10, 15, 20, 25},
     .resistance = {{Status::DISPEL, long100}, {Status::STUN, long100}, {Element::WATER, down30}},
     .specials = {none, none, gives(Status::SHROUD, 1, 0.25), none, casts(Spells::present, 0.5)}},
};
// The one hat here with a long150 entry, and the one whose alternative stats fill two materials
// lists. Its fourth alternative list has items only and costs 104000 + 12 * 3200 = 142400, close
// to the 138400 of the normal one.
Equip gasmask{
    Equip::HAT_MALE, {.key = "gasmask", .icon = 361, .skin = 11},
    {.HP = {0, 5, 5, 10, 10}, .defence = {5, 5, 10, 10, 15}, .magicDefence = {5, 10, 10, 15, 20},
     .resistance = {{Element::BIO, long150}, {Status::POISON_VIRUS, long100}},
     .specials = {none, none, casts(Spells::poisongas, 0.6), none, perk(BOOST_STATUS)},
     .materials = {{{tape, 1}}, {{plastic, 2}}, {{virus, 7}, {plastic, 4}}, {{kevlar, 4}, {virus, 12}}}},
    {.defence = {5, 10, 10, 15, 20}, .magicDefence = {5, 5, 10, 10, 15}, .accuracy = {0, 5, 5, 10, 10},
     .resistance = {{Element::BIO, long100}, {Element::FIRE, long50}, {Status::BURN_SCORCH, long50}},
     .specials = {boosts(Element::BIO), none, gives(Status::POISON, 1, 0.15)},
     .materials = {{}, {}, {{"SquidLime"}, {virus, 3}}, {{plutonium, 1}, {virus, 12}}}},
};
// The alternative stats pay for attack and magicAttack rows that reach 25 with a single negative
// HP value. In the materials, rune2 in the second list and rune in the third are different items,
// at 4000 and 20000.
Equip deathmask{
    Equip::HAT_MALE, {.key = "deathmask", .icon = 362, .skin = 5},
    {.attack = {5, 5, 10, 10, 15}, .magicAttack = {5, 5, 10, 10, 15}, .magicDefence = {5, 5, 10, 10, 15},
     .resistance = {{Element::DARK, long50}, {Status::DOOM_DEATH, long100}, {Status::CURSE_BAD_LUCK, long100}},
     .specials = {none, none, perk(INTIMIDATE), none, casts(Spells::death, 0.2)},
     .materials = {{{turd, 4}}, {{rune2, 1}}, {{rune, 1}, {claw, 3}}, {{darkmatter, 1}}}},
    {.HP = {-10}, .attack = {5, 10, 15, 20, 25}, .magicAttack = {5, 10, 15, 20, 25},
     .resistance = {{Element::DARK, long100}, {Element::HOLY, down30}, {Status::DOOM_DEATH, long50}},
     .specials = {boosts(Element::DARK), none, gives(Status::BAD_LUCK, 1, 0.15)}},
};
// Each set summons another creature with the same 0.3, named by a string. The last normal list
// costs 20 * 950 + 30000 = 49000; the alternative one keeps the opal and asks for DogMage in place
// of the fur.
Equip puppyhat{
    Equip::HAT_MALE, {.key = "puppyhat", .icon = 363, .skin = 12},
    {.HP = {5, 10, 10, 15, 20}, .defence = {0, 5, 5, 10, 10}, .magicDefence = {0, 5, 5, 10, 10},
     .evade = {0, 5, 5, 10, 10},
     .resistance = {{Element::ICE, long50}, {Element::EARTH, long50}, {Status::WEAKENED_TIRED, long100}},
     .specials = {none, none, onDefend(Status::LOVED, 2), none, summons("DogTanuki", 0.3)},
     .materials = {{{wool, 4}}, {{fur, 4}}, {{fur, 15}, {leather, 3}}, {{fur, 20}, {opal, 1}}}},
    {.HP = {5, 5, 10, 10, 15}, .attack = {0, 5, 5, 10, 10}, .evade = {5, 5, 10, 10, 15},
     .resistance = {{Element::THUNDER, long50}, {Element::ICE, long50}, {Status::STUN, long100}},
     .specials = {none, none, perk(BOOST_CATCH), none, summons("DogWolf", 0.3)},
     .materials = {{}, {}, {}, {{"DogMage"}, {opal, 1}}}},
};
// The pumpkin in three of the four lists is the battle food from the item records, at 30 each, so
// the first list costs 150 and the second 600 + 1300 = 1900. As in headband, a boosts entry stands
// in the fifth place.
Equip pumpkinhead{
    Equip::HAT_MALE, {.key = "pumpkinhead", .icon = 364, .skin = 15},
    {.HP = {5, 5, 10, 10, 15}, .defence = {5, 5, 10, 10, 15}, .magicAttack = {5, 5, 10, 10, 15},
     .resistance = {{Element::DARK, long50}, {Element::BIO, long50}, {Status::CURSE_BAD_LUCK, long100}},
     .specials = {none, none, gives(Status::REGEN, 1, 0.15), none, casts(Spells::hellfire, 0.3)},
     .materials = {{{pumpkin, 5}}, {{pumpkin, 20}, {root, 2}}, {{amber, 8}, {root, 14}},
                   {{darkmatter, 1}, {pumpkin, 20}}}},
    {.HP = {5, 10, 15, 20, 25}, .defence = {0, 5, 5, 10, 10}, .magicDefence = {0, 5, 5, 10, 10},
     .resistance = {{Element::FIRE, long50}, {Element::EARTH, long50}, {Status::POISON_VIRUS, long100}},
     .specials = {none, none, perk(BOOST_FOOD), none, boosts(Element::FIRE)}},
};
// Spells::candycane is qualified because vm::Items has a key item of that name; without the prefix
// a different object would be meant. Snowballs, which can also be thrown, go into the second list,
// and the last one costs 15 * 6000 + 92000 = 182000.
Equip santahat{
    Equip::HAT_MALE, {.key = "santahat", .icon = 365, .skin = 19},
    {.HP = {5, 5, 10, 10, 15}, .defence = {0, 5, 5, 10, 10}, .magicDefence = {5, 10, 10, 15, 20},
     .resistance = {{Element::ICE, long100}, {Status::FREEZE_CHILL, long100}},
     .specials = {none, none, casts(Spells::present, 0.6), none, casts(Spells::candycane, 0.5)},
     .materials = {{{wool, 4}}, {{wool, 10}, {snowball, 10}}, {{satin, 4}, {ice, 8}}, {{satin, 15}, {diamond, 1}}}},
    {.HP = {0, 5, 5, 10, 10}, .magicAttack = {5, 5, 10, 10, 15}, .magicDefence = {5, 5, 10, 10, 15},
     .resistance = {{Element::ICE, long50}, {Element::HOLY, long50}, {Status::CURSE_BAD_LUCK, long100}},
     .specials = {none, none, perk(BOOST_BUFFS), none, casts(Spells::snow, 0.4)}},
};

}  // namespace vm::Equips
