/*
 * Supplies the fixed starting data of the five heroes and of a plain record 0, from one table that
 * is built on first use and handed out by reference. A hero's number is its position in the table,
 * so the rows must keep their order to agree with playerNo and the constants in the hero moves.
 * Skills and equipment are held as addresses of shared objects, not as copies: a spell listed in
 * several sets is one object, and a change to it shows through all of them. The records themselves
 * are const, so whatever grows during play has to be kept elsewhere.
 */
#include "battle/heroes.h"

#include "items/equips.h"
#include "shell/constants.h"
#include "skills/spells.h"

namespace vm {

// Accepts 0 to 5. The reference stays valid until the program ends, so callers may keep it. The
// using directive below lets the table name spells directly; Spells::log is still written in full
// because a bare log could also mean the C math function.
const HeroRecord& heroRecord(int heroNumber) {
    using namespace Spells;
    // One factor serves both kinds of attack and another both kinds of defence, so changing one
    // shifts the heroes together and keeps their proportions. HP is written unscaled, and so are
    // the numbers of record 0.
    constexpr double ATK = Constants::ATK_MOD, DEF = Constants::DEF_MOD;
    // Accuracy and evade are scaled apart because a hit weighs one against the other: raising ACC
    // alone makes heroes hit more often, raising EVA alone makes them harder to hit.
    constexpr double ACC = Constants::ACC_MOD, EVA = Constants::EVA_MOD;
    // Fields must be named in the order HeroRecord declares them, as designated initializers
    // require. What a row leaves out takes its default: record 0 has an empty graphicType, null
    // berserk skills, four empty skill sets and zero for HP, both defences and evade. Its
    // equipment points to Equips::empty rather than null, so those pointers can be followed in all
    // six records. Set lengths differ, from 6 main skills in Dravik's second set to 20 in his
    // fourth. A nullptr inside a list holds a place, as before rapture, which thereby stays at
    // index 6 for Dravik, Lirien and Tovrek; code that walks a list must skip it.
    static const std::array<HeroRecord, 6> kHeroes{{
        {.skin = 0, .weapon = &Equips::empty, .armor = &Equips::empty, .hat = &Equips::empty,
         .stats = {.attack = 8, .magicAttack = 8, .accuracy = 6}},
{.graphicType = "Dravik",
.skin = 20,
.weapon = &Equips::ultrapro9000,
.armor = &Equips::hoboclothes,
.hat = &Equips::captainhat,
.stats = {.HP = 210, .attack = 6.6 * ATK, .magicAttack = 5.4 * ATK, .defence = 6.2 * DEF, .magicDefence = 5 * DEF, .accuracy = 4 * ACC, .evade = 4 * EVA},
.berserkSkills = {&quickslash, &unleash, &legend},
.skillSets = {{
{.main = {&quickslash, &slicingcyclone, &unleash, &revenge, &legend, &stealitem, &temper, &lightblade, &earthedge, &geysergush, &firespire, &frostfragment, &nettleknife, &protect},
.limit = {&slash, &cleaver, &ragnarok}},
{.main = {&quickslash, &stealitem, &temper, &lightblade, &earthedge, &geysergush},
.limit = {&slash, &cleaver}},
{.main = {&quickslash, &slicingcyclone, &unleash, &revenge, &legend, &stealitem, &temper, &lightblade, &quakespikes, &pouringpike, &firespire, &frostfragment, &nettleknife, &laserblade, &bullet, &gale, &protect},
.limit = {&slash, &cleaver, &ragnarok}},
{.main = {&quickslash, &slicingcyclone, &unleash, &revenge, &legend, &stealitem, &temper, &holysword, &cataclysmiccut, &surgingskewer, &lavalance, &glacialglaive, &shreddingshrub, &lasersword, &teradrill, &bigbullet, &tempest, &protect, &guardian, &powermetal},
.limit = {&slash, &cleaver, &ragnarok, &annihilate, &deathmetal, nullptr, &rapture}},
}}},
{.graphicType = "Lirien",
.skin = 16,
.weapon = &Equips::darktooth,
.armor = &Equips::reddress,
.hat = &Equips::redribbon,
.stats = {.HP = 165, .attack = 4.2 * ATK, .magicAttack = 7.1 * ATK, .defence = 5.4 * DEF, .magicDefence = 6.3 * DEF, .accuracy = 4.1 * ACC, .evade = 4.3 * EVA},
.berserkSkills = {&luckystar, &starshower, &luckystar},
.skillSets = {{
{.main = {&luckystar, &starpower, &cleanse, &fire, &ice, &thunder, &toxic, &pulse, &pulsar, &shine, &judgement, &spectrum, &syphon, &heal},
.limit = {&staffstrike, &kyun, &genesis}},
{.main = {&fire, &ice, &thunder, &heal, &bubbles, &energy, &air},
.limit = {&staffstrike, &kyun}},
{.main = {&luckystar, &starpower, &cleanse, &fireball, &iceshard, &thunderbolt, &toxic, &pulse, &shine, &spectrum, &syphon, &healmore, &whirlpool, &airwave, &energybomb, &barrier, &purify},
.limit = {&staffstrike, &kyun, &genesis}},
{.main = {&starshower, &starpower, &cleanse, &firestorm, &icestorm, &thunderstorm, &toxic, &pulse, &pulsar, &shine, &judgement, &spectrum2, &syphon2, &healmore, &vortex, &shockwave, &energybarrage, &barrier, &revive, &purify},
.limit = {&staffstrike, &kyun, &genesis, nullptr, &supernova, &blackhole, &rapture}},
}}},
{.graphicType = "Tovrek",
.skin = 22,
.weapon = &Equips::shadowblaster,
.armor = &Equips::officercoat,
.hat = &Equips::officerhat,
.stats = {.HP = 185, .attack = 6.1 * ATK, .magicAttack = 6.2 * ATK, .defence = 5.5 * DEF, .magicDefence = 5.5 * DEF, .accuracy = 4.7 * ACC, .evade = 3.9 * EVA},
.berserkSkills = {&snipe, &doubleshot, &unloadd},
.skillSets = {{
{.main = {&snipe, &doubleshot, &unloadd, &plasma, &flameshot, &darkblast, &airstrike1, &crush, &tankgun, &airstrike3, &poisongas, &medipack, &hyperbeam, &debilitate},
.limit = {&pistolwhip, &oblivion, &nuke, &ion}},
{.main = {&snipe, &doubleshot, &plasma, &flameshot, &darkblast, &lockon},
.limit = {&pistolwhip, &oblivion}},
{.main = {&snipe, &doubleshot, &plasmawave, &flameburst, &gravitysurge, &airstrike1, &crush, &tankgun, &poisongas, &medipack, &lockon, &flare, &debilitate, &enfeeble},
.limit = {&pistolwhip, &oblivion, &nuke}},
{.main = {&snipe, &doubleshot, &unloadd, &plasmacross, &bullethell, &antimatter, &airstrike2, &crush, &tankgun, &airstrike3, &poisongas, &medipack2, &hyperbeam, &lockon, &flare, &debilitate, &enfeeble, &holyfire, &dispel, nullptr},
.limit = {&pistolwhip, &oblivion, &nuke, &ion, &blackhole, nullptr, &rapture}},
}}},
{.graphicType = "Mireth",
.skin = 10,
.weapon = &Equips::fairybow,
.armor = &Equips::rangerskirt,
.hat = &Equips::orangebauble,
.stats = {.HP = 175, .attack = 6.2 * ATK, .magicAttack = 6 * ATK, .defence = 5.5 * DEF, .magicDefence = 5.4 * DEF, .accuracy = 4.4 * ACC, .evade = 4.5 * EVA},
.berserkSkills = {&piercingshot, &comboshot, &arrowrain},
.skillSets = {{
{.main = {&piercingshot, &arrowrain, &comboshot, &bowwhack, &razorleaf, &Spells::log, &gust, &soularrow, &sparkarrow, &aquaarrow, &frostarrow, &nitroarrow, &renew, &dispel},
.limit = {&arrowcut, &motherearth, &mightyoak}},
{.main = {&piercingshot, &bowwhack, &gust, &renew, &ivy, &gaiaglow},
.limit = {&arrowcut, &motherearth, &mightyoak}},
{.main = {&piercingshot, &comboshot, &bowwhack, &razorleaf, &Spells::log, &whirlwind, &soularrow, &sparkarrow, &aquaarrow, &frostarrow, &nitroarrow, &remedy, &bind, &gaiabloom, &vines, &sawblade},
.limit = {&arrowcut, &motherearth, &mightyoak}},
{.main = {&piercingshot, &arrowrain, &comboshot, &bowwhack, &razorleaf2, &lumber, &hurricane, &soularrow2, &sparkarrow2, &aquaarrow2, &frostarrow2, &nitroarrow2, &remedy, &bind, &gaiablossom, &vines, &reflex, &firespin, &screamer, &snowcat},
.limit = {&arrowcut, &motherearth, &mightyoak, &abzero, &tsunami, &annihilate}},
}}},
{.graphicType = "Whiskett",
.skin = 1,
.weapon = &Equips::steelbuckler,
.armor = &Equips::heroicarmor,
.hat = &Equips::knighthelmet,
.stats = {.HP = 110, .attack = 6.5 * ATK, .magicAttack = 6.1 * ATK, .defence = 5.3 * DEF, .magicDefence = 5.9 * DEF, .accuracy = 4.3 * ACC, .evade = 7.6 * EVA},
.berserkSkills = {&swiftslash, &sworddance3, &rapidslash2},
.skillSets = {{
{.main = {&swiftslash, &sworddance, &rapidslash, &windslash, &waterslash, &lightningslash, &holyslash, &darkslash, &charm, &berserk, &starblast, &ninelives, &sushicat, &barrier},
.limit = {&backstab, &thedestroyer, &thecreator}},
{.main = {&sworddance, &rapidslash, &berserk, &charm, &sushicat, &partytime},
.limit = {&backstab, &thecreator}},
{.main = {&swiftslash, &sworddance2, &rapidslash, &windslash, &waterslash, &lightningslash, &holyslash, &darkslash, &charm, &berserk, &sushicat2, &snowbunny, &partytime, &laserblade},
.limit = {&backstab, &thedestroyer, &thecreator}},
{.main = {&swiftslash, &sworddance3, &rapidslash2, &windslash2, &waterslash2, &lightningslash2, &holyslash2, &darkslash2, &charm2, &berserk2, &starblast, &ninelives, &sushicat2, &snowcat, &reflex, &partytime, &firespin, &lasersword, &screamer, &bigbullet, &powermetal},
.limit = {&backstab, &thedestroyer, &thecreator, &annihilate, &tsunami, &rapture}},
}}},
    }};
    // The checked at() throws std::out_of_range for a number past 5. A negative number turns into
    // a huge unsigned index and throws as well, so a bad hero number stops here instead of reading
    // beyond the table.
    return kHeroes.at(heroNumber);
}

}  // namespace vm
