#include <algorithm>

#include "items/equips.h"

namespace vm::Equips {

namespace {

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
    // The free slot, then the other flairs. New pieces go at the end.
    &empty, &luckyfish, &coincharm, &fruitbeast, &onering, &babypenguin, &ramchip, &meowmeowbadge, &nanomachines,
    &pixelglasses, &companioncube, &dogtags, &tetromino, &viridian, &dinoegg, &biteybadge, &narutomaki, &petrock,
    &tooth,
};

constexpr Equip* const kFlairsOnDisplay[] = {
    &firebadge, &thunderbadge, &icebadge, &pearlnecklace, &surgicalmask, &angelpin, &bandage, &ironcross, &silvercross,
    &pentagram, &nanomachines, &battlepaint, &luckyclover, &hoopearings, &triforce, &greencross, &fairy, &pocketwatch,
    &meowmeowbadge, &viridian, &angryfaic, &targetbadge, &tentacle, &peacebadge, &crossbonepin, &chromeearings,
    &amethystearings, &emeraldearings, &fatfly, &biteybadge, &babypenguin, &petrock, &tetromino, &pixelglasses,
    &fakemustache, &eyebrows, &ramchip, &fruitbeast, &chillcloud, &dinoegg, &luckyfish, &coincharm, &minidrone,
    &heartpendant, &onering, &companioncube, &dogtags, &narutomaki, &cattail, &tooth, &balancebadge, &swordmedal,
    &shieldmedal, &goldstar, &platinumstar,
};

constexpr std::size_t kFirstFlairs = 37;
constexpr std::size_t kOtherFlairs = 18;
constexpr std::size_t kPiecesPerType = 21;

constexpr auto kFlairs = [] {
    std::array<Equip*, kFirstFlairs + kOtherFlairs> flairs{};
    std::ranges::copy(List(kAll).first(kFirstFlairs), flairs.begin());
    std::ranges::copy(List(kAll).last(kOtherFlairs), flairs.begin() + kFirstFlairs);
    return flairs;
}();

constexpr List typeList(std::size_t place) {
    return List(kAll).subspan(kFirstFlairs + place * kPiecesPerType, kPiecesPerType);
}

}  // namespace

constexpr List ALL_EQUIPS = kAll;
constexpr List MALE_HATS = typeList(0);
constexpr List FEMALE_HATS = typeList(1);
constexpr List MALE_ARMOR = typeList(2);
constexpr List FEMALE_ARMOR = typeList(3);
constexpr List BOWS = typeList(4);
constexpr List GUNS = typeList(5);
constexpr List STALVES = typeList(6);
constexpr List SWORDS = typeList(7);
constexpr List TOYS = typeList(8);
constexpr List FLAIRS_PLUS = kFlairs;
constexpr List FLAIRS_DISPLAY = kFlairsOnDisplay;

}  // namespace vm::Equips
