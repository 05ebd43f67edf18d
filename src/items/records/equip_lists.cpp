/*
 * Places every piece of equipment in one table and cuts the per-type catalogues out of it by
 * position. The table begins with 37 flairs, goes on with nine blocks of 21 pieces, then has
 * `empty` and 18 more flairs, 245 entries in all. The slices are found by counting, so the
 * constants below must agree with the table's layout. The flairs menu has an order of its own,
 * which has no bearing on IDs.
 */
#include <algorithm>

#include "items/equips.h"

namespace vm::Equips {

namespace {

// The save format: a piece's place here is its ID, in every save ever made, so this table never changes but to grow at
// its end. A piece that it does not hold yet comes after it (runtime/catalogue.h).
constexpr Equip* const kAll[] = {
    // The first flairs.
    &firebadge, &thunderbadge, &icebadge, &pearlnecklace, &surgicalmask, &angelpin, &bandage, &ironcross, &silvercross,
    &pentagram, &battlepaint, &luckyclover, &hoopearings, &triforce, &greencross, &fairy, &pocketwatch, &angryfaic,
    &targetbadge, &balancebadge, &tentacle, &peacebadge, &crossbonepin, &chromeearings, &amethystearings,
    &emeraldearings, &fatfly, &fakemustache, &eyebrows, &chillcloud, &cattail, &minidrone, &swordmedal, &shieldmedal,
    &goldstar, &platinumstar, &heartpendant,
    // Hats.
    &captainhat, &knighthelmet, &hornedhelmet, &spartanhelmet, &genjihelmet, &baskethat, &dragonhelm, &armyhelmet,
    &officerhat, &spacehelmet, &scottishcap, &spelunkinghat, &wizardhat, &headband, &skullhelmet, &cardboardbox,
    &gasmask, &deathmask, &puppyhat, &pumpkinhead, &santahat, &redribbon, &orangebauble, &nursehat, &furhat, &popehat,
    &leafclip, &cowhorns, &catears, &flowerbobble, &darkbauble, &slimebunny, &ninjachopsticks, &robotears, &drillbits,
    &bunnyears, &iceshards, &royalcrown, &rubberduck, &blueelephant, &spiderbobble, &hollyhairpin,
    // Armour.
    &captainscoat, &heroicarmor, &vikingfur, &spartancuirass, &genjiarmor, &ninjagear, &dragonarmor, &camojacket,
    &officercoat, &spaceace, &scottishkilt, &explorersjacket, &wizardcloak, &turtlegi, &flamesuit, &hoboclothes,
    &hipstershirt, &shellarmor, &priesttunic, &coatofteeth, &santaoutfit, &reddress, &rangerskirt, &nurseuniform,
    &furdress, &popedress, &cactusdress, &cowcostume, &maidoutfit, &summerkimono, &darkgown, &magicalskirt,
    &ninjaskirt, &mechaarmor, &obsidianarmor, &schooluniform, &bluedress, &camoskirt, &samidress, &casualskirt,
    &spidergown, &santaskirt,
    // Bows.
    &fairybow, &coldsteel, &thorshammer, &aquamarine, &gaiasgift, &crimsondragon, &irontusk, &fenrirsjaw, &thedeceased,
    &juggernaught, &emeraldcyclone, &eagleeye, &thestinger, &chiefshorns, &regalturtle, &alchemistsbow, &blackwidow,
    &angelwing, &sharanga, &earthswhisper, &heavensvoice,
    // Guns.
    &nitrobomber, &hellfireshotgun, &thundercore, &deepblue, &chainsawgun, &vortexcannon, &subzero, &shadowblaster,
    &biohazardblaster, &crystalwing, &heavyclaw, &soulpistol, &supersnipe, &coconutshooter, &flametitan, &heartstopper,
    &gungnir, &spinesnapper, &desertscorpion, &accelerator, &greengoliath,
    // Staves.
    &solspear, &arctictrident, &zeuswrath, &druidstaff, &nimbusrod, &dragonwings, &gigavolt, &alchemyset, &kaladanda,
    &wreckingrod, &elderswisdom, &obsidianstaff, &celticcross, &darktooth, &knife, &paperfan, &oakstaff, &beholdingeye,
    &soulcrusher, &shootingstar, &slimestaff,
    // Swords.
    &heavensgate, &berzerker, &inferno, &iceneedle, &lightningbolt, &sapphiresaint, &poisonfang, &chopper,
    &giantslayer, &hyperdrill, &emeraldsmasher, &devilsfork, &ultrapro9000, &clubofwithering, &crimsonrazorback,
    &dragonfeather, &goldenaxe, &darkstalker, &fusionblade, &souleater, &loveblade,
    // Cat toys.
    &steelbuckler, &banditblade, &neonlightbulb, &masamune, &riotshield, &leafshield, &starhammer, &dogsausage,
    &icecreamsandwich, &godlybook, &humanskull, &bloodbank, &vikingbuckler, &turtleshell, &elvenshield, &pixelpopper,
    &bookofspells, &powerpaw, &devilssunrise, &kingsguard, &bustersword,
    // The free slot, then the other flairs.
    &empty, &luckyfish, &coincharm, &fruitbeast, &onering, &babypenguin, &ramchip, &meowmeowbadge, &nanomachines,
    &pixelglasses, &companioncube, &dogtags, &tetromino, &viridian, &dinoegg, &biteybadge, &narutomaki, &petrock,
    &tooth,
};

// The order of the flairs menu.
constexpr Equip* const kFlairsOnDisplay[] = {
    &firebadge, &thunderbadge, &icebadge, &pearlnecklace, &surgicalmask, &angelpin, &bandage, &ironcross, &silvercross,
    &pentagram, &nanomachines, &battlepaint, &luckyclover, &hoopearings, &triforce, &greencross, &fairy, &pocketwatch,
    &meowmeowbadge, &viridian, &angryfaic, &targetbadge, &tentacle, &peacebadge, &crossbonepin, &chromeearings,
    &amethystearings, &emeraldearings, &fatfly, &biteybadge, &babypenguin, &petrock, &tetromino, &pixelglasses,
    &fakemustache, &eyebrows, &ramchip, &fruitbeast, &chillcloud, &dinoegg, &luckyfish, &coincharm, &minidrone,
    &heartpendant, &onering, &companioncube, &dogtags, &narutomaki, &cattail, &tooth, &balancebadge, &swordmedal,
    &shieldmedal, &goldstar, &platinumstar,
};

// Counts from `firebadge` to `heartpendant`, and is thereby also the place of the first hat,
// `captainhat`. A wrong number would shift all nine type blocks at once.
constexpr std::size_t kFirstFlairs = 37;
// Counts from `luckyfish` to `tooth`. `empty` stands just before them and must stay out of the
// count, or the free slot would be listed as a flair.
constexpr std::size_t kOtherFlairs = 18;
// One size serves all nine blocks, which works because hats, armour and weapons each have exactly
// 21 pieces per type in the table.
constexpr std::size_t kPiecesPerType = 21;

// The flairs lie at both ends of the table, so no single span covers them; they are joined here at
// compile time into one array of 37 + 18 = 55. `kFlairsOnDisplay` holds the same 55 in another
// order.
constexpr auto kFlairs = [] {
    std::array<Equip*, kFirstFlairs + kOtherFlairs> flairs{};
    std::ranges::copy(List(kAll).first(kFirstFlairs), flairs.begin());
    // Taken from the end of the table, so this window moves when the table grows. With one more
    // entry, `last(18)` would start at place 228 and lose `luckyfish` at 227; after adding a flair
    // there, `kOtherFlairs` has to be 19.
    std::ranges::copy(List(kAll).last(kOtherFlairs), flairs.begin() + kFirstFlairs);
    return flairs;
}();

// The pieces of a type as the table places them; a new one follows them.
constexpr List typeList(std::size_t place) {
    // Place 0 covers entries 37 to 57 and place 1 entries 58 to 78. Place 8, the last, covers 205
    // to 225, right before `empty` at 226. A larger place would run into the later flairs.
    return List(kAll).subspan(kFirstFlairs + place * kPiecesPerType, kPiecesPerType);
}

// A template rather than a lambda with a captured type: each type gets a plain function of its
// own, whose address is a constant that the `constinit` catalogues can take.
template <EquipType type>
constexpr bool ofTheType(const Equip& piece) {
    // Compares addresses, so the free slot is kept out whatever type its record carries.
    return piece.type == type && &piece != &empty;
}

}  // namespace

// Only addresses go into these tables, and the address of a global is a constant, so the
// catalogues can be ready before the records they point to have been constructed.
constinit const Catalogue<Equip> ALL_EQUIPS{kAll};
// From here to `TOYS` the argument of `typeList` and the type in the test must name the same
// block. They are matched by hand: nothing makes the compiler notice a slice of hats paired with
// the test for bows.
constinit const Catalogue<Equip> MALE_HATS{typeList(0), ofTheType<Equip::HAT_MALE>};
constinit const Catalogue<Equip> FEMALE_HATS{typeList(1), ofTheType<Equip::HAT_FEMALE>};
constinit const Catalogue<Equip> MALE_ARMOR{typeList(2), ofTheType<Equip::ARMOR_MALE>};
constinit const Catalogue<Equip> FEMALE_ARMOR{typeList(3), ofTheType<Equip::ARMOR_FEMALE>};
// Place 4 starts at 37 + 4 * 21 = 121, which is `fairybow`.
constinit const Catalogue<Equip> BOWS{typeList(4), ofTheType<Equip::BOW>};
constinit const Catalogue<Equip> GUNS{typeList(5), ofTheType<Equip::GUN>};
constinit const Catalogue<Equip> STALVES{typeList(6), ofTheType<Equip::STAFF>};
constinit const Catalogue<Equip> SWORDS{typeList(7), ofTheType<Equip::SWORD>};
constinit const Catalogue<Equip> TOYS{typeList(8), ofTheType<Equip::TOYS>};
constinit const Catalogue<Equip> FLAIRS_PLUS{kFlairs, ofTheType<Equip::FLAIR>};
// Shares its test with `FLAIRS_PLUS`, so the two differ only in the table they start from. A flair
// entered in `kAll` is not thereby entered in the display table.
constinit const Catalogue<Equip> FLAIRS_DISPLAY{kFlairsOnDisplay, ofTheType<Equip::FLAIR>};

}  // namespace vm::Equips
