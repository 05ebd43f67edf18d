#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "clips/heroes/hero_number.h"

namespace vm {

// Places in a row of Players::equips.
inline constexpr std::size_t kWeaponLook = 0, kHatLook = 1, kArmorLook = 2, kFirstFlairLook = 3;

// A drawing of content/art/gear, and the tag of the colour it takes to go with the rest; both may be empty.
struct Worn {
    std::string_view key;
    std::string_view dye;
    bool operator==(const Worn&) const = default;
};

// Where on a hero a flair shows.
enum class FlairPlace { Badge, Necklace, Earring, Cheek, Face, Tail, Tentacle, FlyingPet, WalkingPet };

struct WornFlair {
    std::string_view key;
    FlairPlace place = FlairPlace::Badge;
    int slot = 0;  // 0 to 2
    bool operator==(const WornFlair&) const = default;
};

// All that a hero is seen wearing. Battle figures, menus, portraits and cut-ins share it.
struct Outfit {
    int hero = Hero::DRAVIK;
    bool evilDouble = false;
    Worn weapon;
    Worn sidePiece;  // Mireth's arrow, Whiskett's shield
    Worn hat;
    Worn armor;
    std::vector<WornFlair> flairs;
    bool mouthCovered = false;
    bool operator==(const Outfit&) const = default;
};

// What hero 1 to 5, or that hero's double, wears now.
Outfit outfitOf(int hero, bool evilDouble = false);
// The same for any row of look codes.
Outfit outfitOf(int hero, const std::array<int, 7>& looks, bool evilDouble = false);
// What the hero wears now but his flairs, as the story's pictures show him: a mask or a moustache has no place there.
Outfit outfitWithoutFlairs(int hero);

// The arrow that is flying now, whoever shot it: a drawing of "gear/arrows".
Worn arrowInFlight(bool shotByDouble = false);

bool mouthCovered(int hero, bool evilDouble);

// Whether Whiskett's shield is one that she ducks behind.
bool guardsBehindShield();

}  // namespace vm
