/*
 * Groups the skill records into the ordered lists that the rest of the program reads. Each list
 * starts as a constexpr array of pointers to the shared Spell objects, and is then published in
 * one of two ways. A plain span shows exactly what was typed into the array, while a Catalogue
 * pairs the array with a test for which skills belong. The same skill may stand in several lists
 * at different positions, so an index has meaning only within its own list. Only kAllSpells sets
 * the IDs used in saves.
 */
#include "skills/spells.h"

#include "progress/save_data.h"

namespace vm::Spells {

namespace {

// What a hero may learn: it has levels to buy. A summon is the caught foe's, and has none.
bool learnable(const Spell& skill) {
    // Looks at whether AP has entries, not at their amounts, so staffstrike's {0, 200, 2000}
    // counts as having levels even though the first value is zero. The other three catalogues
    // reach this check through bonusSkill, so a change here affects them as well as ALL_SPELLS.
    return !skill.AP.empty() && !skill.isSummon;
}

bool bonusSkill(const Spell& skill) {
    return learnable(skill) && skill.isBonus();
}

}  // namespace

// The last ten entries are the skills of kBonusLimits in a different order: annihilate opens that
// array but is sixteenth here. An index into one cannot be used on the other.
constexpr Spell* const kLimitBreaks[] = {
    &cleaver, &ragnarok, &kyun,      &genesis, &oblivion,   &nuke,     &mightyoak, &motherearth, &thedestroyer, &thecreator,
    &ion,     &supernova, &blackhole, &tsunami, &deathmetal, &annihilate, &abzero, &rapture,     &sevenswords,  &artattack,
};
// Adding or removing a limit break without resizing SaveData::limitsList stops the build here.
// Only the two counts are compared, so swapping entries still compiles.
static_assert(std::size(kLimitBreaks) == std::tuple_size_v<decltype(SaveData::limitsList)>);
// The span holds no copy, only a view of the array above. The array has static storage, so the
// view stays valid for the whole run; the same goes for the other spans below.
const std::span<Spell* const> LIMIT_BREAKS = kLimitBreaks;

// None of these appears in kAllSpells, so a tactic has no ID from the save table's own entries.
constexpr Spell* const kAllTactics[] = {
    &defend, &swap, &standby1, &standby2, &scan, &flee, &skip, &capture,
};
const std::span<Spell* const> ALL_TACTICS = kAllTactics;

constexpr Spell* const kAllDravikSpells[] = {
    &earthedge, &quakespikes, &cataclysmiccut, &geysergush, &pouringpike, &surgingskewer, &frostfragment,
    &glacialglaive, &slicingcyclone, &stealitem, &firespire, &lavalance, &nettleknife, &shreddingshrub, &legend,
    &lightblade, &holysword, &unleash, &quickslash, &temper, &revenge,
};
const std::span<Spell* const> ALL_DRAVIK_SPELLS = kAllDravikSpells;

// Leaves out three records from lirien.cpp: staffstrike, kyun and genesis. All three are still in
// kAllSpells, and the last two are also in kLimitBreaks, so this is not the full set of Lirien's
// skills.
constexpr Spell* const kAllLirienSpells[] = {
    &cleanse, &luckystar, &starshower, &starpower, &toxic, &fire, &fireball, &firestorm, &thunder, &thunderbolt,
    &thunderstorm, &ice, &iceshard, &icestorm, &pulse, &pulsar, &spectrum, &spectrum2, &shine, &judgement, &syphon,
    &syphon2,
};
const std::span<Spell* const> ALL_LIRIEN_SPELLS = kAllLirienSpells;

constexpr Spell* const kAllTovrekSpells[] = {
    &snipe, &doubleshot, &unloadd, &flameshot, &flameburst, &bullethell, &plasma, &plasmawave, &plasmacross,
    &poisongas, &airstrike1, &airstrike2, &airstrike3, &medipack, &medipack2, &tankgun, &crush, &hyperbeam, &darkblast,
    &gravitysurge, &antimatter,
};
const std::span<Spell* const> ALL_TOVREK_SPELLS = kAllTovrekSpells;

// Numbered forms are separate records and each needs its own entry, such as razorleaf and
// razorleaf2. A shared name does not decide the list: razorleaf3 is in kUnlisted.
constexpr Spell* const kAllMirethSpells[] = {
    &bowwhack, &gust, &whirlwind, &hurricane, &log, &lumber, &razorleaf, &razorleaf2, &soularrow, &soularrow2,
    &frostarrow, &frostarrow2, &nitroarrow, &nitroarrow2, &aquaarrow, &aquaarrow2, &sparkarrow, &sparkarrow2,
    &piercingshot, &comboshot, &arrowrain, &renew, &remedy,
};
const std::span<Spell* const> ALL_MIRETH_SPELLS = kAllMirethSpells;

// The order differs from the save table: swiftslash comes before ninelives and starblast here, but
// after both in kAllSpells. Reordering this array therefore leaves the save IDs alone.
constexpr Spell* const kAllWhiskettSpells[] = {
    &rapidslash, &rapidslash2, &swiftslash, &ninelives, &starblast, &sworddance, &sworddance2, &sworddance3,
    &darkslash, &darkslash2, &holyslash, &holyslash2, &lightningslash, &lightningslash2, &windslash, &windslash2,
    &waterslash, &waterslash2, &sushicat, &sushicat2, &berserk, &berserk2, &charm, &charm2,
};
const std::span<Spell* const> ALL_WHISKETT_SPELLS = kAllWhiskettSpells;

// The pickers' order; a new skill goes after these.
constexpr Spell* const kBaseBonusSkills[] = {
    &ivy, &acidP, &gale, &laserblade, &sandP, &bullet, &holyfire, &teradrill, &electrongunP, &bubbleringP, &gaiaglow,
    &bubbles, &air, &energy, &sawblade, &snowbunny, &firespin, &fairybombP, &retroswordsAll, &geometryP, &partytime,
    &powermetal, &screamer, &deathP, &lockon, &guardian, &protect, &barrier, &reflex, &debilitate, &enfeeble, &dispel,
    &sharpenP, &bind, &flare, &heal, &revive, &purify, &musicalblastP, &firecrackers,
};
constinit const Catalogue<Spell> BASE_BONUS_SKILLS{kBaseBonusSkills, [](const Spell& skill) {
    // Narrows bonusSkill twice, dropping limit skills and later forms. The limit check makes this
    // test and that of BONUS_LIMITS exclude each other, so no skill can pass both.
    return bonusSkill(skill) && !skill.limit && !isLaterForm(skill);
}};

constexpr Spell* const kBonusLimits[] = {
    &annihilate, &ion, &supernova, &abzero, &tsunami, &blackhole, &sevenswords, &deathmetal, &rapture, &artattack,
};
// A later form is not ruled out here, unlike in BASE_BONUS_SKILLS: the limit flag alone separates
// these from other bonus skills.
constinit const Catalogue<Spell> BONUS_LIMITS{kBonusLimits, [](const Spell& skill) {
    return bonusSkill(skill) && skill.limit;
}};

constexpr Spell* const kBonusSkills[] = {
    &laserblade, &lasersword, &bullet, &bigbullet, &energy, &energybomb, &energybarrage, &bubbles, &whirlpool, &vortex,
    &ivy, &vines, &snowbunny, &snowcat, &partytime, &powermetal, &air, &airwave, &shockwave, &sawblade, &sawblades,
    &gaiaglow, &gaiabloom, &gaiablossom, &firespin, &holyfire, &screamer, &heal, &healmore, &revive, &purify, &protect,
    &barrier, &debilitate, &enfeeble, &dispel, &bind, &flare, &teradrill, &lockon, &annihilate, &ion, &supernova,
    &abzero, &tsunami, &blackhole, &rapture, &deathmetal, &firecrackers, &acidP, &acid2P, &sandP, &sandduneP,
    &retroswordsAll, &deathP, &electrongunP, &musicalblastP, &geometryP, &fairybombP, &bubbleringP, &sharpenP,
    &artattack, &sevenswords,
};
// Uses bonusSkill with nothing added, so whatever passes the test of BASE_BONUS_SKILLS or
// BONUS_LIMITS passes this one too. A later form without the limit flag can qualify here while
// failing both of those.
constinit const Catalogue<Spell> BONUS_SKILLS{kBonusSkills, bonusSkill};

// Several names here have a partner ending in P in kAllSpells, such as acid and acidP or geometry
// and geometryP. They are separate records, so tuning one leaves the other unchanged, and entering
// the wrong one in a table still compiles.
constexpr Spell* const kFoeSpells[] = {
    &bones, &bonestar, &groundblade, &luckystar2, &firerock, &stalactite, &stalactite2, &fume, &eruption, &scald,
    &rain, &sandstorm, &hail, &nitro, &acid, &acid2, &bamboo, &bamboo2, &bluebolt, &bubblering, &deepfreeze, &wafer,
    &present, &cactus, &cacti, &plasmacage, &tankcannon, &candycane, &candycane2, &pixelfish, &pixelriceball, &sand,
    &sanddune, &mushroom, &lifedrain, &puff, &puff2, &slimify, &ink, &chocolate, &tentacles, &slowdown, &speedup,
    &rootspike, &rootspike2, &rootspike3, &blast, &bigblast, &spark, &bigspark, &talisman, &electrongun, &ember,
    &fireblast, &firecrystals, &lasercrystals, &frost, &rockfall, &icefall, &blackspikes, &stonefist, &spiderweb,
    &spiders, &geometry, &geometry2, &geometry3, &sacrifice, &bigroot, &bigroot2, &death, &seabomb, &fairybomb,
    &flybomb, &starpow, &darken, &lighten, &bonePillar, &arcadeTeeth, &highgravity, &lowgravity, &hellfire, &pixelfork,
    &pixelswords, &arcadeNettle, &arcadePoison, &snow, &earthquake, &blossom, &paperStars, &ritual, &iceneedle,
};
const std::span<Spell* const> FOE_SPELLS = kFoeSpells;

// The save format: a skill's place here is its ID in every save ever made, so this table never changes but to grow at
// its end. A skill that it does not hold yet comes after it (runtime/catalogue.h).
constexpr Spell* const kAllSpells[] = {
    &laserblade, &lasersword, &bullet, &bigbullet, &energy, &energybomb, &energybarrage, &bubbles, &whirlpool, &vortex,
    &ivy, &vines, &snowbunny, &snowcat, &partytime, &powermetal, &air, &airwave, &shockwave, &sawblade, &sawblades,
    &gaiaglow, &gaiabloom, &gaiablossom, &firespin, &holyfire, &screamer, &heal, &healmore, &revive, &purify, &protect,
    &barrier, &debilitate, &enfeeble, &slash, &dispel, &bind, &flare, &teradrill, &lockon, &syphon, &syphon2,
    &annihilate, &ion, &supernova, &abzero, &tsunami, &blackhole, &rapture, &deathmetal, &arrowcut, &piercingshot,
    &arrowrain, &comboshot, &bowwhack, &razorleaf, &razorleaf2, &aquaarrow, &sparkarrow, &nitroarrow, &frostarrow,
    &soularrow, &soularrow2, &aquaarrow2, &nitroarrow2, &sparkarrow2, &frostarrow2, &gust, &whirlwind, &hurricane,
    &log, &lumber, &renew, &remedy, &reflex, &mightyoak, &motherearth, &slash, &quickslash, &earthedge, &quakespikes,
    &cataclysmiccut, &firespire, &lavalance, &frostfragment, &glacialglaive, &nettleknife, &shreddingshrub,
    &lightblade, &holysword, &legend, &unleash, &revenge, &gale, &tempest, &stealitem, &slicingcyclone, &geysergush,
    &pouringpike, &surgingskewer, &guardian, &temper, &cleaver, &ragnarok, &staffstrike, &luckystar, &starshower,
    &starpower, &fire, &fireball, &firestorm, &ice, &iceshard, &icestorm, &thunder, &thunderbolt, &thunderstorm,
    &toxic, &shine, &judgement, &pulse, &pulsar, &cleanse, &spectrum, &spectrum2, &kyun, &genesis, &pistolwhip, &snipe,
    &doubleshot, &unloadd, &crush, &airstrike1, &airstrike2, &airstrike3, &plasma, &plasmawave, &plasmacross,
    &flameshot, &flameburst, &bullethell, &darkblast, &gravitysurge, &antimatter, &poisongas, &tankgun, &hyperbeam,
    &medipack, &medipack2, &nuke, &oblivion, &backstab, &rapidslash, &rapidslash2, &starblast, &ninelives, &swiftslash,
    &darkslash, &darkslash2, &holyslash, &holyslash2, &lightningslash, &lightningslash2, &waterslash, &waterslash2,
    &windslash, &windslash2, &sworddance, &sworddance2, &sworddance3, &charm, &charm2, &berserk, &berserk2, &sushicat,
    &sushicat2, &thecreator, &thedestroyer, &firecrackers, &acidP, &acid2P, &sandP, &sandduneP, &retroswordsAll,
    &deathP, &electrongunP, &musicalblastP, &geometryP, &fairybombP, &bubbleringP, &sharpenP, &artattack, &sevenswords,
};
// The constinit keyword makes the build fail if this object would need code to run at startup. The
// test is not constexpr, so it cannot have been called while the catalogue was being initialized;
// only its address is taken there. Being a bonus skill or a limit break plays no part in this
// test, so fire, heal and genesis are all judged by the same rule.
constinit const Catalogue<Spell> ALL_SPELLS{kAllSpells, learnable};

// A plain span with no test behind it, so a record appears here only if it is typed in. Nothing in
// these declarations checks that a skill missing from the other lists has been entered here.
constexpr Spell* const kUnlisted[] = {
    &nuke2, &powermetal2, &retroswordsSingle, &tsunami2, &deathmetal2, &weatherPlaceholder, &swordswirl, &thunderblast,
    &recycleNerf, &snowblast, &rootspike4, &smallfireball, &smallholyball, &doomsday, &attackup, &bubbleblast,
    &darkswoop, &sharpen, &spiderweb2, &seeds, &razorleaf3, &razorfeathers, &lasershot, &bubbleball, &flybomb2,
    &plasmaball, &foesnipe, &evilsnipe, &foespectrum, &recycle, &settarget, &devIce, &devWind, &devTentacle, &devHeal,
    &arcadeRoots, &arcadeVines, &arcadeBlast, &arcadeLogs, &arcadeFlood, &arcadeStool, &arcadeTentacles1,
    &arcadeTentacles2, &arcadeTentacles3, &arcadeHeal, &arcadeHands, &arcadeFish, &paperSword, &sketchSpear,
    &sketchSpears, &sketchBones, &sketchSkull, &sketchRock, &pencilStab, &arcadeSlash, &arcadeSwords, &gigadoomsday,
    &gigadoomsday2, &evilStarshower, &evilStarblast, &spiritbomb, &spiritbomb2,
};
const std::span<Spell* const> UNLISTED = kUnlisted;

}  // namespace vm::Spells
