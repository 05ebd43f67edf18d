#pragma once

#include <span>

#include <array>
#include <string_view>

#include "runtime/catalogue.h"
#include "skills/spell.h"

namespace vm {
class Player;
}

// The catalogue of skills. The records are in skills/records/.
namespace vm::Spells {

// The commands of the tactics menu.
extern Spell defend, swap, standby1, standby2, flee, skip, scan, capture;

// Dravik's skills.
extern Spell slash, earthedge, quakespikes, cataclysmiccut, geysergush, pouringpike, surgingskewer, frostfragment,
    glacialglaive, slicingcyclone, stealitem, firespire, lavalance, nettleknife, shreddingshrub, legend, lightblade,
    holysword, unleash, quickslash, temper, revenge, cleaver, ragnarok;

// Lirien's skills.
extern Spell staffstrike, cleanse, luckystar, starshower, starpower, toxic, fire, fireball, firestorm, thunder,
    thunderbolt, thunderstorm, ice, iceshard, icestorm, pulse, pulsar, spectrum, spectrum2, shine, judgement, syphon,
    syphon2, genesis, kyun;

// Tovrek's skills.
extern Spell pistolwhip, snipe, doubleshot, unloadd, flameshot, flameburst, bullethell, plasma, plasmawave, plasmacross,
    poisongas, airstrike1, airstrike2, airstrike3, medipack, medipack2, tankgun, crush, hyperbeam, darkblast,
    gravitysurge, antimatter, nuke, nuke2, oblivion;

// Mireth's skills.
extern Spell arrowcut, bowwhack, gust, whirlwind, hurricane, log, lumber, razorleaf, razorleaf2, soularrow, frostarrow,
    nitroarrow, sparkarrow, aquaarrow, soularrow2, frostarrow2, nitroarrow2, sparkarrow2, aquaarrow2, piercingshot,
    comboshot, arrowrain, renew, remedy, motherearth, mightyoak;

// Whiskett's skills.
extern Spell backstab, rapidslash, rapidslash2, swiftslash, ninelives, starblast, sworddance, sworddance2, sworddance3,
    darkslash, darkslash2, holyslash, holyslash2, lightningslash, lightningslash2, windslash, windslash2, waterslash,
    waterslash2, sushicat, sushicat2, berserk, berserk2, charm, charm2, thecreator, thedestroyer;

// The bonus skills. A key that ends in P is the heroes' form of a foe skill.
extern Spell snowbunny, snowcat, ivy, vines, energy, energybomb, energybarrage, bubbles, whirlpool, vortex, laserblade,
    lasersword, bullet, bigbullet, powermetal, powermetal2, firecrackers, air, airwave, shockwave, sawblade, sawblades,
    gaiaglow, gaiabloom, gaiablossom, firespin, holyfire, screamer, heal, healmore, revive, purify, lockon, protect,
    barrier, dispel, flare, bind, debilitate, enfeeble, teradrill, guardian, reflex, partytime, gale, tempest,
    electrongunP, sharpenP, sandP, sandduneP, acidP, acid2P, bubbleringP, musicalblastP, geometryP, fairybombP, deathP,
    retroswordsSingle, retroswordsAll;

// The bonus limit breaks.
extern Spell abzero, tsunami, tsunami2, supernova, deathmetal, deathmetal2, annihilate, ion, blackhole, rapture,
    sevenswords, artattack;

// Foe skills of fire, thunder, ice, earth, wind and water.
extern Spell firerock, fume, eruption, hellfire, rootspike3, ember, fireblast, firecrystals, bluebolt, plasmacage,
    spark, bigspark, electrongun, groundblade, deepfreeze, iceneedle, frost, icefall, stalactite, stalactite2, sand,
    sanddune, chocolate, rockfall, stonefist, bigroot, bigroot2, lasercrystals, scald, bubblering, rootspike2;

// Foe skills of bio, bomb, holy and dark.
extern Spell acid, acid2, bamboo, bamboo2, cactus, cacti, mushroom, rootspike, flybomb, present, blast, bigblast,
    seabomb, talisman, fairybomb, bones, bonestar, ink, blackspikes, ritual, geometry2, geometry3, sacrifice, death;

// Foe skills without an element.
extern Spell luckystar2, wafer, tankcannon, candycane, candycane2, pixelfish, pixelriceball, pixelfork, pixelswords,
    lifedrain, lighten, darken, puff, puff2, slimify, tentacles, slowdown, speedup, spiderweb, spiders, geometry,
    starpow;

// Weathers and effects as equipment casts them.
extern Spell rain, weatherPlaceholder, highgravity, lowgravity, sandstorm, snow, earthquake, blossom, hail, nitro;

// Foe skills that no equipment casts, and so need no name.
extern Spell swordswirl, thunderblast, recycleNerf, snowblast, rootspike4, smallfireball, smallholyball, doomsday,
    attackup, bubbleblast, darkswoop, sharpen, spiderweb2, seeds, razorleaf3, razorfeathers, lasershot, bubbleball,
    flybomb2, plasmaball, foesnipe, evilsnipe, foespectrum, recycle, settarget;

// The skills of the final, arcade, paper and sketch bosses.
extern Spell devIce, devWind, devTentacle, devHeal, arcadeRoots, arcadeVines, arcadeBlast, arcadeLogs, arcadeNettle,
    arcadePoison, arcadeFlood, arcadeStool, arcadeTeeth, arcadeTentacles1, arcadeTentacles2, arcadeTentacles3,
    arcadeHeal, arcadeHands, arcadeFish, paperSword, paperStars, bonePillar, sketchSpear, sketchSpears, sketchBones,
    sketchSkull, sketchRock, pencilStab, arcadeSlash, arcadeSwords, gigadoomsday, gigadoomsday2;

// The skills of Whiskett's double.
extern Spell evilStarshower, evilStarblast, spiritbomb, spiritbomb2;

extern const std::span<Spell* const> ALL_TACTICS;

// Each hero's skill tree, without the basic attack and the limit breaks.
extern const std::span<Spell* const> ALL_DRAVIK_SPELLS;
extern const std::span<Spell* const> ALL_LIRIEN_SPELLS;
extern const std::span<Spell* const> ALL_TOVREK_SPELLS;
extern const std::span<Spell* const> ALL_MIRETH_SPELLS;
extern const std::span<Spell* const> ALL_WHISKETT_SPELLS;

// Every limit break, the heroes' own and then the bonus ones, in the order of the saved list of those used.
extern const std::span<Spell* const> LIMIT_BREAKS;

// The first form of every bonus skill, and the bonus limit breaks, in the order of their pickers.
extern const Catalogue<Spell> BASE_BONUS_SKILLS;
extern const Catalogue<Spell> BONUS_LIMITS;

// Bonus skills with their upgrades, and the bonus limit breaks.
extern const Catalogue<Spell> BONUS_SKILLS;

// The foe skills that have a name.
extern const std::span<Spell* const> FOE_SPELLS;

// Every record whose progress is saved. The order is part of the save format; `slash` stands in it twice.
extern const Catalogue<Spell> ALL_SPELLS;

// The records that stand in none of the lists above.
extern const std::span<Spell* const> UNLISTED;

// What inUseBy gives for a skill that nobody wears.
inline constexpr int NOT_IN_USE = 8;

// Tells whether a skill is the second or a later form of a chain, which its first form's level leads to.
bool isLaterForm(const Spell& skill);

// Finds any record by its key; null if there is none.
Spell* find(std::string_view key);

// Puts every skill at its starting level and links the upgrade chains; runs before any save is loaded.
void init();

// Tells whether a hero has learned everything that a skill depends on.
bool canLearnSkill(const Player& hero, const Spell& skill);

// Gives the number + 1 of the hero who wears any form of a skill, or NOT_IN_USE.
int inUseBy(Spell& skill);

// Takes off the skills that a hero could wear only while the learn-everything setting was on.
void verifySkills();

// Names the two standby tactics after the heroes who are standing by.
void setStandybyText();

}  // namespace vm::Spells

namespace vm::SetStrings {

// Gives a standby tactic the texts for bringing in hero 1 to 5.
void getSwapStrings(Spell& tactic, int playerNo);

}  // namespace vm::SetStrings
