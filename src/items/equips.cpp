/*
 * Looks up equipment and sets up its state for a new start: levels, ownership, shop stock and
 * prices. init first clears what an earlier run left, then hands out the starting gear, so the
 * order of its steps matters. Resistances are not stored in the pieces as numbers; they go through
 * tierValue, which picks between two tables by a switch that setEquipResistances copies from the
 * options.
 */
#include "items/equips.h"

#include <algorithm>

#include "battle/players.h"
#include "progress/medals.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm::Equips {

namespace {

// The second set serves elements under the less-resistance challenge. For weaknesses it can be the
// harsher one: -30 becomes -50. A list of one value holds at all five levels.
struct TierValues {
    PerLevel normal;
    PerLevel lessened;
};

// In the order of Tier.
constexpr std::array<TierValues, 10> kTiers{{
    {{10, 20, 30, 40, 50}, {10, 15, 20, 25, 30}},
    {{20, 40, 60, 80, 100}, {20, 30, 40, 50, 60}},
    {{30, 60, 90, 120, 150}, {30, 45, 60, 75, 90}},
    {{40, 80, 120, 160, 200}, {40, 60, 80, 100, 120}},
    {{10, 20, 30, 30, 30}, {10, 15, 20, 20, 20}},
    {{20, 35, 50, 50, 50}, {20, 25, 30, 30, 30}},
    {{40, 70, 100, 100, 100}, {30, 45, 60, 60, 60}},
    {{-30}, {-50}},
    {{-50}, {-75}},
    {{-300}, {-300}},
}};

// A copy of the option as of the last setEquipResistances; changing the option alone does not
// alter the figures.
bool elementsLessened = false;

// A null `season` marks a piece that is in stock all year.
struct Offer {
    Equip* piece;
    int price;
    const Flag* season = nullptr;
};

constexpr Offer kShop[] = {
    {&armyhelmet, 300},
    {&nursehat, 300},
    {&genjiarmor, 600},
    {&nurseuniform, 600},
    {&pocketwatch, 1000},
    {&poisonfang, 1000},
    {&icecreamsandwich, 1000},
    {&vortexcannon, 8000},
    {&fenrirsjaw, 60000},
    {&nimbusrod, 8000},
    {&vikingfur, 20000},
    {&bluedress, 20000},
    {&giantslayer, 60000},
    {&alchemistsbow, 8000},
    {&vikingbuckler, 60000},
    {&santahat, 300, &Flags::CHRISTMAS},
    {&hollyhairpin, 300, &Flags::CHRISTMAS},
    {&pumpkinhead, 300, &Flags::HALLOWEEN},
    {&spiderbobble, 300, &Flags::HALLOWEEN},
    {&heartpendant, 3000, &Flags::VALENTINES},
    {&slimestaff, 60000, &Flags::EASTER},
    {&luckyfish, 888, &Flags::LUNAR},
};

// clang-format off
constexpr Equip* const kEarlyKit[] = {
    &ultrapro9000, &crimsonrazorback, &darktooth, &druidstaff, &shadowblaster, &nitrobomber, &steelbuckler,
    &banditblade, &fairybow, &eagleeye, &orangebauble, &leafclip, &flowerbobble, &schooluniform, &cactusdress,
    &redribbon, &rangerskirt, &reddress, &knighthelmet, &heroicarmor, &captainhat, &cardboardbox, &hoboclothes,
    &armyhelmet, &camojacket, &officercoat, &officerhat, &hoopearings, &bandage, &targetbadge,
};

// What the second kit holds beyond the first.
constexpr Equip* const kLateKit[] = {
    &heavensgate, &berzerker, &devilsfork, &iceneedle, &sapphiresaint, &chopper, &clubofwithering, &dragonfeather,
    &goldenaxe, &solspear, &arctictrident, &zeuswrath, &nimbusrod, &alchemyset, &wreckingrod, &elderswisdom,
    &celticcross, &knife, &heartstopper, &hellfireshotgun, &desertscorpion, &vortexcannon, &biohazardblaster,
    &supersnipe, &soulpistol, &heavyclaw, &gungnir, &coldsteel, &thorshammer, &gaiasgift, &irontusk, &juggernaught,
    &thestinger, &chiefshorns, &heavensvoice, &sharanga, &neonlightbulb, &masamune, &devilssunrise, &godlybook,
    &pixelpopper, &turtleshell, &leafshield, &starhammer, &bookofspells, &nursehat, &nurseuniform, &bunnyears,
    &ninjachopsticks, &ninjaskirt, &cowhorns, &cowcostume, &mechaarmor, &robotears, &summerkimono, &samidress,
    &blueelephant, &drillbits, &captainscoat, &hornedhelmet, &vikingfur, &spartancuirass, &spartanhelmet, &ninjagear,
    &baskethat, &wizardcloak, &wizardhat, &gasmask, &puppyhat, &hipstershirt, &priesttunic, &firebadge, &icebadge,
    &thunderbadge, &pearlnecklace, &surgicalmask, &eyebrows, &fakemustache, &cattail, &battlepaint, &chromeearings,
    &emeraldearings, &balancebadge, &fairy, &chillcloud,
};
// clang-format on

void own(List pieces) {
    // Only grants, never takes away, so kits can overlap; clearing is left to init.
    for (Equip* piece : pieces) piece->owned = true;
}

// Set 2 puts flairs at 2 and other pieces at 3; set 3 puts them at 3 and 5. Any other value but 0
// and 1 leaves the level as it was.
void setStartingLevel(Equip& piece) {
    if (Debug::skillSet == 0 || Debug::skillSet == 1) piece.level = 1;
    if (Debug::skillSet == 2) piece.level = piece.isFlair() ? 2 : 3;
    if (Debug::skillSet == 3) piece.level = piece.maxLevel();
}

}  // namespace

List ofType(EquipType type) {
    // The lists must stand in the order of EquipType, which serves as the index. The array is
    // local, but the span returned is a copy that does not refer to it.
    const std::array<List, 10> lists{SWORDS,    STALVES,     GUNS,       BOWS,         TOYS,
                                     MALE_HATS, FEMALE_HATS, MALE_ARMOR, FEMALE_ARMOR, FLAIRS_PLUS};
    return lists.at(static_cast<std::size_t>(type));
}

Equip* find(std::string_view key) {
    const auto found = std::ranges::find(ALL_EQUIPS, key, &Equip::key);
    return found == ALL_EQUIPS.end() ? nullptr : *found;
}

Equip* get(std::optional<int> id) {
    if (!id) return &empty;
    // Callers must tell two results apart: null for a negative or too large ID, and the address of
    // `empty` when no ID was given.
    return *id >= 0 && *id < std::ssize(ALL_EQUIPS) ? ALL_EQUIPS[*id] : nullptr;
}

int tierValue(Tier tier, int level, bool againstElement) {
    const TierValues& values = kTiers.at(static_cast<std::size_t>(tier));
    // With the challenge on, long100 at level 3 gives 40 against an element but still 60 against a
    // status group.
    return (againstElement && elementsLessened ? values.lessened : values.normal).at(level);
}

void init() {
    setEquipResistances();
    Flags::checkSeason();
    // init runs more than once, and without this the stock would be appended to the previous one.
    EQUIP_SHOP_1.clear();
    for (const Offer& offer : kShop) {
        if (!offer.season || offer.season->quantity != 0) EQUIP_SHOP_1.push_back(offer.piece);
    }

    for (int id = 0; Equip * piece : ALL_EQUIPS) {
        piece->ID = id++;
        // Unless the debug set is 3, this takes every listed piece away, so the gifts further down
        // must come after the loop.
        piece->owned = Debug::weaponSet == 3;
        setStartingLevel(*piece);
    }
    // Set after the loop so that its reset cannot undo it.
    empty.owned = true;
    // In this mode the starting pieces, the developers' kit and the price table are all skipped;
    // the levels and ownership set above stand.
    if (Options::altEquipLocations) return;

    own(std::array{&captainhat, &hoboclothes, &ultrapro9000});
    setStartingEquips();
    // Goes through the whole table rather than the stock, so seasonal pieces get their price out
    // of season too.
    for (const Offer& offer : kShop) offer.piece->cost = offer.price;
}

void setEquipResistances() {
    elementsLessened = Options::lessPlayerResistance;
}

void setStartingEquips() {
    // Set 2 takes both kits, since the late one lists only what it adds. Set 3 needs nothing here,
    // as init has already granted everything.
    if (Debug::weaponSet == 1 || Debug::weaponSet == 2) own(kEarlyKit);
    if (Debug::weaponSet == 2) own(kLateKit);
}

void emptyFlairs(int playerNo) {
    // The number must name an existing hero, because the result is dereferenced at once. The
    // removed flairs remain owned.
    Player& hero = *Players::byNumber(playerNo);
    hero.flair1 = hero.flair2 = hero.flair3 = &empty;
}

void customerMedal() {
    // Only the present stock counts, so pieces out of season are not needed. A null place is
    // tested before it is read and counts as not owned.
    if (std::ranges::all_of(EQUIP_SHOP_1, [](const Equip* piece) { return piece && piece->owned; })) {
        Medals::unlock(Medals::bestCustomer);
    }
}

}  // namespace vm::Equips
