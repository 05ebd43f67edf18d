/*
 * Defines 21 hats as data, which the catalogues in equip_lists.cpp reach by address; a hat's ID
 * comes from the table there, not from its position here. Stat lists run by level, from the first
 * to the fifth, and `specials` follows the same levels, with `none` holding the place of a level
 * that adds nothing. There are at most four material lists, one fewer than the levels. Between
 * them the hats use the icons 395 to 415 and the skins 2 to 22, each once.
 */
#include "items/records/equip_table.h"

// The hats of Lirien and Mireth. Each has its normal stats first and its alternative stats second.
namespace vm::Equips {

// The one hat whose normal stats add nothing before level five, where a 0.15 chance of two stacks
// of `AUTOLIFE` arrives. The four `none` entries are needed to put it there; with two of them it
// would come at level three. Its second set has a special at levels three and five, the commonest
// layout here.
Equip redribbon{
    Equip::HAT_FEMALE, {.key = "redribbon", .icon = 395, .skin = 3},
    {.attack = {0, 0, 0, 5, 10}, .defence = {0, 5, 10, 15, 20}, .magicAttack = {0, 0, 0, 5, 10},
     .magicDefence = {0, 5, 10, 15, 20},
     .resistance = {{Element::FIRE, long50}, {Element::ICE, long50}, {Element::THUNDER, long50}},
     .specials = {none, none, none, none, gives(Status::AUTOLIFE, 2, 0.15)},
     .materials = {{{wool, 1}}, {{silk, 1}}, {{satin, 1}, {gems, 10}}, {{satin, 3}, {gems, 20}}}},
    {.HP = {0, 5, 5, 10, 10}, .defence = {0, 5, 5, 10, 10}, .magicDefence = {5, 10, 10, 15, 20},
     .evade = {0, 5, 5, 10, 10},
     .resistance = {{Status::POISON_VIRUS, long100}, {Status::CURSE_BAD_LUCK, long100},
                    {Status::SYPHON_DISABLE, long100}},
     .specials = {none, none, onDefend(Status::GOOD_LUCK, 3), none, gives(Status::BLESS, 1, 0.2)}},
};
// Out of the icon sequence: it has 410, between `iceshards` and `royalcrown`, though it stands
// second here as in the save table. It also has a `SID` different from its `key`, so the two
// cannot be swapped for one another. Ending `specials` after the third entry is enough when levels
// four and five add nothing.
Equip orangebauble{
    Equip::HAT_FEMALE, {.key = "orangebauble", .SID = "fierybobble", .icon = 410, .skin = 22},
    {.defence = {5, 5, 5, 10, 10}, .magicAttack = {5, 5, 5, 10, 10}, .magicDefence = {0, 5, 10, 15, 25},
     .evade = {5, 5, 5, 10, 10},
     .resistance = {{Element::FIRE, long50}, {Element::THUNDER, long50}, {Element::HOLY, long50}},
     .specials = {none, none, summons("GloopWood", 0.25)},
     .materials = {{{geode, 1}}, {{amber, 1}}, {{amber, 7}}, {{magma, 7}, {amber, 7}}}},
    {.attack = {5, 5, 10, 10, 15}, .defence = {0, 5, 5, 10, 10}, .magicAttack = {5, 5, 10, 10, 15},
     .magicDefence = {0, 5, 5, 10, 10},
     .resistance = {{Element::FIRE, long50}, {Element::EARTH, long50}, {Status::BURN_SCORCH, long100}},
     .specials = {boosts(Element::FIRE), none, casts(Spells::ember, 0.9)}},
};
// Both sets resist `BIO` and gain a perk at level three and a spell at level five. `casts` stores
// the code `SUMMON` with the spell's address, so `medipack` and `purify` are found through
// `skill`, with a chance of 0.4 each.
Equip nursehat{
    Equip::HAT_FEMALE, {.key = "nursehat", .icon = 396, .skin = 2},
    {.HP = {0, 5, 5, 10, 10}, .magicAttack = {0, 5, 5, 10, 10}, .magicDefence = {5, 10, 10, 15, 20},
     .resistance = {{Element::BIO, long50}, {Element::HOLY, long50}, {Status::POISON_VIRUS, long100}},
     .specials = {none, none, perk(BOOST_HEALING), none, casts(Spells::medipack, 0.4)},
     .materials = {{{wool, 4}}, {{silk, 2}}, {{satin, 4}, {herb, 15}}, {{satin, 15}, {grail, 1}}}},
    {.HP = {5, 10, 10, 15, 20}, .defence = {0, 5, 5, 10, 10}, .magicDefence = {5, 5, 10, 10, 15},
     .resistance = {{Element::BIO, long50}, {Status::WEAKENED_TIRED, long100}, {Status::DOOM_DEATH, long50}},
     .specials = {none, none, perk(BOOST_FOOD), none, casts(Spells::purify, 0.4)}},
};
// The normal set pays for its stronger ice entry, `long100`, with a `down30` against fire, where
// the second set has two plain `long50` entries. The second set also has a material list of its
// own: the two empty lists before it keep it in third place. `"BearGrolar"` is a material given by
// a string and without a count, next to 9 `fur`.
Equip furhat{
    Equip::HAT_FEMALE, {.key = "furhat", .icon = 397, .skin = 8},
    {.HP = {0, 5, 5, 10, 10}, .defence = {5, 10, 10, 15, 20}, .magicDefence = {5, 5, 10, 10, 15},
     .resistance = {{Element::ICE, long100}, {Status::FREEZE_CHILL, long100}, {Element::FIRE, down30}},
     .specials = {none, none, perk(BOOST_BUFFS), none, casts(Spells::snowbunny, 0.7)},
     .materials = {{{fur, 1}}, {{fur, 3}, {wool, 10}}, {{fur, 15}, {sapphire, 1}}, {{diamond, 1}, {fur, 20}}}},
    {.attack = {0, 5, 5, 10, 10}, .defence = {5, 10, 10, 15, 20}, .magicDefence = {0, 5, 5, 10, 10},
     .resistance = {{Element::ICE, long50}, {Element::WIND, long50}, {Status::WEAKENED_TIRED, long100}},
     .specials = {none, none, scares("beasts"), none, casts(Spells::hail, 0.5)},
     .materials = {{}, {}, {{"BearGrolar"}, {fur, 9}}}},
};
// Two stats carry the normal set, 20 and 30 at level five, against three smaller ones in the
// second. The second set takes `long100` against `HOLY` and lists two resistances in place of the
// usual three. Its holy boost comes at level five; other hats that boost their element mostly do
// so at level one.
Equip popehat{
    Equip::HAT_FEMALE, {.key = "popehat", .icon = 398, .skin = 5},
    {.magicAttack = {5, 10, 10, 15, 20}, .magicDefence = {5, 10, 15, 25, 30},
     .resistance = {{Element::HOLY, long50}, {Element::DARK, long50}, {Status::CURSE_BAD_LUCK, long100}},
     .specials = {none, none, gives(Status::BLESS, 1, 0.25), none, casts(Spells::judgement, 0.15)},
     .materials = {{{wool, 4}}, {{silk, 2}}, {{gold, 2}, {satin, 2}}, {{grail, 1}}}},
    {.defence = {5, 5, 10, 10, 15}, .magicAttack = {5, 5, 10, 10, 15}, .magicDefence = {5, 10, 10, 15, 20},
     .resistance = {{Element::HOLY, long100}, {Status::DOOM_DEATH, long50}},
     .specials = {none, none, perk(BOOST_HEALING), none, boosts(Element::HOLY)}},
};
// The normal set boosts `BIO` from level one and adds `razorleaf` at level three, so nothing new
// comes at four or five. The second set keeps to levels three and five. Its materials are three
// empty lists and a fourth that asks for `"ChomperSeaweed"` and 4 `emerald`; dropping an empty
// list would move that demand to an earlier step.
Equip leafclip{
    Equip::HAT_FEMALE, {.key = "leafclip", .SID = "leafyhairclip", .icon = 399, .skin = 6},
    {.attack = {0, 5, 5, 10, 10}, .defence = {0, 5, 5, 10, 10}, .magicDefence = {5, 5, 10, 10, 15},
     .evade = {0, 5, 5, 10, 10},
     .resistance = {{Element::BIO, long50}, {Element::WIND, long50}, {Status::POISON_VIRUS, long100}},
     .specials = {boosts(Element::BIO), none, casts(Spells::razorleaf, 0.7)},
     .materials = {{{herb, 2}}, {{herb, 7}, {root, 2}}, {{emerald, 3}}, {{emerald, 9}, {opal, 1}}}},
    {.magicAttack = {5, 5, 10, 10, 15}, .magicDefence = {5, 5, 10, 10, 15}, .evade = {5, 5, 10, 10, 15},
     .resistance = {{Element::BIO, long50}, {Element::WATER, long50}, {Status::WEAKENED_TIRED, long100}},
     .specials = {none, none, onDefend(Status::REGEN, 2), none, casts(Spells::vines, 0.5)},
     .materials = {{}, {}, {}, {{"ChomperSeaweed"}, {emerald, 4}}}},
};
// The 40 in `onDefend(Stats::ATTACK, 40)` is an amount for a stat, since the argument's type picks
// the `DEFEND_BUFF` overload; in `gives(Status::BERSERK, 1, 0.08)` the 1 is a number of stacks.
// That chance of 0.08 is the lowest in this table, shared with the `HASTE` of `bunnyears`.
Equip cowhorns{
    Equip::HAT_FEMALE, {.key = "cowhorns", .SID = "curlyhorns", .icon = 400, .skin = 7},
    {.HP = {5, 5, 10, 10, 15}, .attack = {5, 10, 10, 15, 20}, .defence = {5, 5, 10, 10, 15},
     .resistance = {{Element::EARTH, long50}, {Status::STAGGER_CONFUSE, long100}, {Status::LIGHT_HEAVY, long100}},
     .specials = {none, none, onDefend(Stats::ATTACK, 40), none, gives(Status::BERSERK, 1, 0.08)},
     .materials = {{{turd, 4}}, {{leather, 1}}, {{spike, 5}, {leather, 3}}, {{scales, 2}, {spike, 8}}}},
    {.HP = {5, 10, 15, 20, 25}, .defence = {5, 10, 10, 15, 20},
     .resistance = {{Element::EARTH, long50}, {Element::ICE, long50}, {Status::STUN, long100}},
     .specials = {none, none, perk(BOOST_FOOD), none, gives(Status::BRAVE, 2, 0.2)}},
};
// `summons` takes a string where `casts` takes a spell: `"CatNinja"` goes into `summonKey`, and a
// misspelt name would still compile. The `AUTOLIFE` of the second set is weaker than that of
// `redribbon`, one stack at 0.1 against two at 0.15.
Equip catears{
    Equip::HAT_FEMALE, {.key = "catears", .SID = "kittyears", .icon = 401, .skin = 4},
    {.attack = {0, 5, 5, 10, 10}, .accuracy = {0, 5, 5, 10, 10}, .evade = {5, 10, 15, 20, 25},
     .resistance = {{Element::DARK, long50}, {Status::STUN, long100}, {Status::CURSE_BAD_LUCK, long100}},
     .specials = {none, none, summons("CatNinja", 0.3), none, gives(Status::GOOD_LUCK, 2, 0.2)},
     .materials = {{{wool, 4}}, {{fur, 4}}, {{fur, 15}, {satin, 2}}, {{satin, 15}, {opal, 1}}}},
    {.attack = {5, 5, 10, 10, 15}, .magicAttack = {0, 5, 5, 10, 10}, .evade = {5, 10, 10, 15, 20},
     .resistance = {{Element::DARK, long50}, {Element::WIND, long50}, {Status::DOOM_DEATH, long100}},
     .specials = {none, none, perk(STEAL), none, gives(Status::AUTOLIFE, 1, 0.1)}},
};
// The normal set pairs a spell at level three with `onDefend(Status::REGEN, 2)` at level five; the
// latter has no chance to state, because `onDefend` takes none. The second set moves its specials
// forward to levels one and three. Every step of the materials calls for `flower`: 2, 10, 15 and
// 20.
Equip flowerbobble{
    Equip::HAT_FEMALE, {.key = "flowerbobble", .icon = 402, .skin = 9},
    {.HP = {0, 5, 5, 10, 10}, .magicAttack = {0, 5, 5, 10, 10}, .magicDefence = {5, 10, 10, 15, 20},
     .resistance = {{Element::BIO, long50}, {Element::EARTH, long50}, {Status::WEAKENED_TIRED, long100}},
     .specials = {none, none, casts(Spells::gaiabloom, 0.3), none, onDefend(Status::REGEN, 2)},
     .materials = {{{flower, 2}}, {{flower, 10}, {butterflywing, 1}}, {{flower, 15}, {emerald, 1}},
                   {{opal, 3}, {flower, 20}}}},
    {.magicAttack = {5, 10, 10, 15, 20}, .magicDefence = {5, 5, 10, 10, 15}, .evade = {0, 5, 5, 10, 10},
     .resistance = {{Element::EARTH, long50}, {Element::WATER, long50}, {Status::POISON_VIRUS, long100}},
     .specials = {boosts(Element::EARTH), none, casts(Spells::blossom, 0.4)}},
};
// The normal set's `long100` against darkness comes with `down30` against `HOLY`. All its strength
// is in the two magic stats, 25 and 15 at level five, while the second set reaches the same total
// of 40 over three stats. The second set changes the last material list alone, to `"GloopAsh"` and
// 1 `darkmatter`.
Equip darkbauble{
    Equip::HAT_FEMALE, {.key = "darkbauble", .SID = "darkbobble", .icon = 403, .skin = 10},
    {.magicAttack = {5, 10, 15, 20, 25}, .magicDefence = {5, 5, 10, 10, 15},
     .resistance = {{Element::DARK, long100}, {Status::CURSE_BAD_LUCK, long100}, {Element::HOLY, down30}},
     .specials = {boosts(Element::DARK), none, casts(Spells::pulse, 0.5)},
     .materials = {{{gems, 1}}, {{rune2, 1}}, {{rune, 1}, {gems, 9}}, {{darkmatter, 1}}}},
    {.attack = {5, 5, 10, 10, 15}, .magicAttack = {5, 5, 10, 10, 15}, .evade = {0, 5, 5, 10, 10},
     .resistance = {{Element::DARK, long50}, {Element::THUNDER, long50}, {Status::SYPHON_DISABLE, long100}},
     .specials = {none, none, perk(BOOST_DEBUFFS), none, casts(Spells::darken, 0.4)},
     .materials = {{}, {}, {}, {{"GloopAsh"}, {darkmatter, 1}}}},
};
// The word in `scares("slimes")` names a group and the one in `summons("SlimeBunny", 0.3)` a
// single foe class; they land in different fields, so neither can stand in for the other. In the
// fourth material list `"SlimeMouse"` follows an item, which shows that the two kinds of entry may
// come in either order. The second set asks for 1 `opal` in its place.
Equip slimebunny{
    Equip::HAT_FEMALE, {.key = "slimebunny", .icon = 404, .skin = 11},
    {.HP = {5, 10, 15, 20, 25}, .defence = {0, 5, 5, 10, 10}, .magicDefence = {5, 5, 10, 10, 15},
     .resistance = {{Element::WATER, long50}, {Element::BIO, long50}, {Status::DRY_WET, long100}},
     .specials = {none, none, scares("slimes"), none, summons("SlimeBunny", 0.3)},
     .materials = {{{water, 1}}, {{water, 2}, {apple, 5}}, {{virus, 7}, {cupcake, 9}},
                   {{moonpearl, 2}, {"SlimeMouse"}}}},
    {.HP = {5, 5, 10, 10, 15}, .magicAttack = {0, 5, 5, 10, 10}, .magicDefence = {5, 10, 10, 15, 20},
     .resistance = {{Element::HOLY, long50}, {Element::WATER, long50}, {Status::DISPEL, long100}},
     .specials = {none, none, perk(BOOST_HEALING), none, gives(Status::REGEN, 1, 0.2)},
     .materials = {{}, {}, {}, {{moonpearl, 2}, {opal, 1}}}},
};
// `shuriken` is a material here, 10 for the second list and 15 for the third, though it is also an
// item that can be thrown in battle; both uses draw on one record. `onDefend(Status::INVISIBLE,
// 1)` in the second set gives one stack.
Equip ninjachopsticks{
    Equip::HAT_FEMALE, {.key = "ninjachopsticks", .icon = 405, .skin = 12},
    {.attack = {5, 5, 10, 10, 15}, .accuracy = {5, 5, 10, 10, 15}, .evade = {5, 10, 10, 15, 20},
     .resistance = {{Element::WIND, long50}, {Element::DARK, long50}, {Status::STAGGER_CONFUSE, long100}},
     .specials = {none, none, perk(BOOST_THROWS), none, casts(Spells::talisman, 0.6)},
     .materials = {{{wood, 2}}, {{shuriken, 10}}, {{shuriken, 15}, {silver, 2}}, {{mythril, 1}}}},
    {.attack = {5, 10, 10, 15, 20}, .evade = {5, 10, 10, 15, 20},
     .resistance = {{Element::BIO, long50}, {Status::POISON_VIRUS, long100}, {Status::STUN, long50}},
     .specials = {none, none, perk(BOOST_STATUS), none, onDefend(Status::INVISIBLE, 1)}},
};
// The normal set raises four stats, which come to 65 at level five, the highest sum in this table.
// The second set raises three, and is one of the four sets here with a `down` entry: `long100`
// against `THUNDER` is set off by `down30` against `WATER`. Its own material list is the third,
// with `"Defender1"` and 1 `cpu`.
Equip robotears{
    Equip::HAT_FEMALE, {.key = "robotears", .icon = 406, .skin = 13},
    {.defence = {5, 5, 10, 10, 15}, .magicAttack = {5, 5, 10, 10, 15}, .magicDefence = {5, 5, 10, 10, 15},
     .accuracy = {5, 10, 10, 15, 20},
     .resistance = {{Element::THUNDER, long50}, {Element::BOMB, long50}, {Status::SYPHON_DISABLE, long100}},
     .specials = {none, none, summons("FlybotYellow", 0.3), none, gives(Status::GOOD_LUCK, 2, 0.2)},
     .materials = {{{spring, 2}}, {{floppy, 2}}, {{cpu, 1}}, {{gamechild, 1}, {cpu, 2}}}},
    {.attack = {5, 5, 10, 10, 15}, .defence = {5, 10, 10, 15, 20}, .accuracy = {5, 10, 15, 20, 25},
     .resistance = {{Element::THUNDER, long100}, {Status::STAGGER_CONFUSE, long50}, {Element::WATER, down30}},
     .specials = {boosts(Element::THUNDER), none, casts(Spells::electrongun, 0.3)},
     .materials = {{}, {}, {{"Defender1"}, {cpu, 1}}}},
};
// Both sets add the same perk, `BOOST_DEBUFFS`, at level three, so they part ways at level five: a
// 0.35 chance of `teradrill` in the first, a boost for `BOMB` in the second. Here the element
// boost comes last, as it does for `popehat`.
Equip drillbits{
    Equip::HAT_FEMALE, {.key = "drillbits", .icon = 407, .skin = 14},
    {.attack = {5, 10, 10, 15, 20}, .defence = {5, 10, 10, 15, 20},
     .resistance = {{Element::EARTH, long50}, {Element::BOMB, long50}, {Status::LIGHT_HEAVY, long100}},
     .specials = {none, none, perk(BOOST_DEBUFFS), none, casts(Spells::teradrill, 0.35)},
     .materials = {{{iron, 4}}, {{gear, 2}}, {{gear, 9}, {steel, 6}}, {{diamond, 1}, {gear, 16}}}},
    {.attack = {5, 5, 10, 10, 15}, .defence = {5, 5, 10, 10, 15}, .accuracy = {5, 10, 10, 15, 20},
     .resistance = {{Element::EARTH, long50}, {Element::THUNDER, long50}, {Status::STUN, long100}},
     .specials = {none, none, perk(BOOST_DEBUFFS), none, boosts(Element::BOMB)}},
};
// Built around `evade`, which reaches 30 in the normal set while `defence` stops at 5 and gives
// nothing for the first two levels. `onDefend(Stats::EVADE, 40)` adds to the same stat when
// defending. The second set casts `snowbunny` at 0.7, exactly as the normal set of `furhat` does.
Equip bunnyears{
    Equip::HAT_FEMALE, {.key = "bunnyears", .icon = 408, .skin = 15},
    {.defence = {0, 0, 5, 5, 5}, .magicDefence = {0, 5, 5, 10, 10}, .evade = {5, 10, 15, 25, 30},
     .resistance = {{Element::WIND, long50}, {Status::LIGHT_HEAVY, long100}, {Status::STUN, long100}},
     .specials = {none, none, gives(Status::HASTE, 1, 0.08), none, onDefend(Stats::EVADE, 40)},
     .materials = {{{wool, 4}}, {{fur, 4}}, {{satin, 4}, {fur, 9}}, {{moonpearl, 2}, {satin, 6}}}},
    {.HP = {0, 5, 5, 10, 10}, .magicAttack = {0, 5, 5, 10, 10}, .evade = {5, 10, 15, 20, 25},
     .resistance = {{Element::HOLY, long50}, {Status::CURSE_BAD_LUCK, long100}, {Status::STAGGER_CONFUSE, long50}},
     .specials = {none, none, gives(Status::GOOD_LUCK, 2, 0.3), none, casts(Spells::snowbunny, 0.7)}},
};
// The second set is the most one-sided here: `long150` against `ICE`, `down50` against `FIRE`, and
// the one negative number among these stats, the -10 for `defence`. In return both magic stats
// climb to 25. Its `gives(Status::CHILL, 1, 0.2)` goes with a resistance to `FREEZE_CHILL`.
Equip iceshards{
    Equip::HAT_FEMALE, {.key = "iceshards", .icon = 409, .skin = 16},
    {.defence = {0, 5, 5, 10, 10}, .magicAttack = {5, 10, 10, 15, 20}, .magicDefence = {5, 10, 10, 15, 20},
     .resistance = {{Element::ICE, long50}, {Element::WATER, long50}, {Status::BURN_SCORCH, long100}},
     .specials = {boosts(Element::ICE), none, casts(Spells::iceshard, 0.6)},
     .materials = {{{snowball, 4}}, {{ice, 4}}, {{sapphire, 2}, {"CreepIcicle"}}, {{diamond, 1}, {ice, 20}}}},
    {.defence = {-10}, .magicAttack = {5, 10, 15, 20, 25}, .magicDefence = {5, 10, 15, 20, 25},
     .resistance = {{Element::ICE, long150}, {Status::FREEZE_CHILL, long100}, {Element::FIRE, down50}},
     .specials = {none, none, gives(Status::CHILL, 1, 0.2), none, casts(Spells::glacialglaive, 0.3)}},
};
// Takes icon 411, since 410 belongs to `orangebauble`. Neither set casts or summons: each has a
// perk at level three, `BOOST_BUFFS` or `INTIMIDATE`, and a status at level five with one stack,
// at 0.2 for `MORALE` and 0.15 for `LOVED`.
Equip royalcrown{
    Equip::HAT_FEMALE, {.key = "royalcrown", .icon = 411, .skin = 17},
    {.HP = {0, 5, 5, 10, 10}, .defence = {5, 5, 10, 10, 15}, .magicAttack = {5, 5, 10, 10, 15},
     .magicDefence = {5, 5, 10, 10, 15},
     .resistance = {{Element::HOLY, long50}, {Status::DISPEL, long100}, {Status::STAGGER_CONFUSE, long100}},
     .specials = {none, none, perk(BOOST_BUFFS), none, gives(Status::MORALE, 1, 0.2)},
     .materials = {{{buckle, 1}}, {{silver, 1}, {gems, 1}}, {{gold, 2}, {ruby, 1}}, {{grail, 1}, {diamond, 1}}}},
    {.attack = {5, 5, 10, 10, 15}, .magicAttack = {5, 5, 10, 10, 15}, .magicDefence = {5, 5, 10, 10, 15},
     .resistance = {{Element::HOLY, long50}, {Element::DARK, long50}, {Status::DOOM_DEATH, long100}},
     .specials = {none, none, perk(INTIMIDATE), none, gives(Status::LOVED, 1, 0.15)}},
};
// The second set has two resistances, a `long100` against `THUNDER` and a `long50` against `STUN`,
// the same shape as that of `popehat`. It gives up the water boost of level one and works at
// levels three and five. Its fourth material list replaces 2 `lego` and 1 `moonpearl` with
// `"FishSteam"` and 1 `lego`.
Equip rubberduck{
    Equip::HAT_FEMALE, {.key = "rubberduck", .icon = 412, .skin = 18},
    {.HP = {5, 5, 10, 10, 15}, .defence = {5, 5, 10, 10, 15}, .magicDefence = {5, 5, 10, 10, 15},
     .resistance = {{Element::WATER, long50}, {Element::THUNDER, long50}, {Status::DRY_WET, long100}},
     .specials = {boosts(Element::WATER), none, casts(Spells::rain, 0.6)},
     .materials = {{{seashell, 4}}, {{plastic, 2}}, {{plastic, 8}, {water, 8}}, {{lego, 2}, {moonpearl, 1}}}},
    {.HP = {0, 5, 5, 10, 10}, .magicDefence = {5, 10, 15, 20, 25}, .evade = {0, 5, 5, 10, 10},
     .resistance = {{Element::THUNDER, long100}, {Status::STUN, long50}},
     .specials = {none, none, casts(Spells::bubblering, 0.5), none, onDefend(Status::LOVED, 2)},
     .materials = {{}, {}, {}, {{"FishSteam"}, {lego, 1}}}},
};
// The normal set's `HP` climbs to 30, the highest number for that stat here, and
// `onDefend(Stats::HP, 30)` builds on it with an amount rather than stacks. The second set starts
// with a `WATER` boost at level one and casts `highgravity` at level three.
Equip blueelephant{
    Equip::HAT_FEMALE, {.key = "blueelephant", .icon = 413, .skin = 19},
    {.HP = {5, 10, 15, 25, 30}, .defence = {5, 5, 10, 10, 15}, .magicDefence = {0, 5, 5, 10, 10},
     .resistance = {{Element::WATER, long50}, {Element::ICE, long50}, {Status::LIGHT_HEAVY, long100}},
     .specials = {none, none, onDefend(Stats::HP, 30), none, casts(Spells::whirlpool, 0.5)},
     .materials = {{{wool, 4}}, {{water, 2}, {wool, 10}}, {{sapphire, 2}, {silk, 4}},
                   {{moonpearl, 2}, {"MammothCamel"}}}},
    {.HP = {10, 15, 20, 25}, .defence = {5, 10, 10, 15, 20}, .magicDefence = {5, 10, 10, 15, 20},
     .resistance = {{Element::WATER, long50}, {Element::EARTH, long50}, {Status::STAGGER_CONFUSE, long100}},
     .specials = {boosts(Element::WATER), none, casts(Spells::highgravity, 0.5)}},
};
// In the normal set the spell comes first and the perk last, the reverse of the second set;
// position alone decides the level, so swapping the two entries would swap when they arrive. The
// 0.8 for `spiderweb` is twice the 0.4 for `spiders`.
Equip spiderbobble{
    Equip::HAT_FEMALE, {.key = "spiderbobble", .icon = 414, .skin = 20},
    {.magicAttack = {5, 5, 10, 10, 15}, .magicDefence = {0, 5, 5, 10, 10}, .evade = {5, 5, 10, 10, 15},
     .resistance = {{Element::DARK, long50}, {Element::BIO, long50}, {Status::POISON_VIRUS, long100}},
     .specials = {none, none, casts(Spells::spiderweb, 0.8), none, perk(BOOST_DEBUFFS)},
     .materials = {{{wool, 4}}, {{silk, 2}}, {{virus, 7}, {silk, 4}}, {{darkmatter, 1}, {silk, 5}}}},
    {.attack = {5, 5, 10, 10, 15}, .accuracy = {5, 5, 10, 10, 15}, .evade = {5, 5, 10, 10, 15},
     .resistance = {{Element::BIO, long50}, {Status::CURSE_BAD_LUCK, long100}, {Status::WEAKENED_TIRED, long50}},
     .specials = {none, none, perk(BOOST_STATUS), none, casts(Spells::spiders, 0.4)}},
};
// Raspberries, a battle food, serve as a material here: 10 of them with 1 `ice` make up the second
// list, so eating them and upgrading compete for one stock. As with `spiderbobble`, the normal set
// has its spell at level three and its perk at level five, and the second set has them the other
// way round.
Equip hollyhairpin{
    Equip::HAT_FEMALE, {.key = "hollyhairpin", .icon = 415, .skin = 21},
    {.HP = {0, 5, 5, 10, 10}, .magicAttack = {0, 5, 5, 10, 10}, .magicDefence = {5, 10, 10, 15, 20},
     .resistance = {{Element::ICE, long50}, {Element::BIO, long50}, {Status::FREEZE_CHILL, long100}},
     .specials = {none, none, casts(Spells::candycane2, 0.35), none, perk(BOOST_BUFFS)},
     .materials = {{{herb, 2}}, {{raspberries, 10}, {ice, 1}}, {{emerald, 2}, {ruby, 1}}, {{opal, 3}, {ruby, 6}}}},
    {.HP = {5, 5, 10, 10, 15}, .defence = {5, 5, 10, 10, 15}, .magicDefence = {5, 5, 10, 10, 15},
     .resistance = {{Element::ICE, long50}, {Element::HOLY, long50}, {Status::POISON_VIRUS, long100}},
     .specials = {none, none, perk(BOOST_HEALING), none, casts(Spells::present, 0.6)}},
};

}  // namespace vm::Equips
