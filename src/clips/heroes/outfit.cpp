/*
 * Turns a hero's row of look codes into an Outfit: drawing keys, dyes, flairs with their places,
 * and whether the mouth is hidden. outfitOf finds each key by piece type and look, then runs the
 * wardrobe's match list to see whether the other worn pieces call for a dye. A double skips those
 * lists and takes fixed gear from the same Wardrobe row. Nothing is cached: looks and options are
 * read afresh on each call, so a changed option shows in the next Outfit.
 */
#include "clips/heroes/outfit.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "items/equips.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/skills.h"

namespace vm {
namespace {

using namespace Hero;
using Players::Appearance;

// Code 2 is an empty flair slot; outfitOf gives it an empty key without asking keyOfLook.
constexpr int kNoFlair = 2, kMask = 19, kMoustache = 33, kEyebrows = 34, kGlasses = 49;

bool among(int look, std::initializer_list<int> looks) {
    return std::ranges::count(looks, look) > 0;
}

// On and Off let two rows dye one piece differently: hat 10 worn with toys 12 is red with the
// blood option and tan without it.
enum class Blood { Either, On, Off };

// A piece with this look takes a dye when it is worn with one of these others. An empty list asks for nothing.
struct Match {
    int look;
    std::string_view dye;
    // Rows are filled by position, so a skipped list still needs its {}: {13, "blue", {}, {4, 6,
    // 12}} asks for weapon 4, 6 or 12 and lets any armor pass.
    std::vector<int> armor = {}, weapon = {}, hat = {};
    Blood blood = Blood::Either;
    bool frills = false;  // only with the fan-service option

    bool holds(int ownLook, const Appearance& looks) const {
        const auto allows = [](const std::vector<int>& list, int worn) {
            return list.empty() || std::ranges::count(list, worn) > 0;
        };
        // The blood test names the value that fails: Off while the option is on, On while it is
        // off. Either equals neither, so it passes both ways.
        return look == ownLook && allows(armor, looks[kArmorLook]) && allows(weapon, looks[kWeaponLook]) &&
               allows(hat, looks[kHatLook]) && blood != (Options::blood ? Blood::Off : Blood::On) &&
               (!frills || Options::titties);
    }
};
using Matches = std::vector<Match>;

struct Wardrobe {
    EquipType weaponType;
    Matches weapon, sidePiece, hat, armor;
    // What the double wears instead.
    std::string_view doubleWeapon, doubleSidePiece, doubleHat, doubleArmor;
};

// Of two matches the later wins.
// clang-format off
const Matches kHelmetMatches{
    {13, "green", {3}}, {13, "gold", {7}}, {18, "green", {3}}, {18, "gold", {7}}, {21, "green", {3}}, {21, "steel", {12}}};

// Adds the shared rows at the end, where they would win over a hero's own row that also held.
// kHelmetMatches must stay defined above kWardrobes, whose construction calls this.
Matches withHelmets(Matches own) {
    own.insert(own.end(), kHelmetMatches.begin(), kHelmetMatches.end());
    return own;
}

// Rows follow the hero numbers, so hero 4 is at index 3. Order within a list counts too: hero 3's
// hat 10 with gun 2 is dyed tan, then red if the armor is 4 or 17, because that row stands later.
// A general row must come before its exceptions.
const std::array<Wardrobe, 5> kWardrobes{{
    {.weaponType = Equip::SWORD,
     .weapon = {{7, "red", {5, 7, 16}}, {8, "blue", {11, 12, 14}}, {12, "black", {4, 9, 17}}, {17, "gold", {3, 7}}},
     .hat = withHelmets({{10, "tan", {}, {3, 8}}, {10, "black", {}, {7, 10, 17}}, {10, "red", {}, {11, 13, 14, 16}},
                         {10, "blue", {}, {4, 6, 12}}, {22, "violet", {}, {19, 21}}}),
     .armor = {{13, "blue", {}, {4, 6, 12}}, {13, "red", {}, {11, 13, 14, 16}}, {13, "tan", {}, {3, 8}},
               {13, "black", {}, {7, 10, 17}}, {4, "violet", {}, {19, 21}}},
     .doubleWeapon = "berzerker", .doubleHat = "captainhat", .doubleArmor = "hoboclothes"},
    {.weaponType = Equip::STAFF,
     .weapon = {{2, "black", {13}}, {7, "pink", {2, 12}}, {11, "gold", {11}}, {12, "violet", {13}}, {13, "green", {10}},
                {13, "pink", {20}}, {13, "blue", {3}}, {19, "green", {4, 14, 15, 16}}},
     .hat = {{3, "pink", {2}}, {15, "black", {9}}, {19, "green", {14}}},
     .armor = {{17, "green", {}, {}, {3}, Blood::Either, true}, {5, "violet", {}, {}, {4}}},
     .doubleWeapon = "solspear", .doubleHat = "eclipse-crown", .doubleArmor = "reddress"},
    {.weaponType = Equip::GUN,
     .weapon = {{2, "red", {4, 17}, {}, {}, Blood::On}, {6, "red", {5, 7, 16}}, {8, "gold", {14, 19}},
                {12, "red", {2, 5, 11, 16}}, {15, "black", {2, 4, 10, 17}}},
     .hat = withHelmets({{10, "tan", {}, {2, 3, 20}}, {10, "black", {}, {4, 6, 14, 15, 16}}, {10, "red", {}, {1, 7, 19, 21}},
                         {10, "blue", {}, {8, 12, 13}}, {10, "red", {4, 17}, {2}}, {10, "red", {14, 19}, {8}},
                         {22, "violet", {}, {9}}}),
     .armor = {{6, "orange"}, {11, "black"}, {13, "blue", {}, {8, 12, 13}}, {13, "red", {}, {1, 7, 19, 21}},
               {13, "tan", {}, {2, 3, 20}}, {13, "black", {}, {4, 6, 14, 15, 16}}, {4, "violet", {}, {9}}},
     .doubleWeapon = "shadowblaster", .doubleHat = "officerhat", .doubleArmor = "officercoat"},
    {.weaponType = Equip::BOW,
     .weapon = {{3, "red", {5, 15, 20}}, {9, "black", {15}}, {16, "red", {8, 9, 18}}, {19, "green", {4, 7, 16, 19}},
                {20, "pink", {12}}},
     .sidePiece = {{3, "black", {5, 15, 20}}, {16, "red", {8, 9, 18}}, {19, "green", {4, 7, 16, 19}},
                   {20, "pink", {2, 12, 17}}},
     .hat = {{3, "pink", {2}}, {15, "black", {9}}, {19, "green", {14}}},
     .armor = {{2, "green"}, {6, "tan"}},
     .doubleWeapon = "briar-bow", .doubleSidePiece = "blackwidow", .doubleHat = "briar-antlers", .doubleArmor = "rangerskirt"},
    {.weaponType = Equip::TOYS,
     .weapon = {{1, "gold", {3, 7, 16}}, {10, "orange", {5, 9, 20}}, {20, "violet", {15}, {}, {16}}},
     .sidePiece = {{1, "gold", {3, 7, 16}}, {10, "orange", {5, 9, 20}}, {14, "tan", {2, 3, 4, 6, 7, 14, 17, 19}},
                   {14, "red", {15, 22}}},
     .hat = withHelmets({{10, "tan", {}, {10, 14}}, {10, "tan", {}, {12}, {}, Blood::Off}, {10, "black", {}, {4, 16, 17, 19}},
                         {10, "red", {}, {7, 8, 11}}, {10, "red", {}, {12}, {}, Blood::On}, {22, "violet", {}, {6}}}),
     .armor = {{13, "tan", {}, {10, 14}}, {13, "tan", {}, {12}, {}, Blood::Off}, {13, "black", {}, {4, 16, 17, 19}},
               {13, "red", {}, {7, 8, 11}}, {13, "red", {}, {12}, {}, Blood::On}},
     .doubleWeapon = "starhammer", .doubleSidePiece = "starhammer", .doubleHat = "comet-mane", .doubleArmor = "heroicarmor"},
}};
// clang-format on

std::string_view keyOfLook(EquipType type, int look) {
    const Equips::List pieces = Equips::ofType(type);
    const auto found = std::ranges::find(pieces, look, &Equip::skin);
    // An empty key makes outfitOf drop a flair and arrowInFlight fall back to the plain arrow; the
    // other pieces simply keep it.
    return found == pieces.end() ? std::string_view() : (*found)->key;
}

Worn wornOf(EquipType type, int look, const Matches& matches, const Appearance& looks) {
    Worn worn{keyOfLook(type, look)};
    // There is no early exit, which is what lets a later match overwrite an earlier dye.
    for (const Match& match : matches) {
        if (match.holds(look, looks)) worn.dye = match.dye;
    }
    return worn;
}

// Codes not named here fall through to Badge, the one place that the flair option hides, so a new
// flair that must show regardless needs an entry.
FlairPlace placeOf(int look) {
    using enum FlairPlace;
    if (among(look, {18, 32})) return Cheek;
    if (among(look, {kMask, kMoustache, kEyebrows, kGlasses})) return Face;
    if (among(look, {20, 21, 22, 23, 41})) return FlyingPet;
    if (among(look, {50, 51, 52, 53, 54, 55})) return WalkingPet;
    if (among(look, {24, 25, 26, 27})) return Earring;
    if (among(look, {28, 29, 30, 31, 37, 47, 48})) return Necklace;
    return look == 35 ? Tail : look == 36 ? Tentacle : Badge;
}

// A double copies a few of its hero's flairs.
bool doubleCopies(int hero, int look) {
    return among(look, {kEyebrows, kGlasses}) || (look == kMoustache && hero != MIRETH) ||
           (placeOf(look) == FlairPlace::Necklace && isHeroine(hero));
}

// Besides a mask or moustache in one of the three flair slots, five of Tovrek's hats hide his
// mouth, and as a double it is hidden whatever he wears.
bool coversMouth(int hero, const Appearance& looks, bool evilDouble) {
    const auto flairs = std::span(looks).subspan(kFirstFlairLook, 3);
    return std::ranges::any_of(flairs,
                               [](int look) {
                                   return among(look, {kMask, kMoustache});
                               }) ||
           (hero == TOVREK && (evilDouble || among(looks[kHatLook], {5, 6, 8, 11, 15})));
}

}  // namespace

Outfit outfitOf(int hero, bool evilDouble) {
    return outfitOf(hero, Players::equips.at(hero), evilDouble);
}

Outfit outfitWithoutFlairs(int hero) {
    // Works on a copy, so the hero's real row stays as it is. Clearing the codes before outfitOf
    // runs also keeps a mask or moustache out of mouthCovered, which a filter on the finished
    // flairs would not do.
    Appearance looks = Players::equips.at(hero);
    for (int slot = 0; slot < 3; ++slot) looks[kFirstFlairLook + slot] = kNoFlair;
    return outfitOf(hero, looks);
}

Outfit outfitOf(int hero, const Appearance& looks, bool evilDouble) {
    // A hero outside 1 to 5 makes at() throw instead of reading past the table.
    const Wardrobe& wardrobe = kWardrobes.at(hero - 1);
    Outfit outfit{.hero = hero, .evilDouble = evilDouble, .mouthCovered = coversMouth(hero, looks, evilDouble)};
    for (int slot = 0; slot < 3; ++slot) {
        const int look = looks[kFirstFlairLook + slot];
        const std::string_view key = look == kNoFlair ? std::string_view() : keyOfLook(Equip::FLAIR, look);
        const bool shown =
            evilDouble ? doubleCopies(hero, look) : Options::showFlair || placeOf(look) != FlairPlace::Badge;
        // The slot keeps its original number, so with the middle one empty the list holds two
        // entries, for slots 0 and 2.
        if (shown && !key.empty()) outfit.flairs.push_back({key, placeOf(look), slot});
    }
    // The double's gear ignores the looks row, which by now has decided only the flairs and the
    // mouth. Returning here also keeps Whiskett's hat option from touching a double.
    if (evilDouble) {
        outfit.weapon = {wardrobe.doubleWeapon};
        outfit.sidePiece = {wardrobe.doubleSidePiece};
        outfit.hat = {wardrobe.doubleHat, "night"};
        outfit.armor = {wardrobe.doubleArmor, "night"};
        return outfit;
    }
    const bool heroine = isHeroine(hero);
    outfit.weapon = wornOf(wardrobe.weaponType, looks[kWeaponLook], wardrobe.weapon, looks);
    outfit.armor = wornOf(heroine ? Equip::ARMOR_FEMALE : Equip::ARMOR_MALE, looks[kArmorLook], wardrobe.armor, looks);
    // The side piece shares the weapon's look code, and so its key, but has its own dye list: bow
    // 20 with armor 2 stays undyed while its arrow turns pink.
    if (hero == MIRETH || hero == WHISKETT)
        outfit.sidePiece = wornOf(wardrobe.weaponType, looks[kWeaponLook], wardrobe.sidePiece, looks);
    if (hero != WHISKETT || Options::showWhiskettHat)
        outfit.hat = wornOf(heroine ? Equip::HAT_FEMALE : Equip::HAT_MALE, looks[kHatLook], wardrobe.hat, looks);
    return outfit;
}

Worn arrowInFlight(bool shotByDouble) {
    constexpr Worn kPlain{"plain"};
    // Tested first, so in this battle the arrow is plain even if shotByDouble is set.
    if (Flags::battleEvent == Flags::MIRETH_BATTLE) return kPlain;
    if (shotByDouble || (Battle::currentFoe && Battle::currentFoe->zombieMode)) return outfitOf(MIRETH, true).sidePiece;
    // For a caster who is not a player, Global::arrow holds the look, which is searched among the
    // bows because arrows share their codes. Without a caster the hero's own arrow is used.
    if (Battle::action.caster && !Battle::action.caster->isPlayer) {
        const std::string_view key = keyOfLook(Equip::BOW, Global::arrow);
        return key.empty() ? kPlain : Worn{key};
    }
    return outfitOf(MIRETH).sidePiece;
}

bool mouthCovered(int hero, bool evilDouble) {
    return coversMouth(hero, Players::equips.at(hero), evilDouble);
}

bool guardsBehindShield() {
    // Goes by the weapon look, as the shield's drawing does in outfitOf.
    return among(Players::P5equips[kWeaponLook], {1, 3, 10, 14, 15, 20});
}

}  // namespace vm
