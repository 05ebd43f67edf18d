#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "items/equip.h"
#include "runtime/catalogue.h"

// The catalogue of equipment. The pieces are in items/records/.
namespace vm::Equips {

// Swords.
extern Equip heavensgate, berzerker, inferno, iceneedle, lightningbolt, sapphiresaint, poisonfang, chopper, giantslayer,
    hyperdrill, emeraldsmasher, devilsfork, ultrapro9000, clubofwithering, crimsonrazorback, dragonfeather, goldenaxe,
    darkstalker, fusionblade, souleater, loveblade;

// Staves.
extern Equip solspear, arctictrident, zeuswrath, druidstaff, nimbusrod, dragonwings, gigavolt, alchemyset, kaladanda,
    wreckingrod, elderswisdom, obsidianstaff, celticcross, darktooth, knife, paperfan, oakstaff, beholdingeye,
    soulcrusher, shootingstar, slimestaff;

// Guns.
extern Equip nitrobomber, hellfireshotgun, thundercore, deepblue, chainsawgun, vortexcannon, subzero, shadowblaster,
    biohazardblaster, crystalwing, heavyclaw, soulpistol, supersnipe, coconutshooter, flametitan, heartstopper, gungnir,
    spinesnapper, desertscorpion, accelerator, greengoliath;

// Bows.
extern Equip fairybow, coldsteel, thorshammer, aquamarine, gaiasgift, crimsondragon, irontusk, fenrirsjaw, thedeceased,
    juggernaught, emeraldcyclone, eagleeye, thestinger, chiefshorns, regalturtle, alchemistsbow, blackwidow, angelwing,
    sharanga, earthswhisper, heavensvoice;

// Cat toys.
extern Equip steelbuckler, banditblade, neonlightbulb, masamune, riotshield, leafshield, starhammer, dogsausage,
    icecreamsandwich, godlybook, humanskull, bloodbank, vikingbuckler, turtleshell, elvenshield, pixelpopper,
    bookofspells, powerpaw, devilssunrise, kingsguard, bustersword;

// Hats for Dravik, Tovrek and Whiskett.
extern Equip captainhat, knighthelmet, hornedhelmet, spartanhelmet, genjihelmet, baskethat, dragonhelm, armyhelmet,
    officerhat, spacehelmet, scottishcap, spelunkinghat, wizardhat, headband, skullhelmet, cardboardbox, gasmask,
    deathmask, puppyhat, pumpkinhead, santahat;

// Hats for Lirien and Mireth.
extern Equip redribbon, orangebauble, nursehat, furhat, popehat, leafclip, cowhorns, catears, flowerbobble, darkbauble,
    slimebunny, ninjachopsticks, robotears, drillbits, bunnyears, iceshards, royalcrown, rubberduck, blueelephant,
    spiderbobble, hollyhairpin;

// Armour for Dravik, Tovrek and Whiskett.
extern Equip captainscoat, heroicarmor, vikingfur, spartancuirass, genjiarmor, ninjagear, dragonarmor, camojacket,
    officercoat, spaceace, scottishkilt, explorersjacket, wizardcloak, turtlegi, flamesuit, hoboclothes, hipstershirt,
    shellarmor, priesttunic, coatofteeth, santaoutfit;

// Armour for Lirien and Mireth.
extern Equip reddress, rangerskirt, nurseuniform, furdress, popedress, cactusdress, cowcostume, maidoutfit,
    summerkimono, darkgown, magicalskirt, ninjaskirt, mechaarmor, obsidianarmor, schooluniform, bluedress, camoskirt,
    samidress, casualskirt, spidergown, santaskirt;

// Flairs.
extern Equip firebadge, thunderbadge, icebadge, pearlnecklace, surgicalmask, angelpin, bandage, ironcross, silvercross,
    pentagram, battlepaint, luckyclover, hoopearings, triforce, greencross, fairy, pocketwatch, angryfaic, targetbadge,
    balancebadge, tentacle, peacebadge, crossbonepin, chromeearings, amethystearings, emeraldearings, fatfly,
    fakemustache, eyebrows, chillcloud, cattail, minidrone, swordmedal, shieldmedal, goldstar, platinumstar,
    heartpendant, luckyfish, coincharm, fruitbeast, onering, babypenguin, ramchip, meowmeowbadge, nanomachines,
    pixelglasses, companioncube, dogtags, tetromino, viridian, dinoegg, biteybadge, narutomaki, petrock, tooth;

// What stands in a free flair slot.
extern Equip empty;

using List = std::span<Equip* const>;

// Every piece. The order is part of the save format: a piece's place is its ID.
extern const Catalogue<Equip> ALL_EQUIPS;

// The pieces of each type, in the order of the menus and of random picks.
extern const Catalogue<Equip> SWORDS, STALVES, GUNS, BOWS, TOYS, MALE_HATS, FEMALE_HATS, MALE_ARMOR, FEMALE_ARMOR;

// Every flair, in the order of random picks and in the order of the menus.
extern const Catalogue<Equip> FLAIRS_PLUS, FLAIRS_DISPLAY;

// The stock of the equipment shops, which all sell the same. In the random-equipment mode a place may be null.
inline std::vector<Equip*> EQUIP_SHOP_1;
inline std::vector<Equip*>& EQUIP_SHOP_2 = EQUIP_SHOP_1;
inline std::vector<Equip*>& EQUIP_SHOP_3 = EQUIP_SHOP_1;

// Gives the pieces of a type; flairs come as FLAIRS_PLUS.
List ofType(EquipType type);

// Finds a piece by its key; null if there is none.
Equip* find(std::string_view key);

// Finds a piece by its ID: `empty` for no ID at all, null for one that names nothing.
Equip* get(std::optional<int> id);

// Gives a tier's percentage points at a level. The less-resistance challenge weakens it against elements only.
int tierValue(Tier tier, int level, bool againstElement);

// Resets levels, ownership, the shop's stock and its prices; runs at start-up and on every return to the title.
void init();

// Brings the elemental resistances into line with Options::lessPlayerResistance.
void setEquipResistances();

// Hands out the developers' kit that Debug::weaponSet chooses.
void setStartingEquips();

// Frees the three flair slots of hero 1 to 5.
void emptyFlairs(int playerNo);

// Awards the best customer's medal once everything in stock is owned.
void customerMedal();

// In the random-equipment mode, draws the shop's stock and the gear of every hero who has yet to join.
void initRandomEquips();

}  // namespace vm::Equips
