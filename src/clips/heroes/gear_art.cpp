/*
 * Turns equipment into pictures: the pieces a hero's figure wears, the names of the drawings a
 * piece uses, and its icon. The equipment type selects a sheet, and sheet, key and part together
 * form the name of a drawing. dressedIn collects the pictures by slot for the figure. gearIcon
 * instead lays the piece out in a clip of its own, asks viewOf which part to show, then scales and
 * centres that part in a square.
 */
#include "clips/heroes/gear_art.h"

#include <fmt/format.h>

#include <algorithm>

#include "items/equips.h"
#include "shell/options.h"
#include "widgets/record_art.h"

namespace vm {
namespace {

// By EquipType; a hero's weapon is the one of his own number.
constexpr std::array<std::string_view, 10> kSheets{"swords", "staves", "guns",  "bows",  "toys",
                                                   "hats",   "hats",   "armor", "armor", "flairs"};

// Doubles and all that they carry stand in a cold light.
constexpr ColorTransform kDoubleLight{0.8f, 0.7f, 0.95f};

std::string_view sheetOf(const Equip& piece) {
    return kSheets.at(static_cast<std::size_t>(piece.type));
}

bool isArmor(const Equip& piece) {
    return sheetOf(piece) == "armor";
}

// Badges count from 1. Pets share one numbering, flying ones odd and walking ones even: flying
// slots 0 and 1 are pet1 and pet3, walking ones pet2 and pet4.
std::string slotOf(const WornFlair& flair) {
    using enum FlairPlace;
    switch (flair.place) {
        case Badge: return fmt::format("badge{}", flair.slot + 1);
        case Necklace: return "necklace";
        case Earring: return "earring";
        case Cheek: return "paint";
        case Face: return "disguise";
        case Tail: return "spare-tail";
        case Tentacle: return "tentacle";
        case FlyingPet: return fmt::format("pet{}", 2 * flair.slot + 1);
        case WalkingPet: return fmt::format("pet{}", 2 * flair.slot + 2);
    }
    return {};
}

// A suit on a hanger: the rig's arms, held a little out from its sides.
void layOutArmor(Clip& art, const Worn& worn) {
    // The side is 1 or -1 and mirrors both the offset and the turn, so the two arms share one
    // drawing. The cuff is a child of the sleeve and turns with it.
    const auto addArm = [&](double side) {
        Clip& arm = art.addPicture(gearPicture("armor", worn, "-sleeve"), 17 * side, -46);
        arm.rotation = -24 * side;
        arm.addPicture(gearPicture("armor", worn, "-cuff"), 0, 22);
    };
    addArm(1);
    addArm(-1);
    art.addPicture(gearPicture("armor", worn));
}

// Long weapons lie across the icon, and the longest lose the end of their shaft rather than shrink to a line.
void layOutWeapon(Clip& art, const Equip& piece) {
    // The weapon has to be the first child of the art, because viewOf measures that one.
    Clip& weapon = art.addPicture(gearPicture(sheetOf(piece), {piece.key}));
    weapon.rotation = piece.type == Equip::GUN ? -35 : piece.type == Equip::BOW ? -45 : 45;
    if (piece.type == Equip::BOW) weapon.addPicture(picture("heroes/props#bowstring"));
    if (piece.type == Equip::TOYS) {
        weapon.rotation = 30;
        art.addPicture(gearPicture("toys", {piece.key}, "-shield"), -14, -14);
    }
}

// The part of a drawing that its icon shows.
Rect viewOf(const Clip& art, const Equip& piece) {
    if (!piece.isWeapon() || piece.type == Equip::TOYS) return art.bounds();
    // A turned drawing fills far less than the box around its turned bounds.
    const Clip& weapon = *art.children().front();
    Rect own = weapon.bounds();
    // Cutting the height keeps the top edge and moves the centre up, so it is the lower end of a
    // long staff that falls outside the view.
    if (piece.type == Equip::STAFF) own.height = std::min(own.height, 104.0);
    const double girth = piece.type == Equip::STAFF ? 0.3 : 0.16;
    // The longer side counts most and the shorter adds a little: a sword 20 by 100 gives 72 + 3.2
    // = 75.2. A staff 20 by 140 is first cut to 104 and gives 74.88 + 6 = 80.88.
    const double side = 0.72 * std::max(own.width, own.height) + girth * std::min(own.width, own.height);
    // The box was measured in the weapon's own space; its centre has to go through the weapon's
    // matrix to land in that of the art.
    const Point middle = weapon.matrix().apply(own.center());
    return {middle.x - side / 2, middle.y - side / 2, side, side};
}

}  // namespace

// An empty key means nothing is worn and gives null, which wear() in dressedIn skips, so callers
// need not test for it.
PicturePtr gearPicture(std::string_view sheet, const Worn& worn, std::string_view part, std::string_view view) {
    if (worn.key.empty()) return nullptr;
    Tags tags;
    if (!view.empty()) tags.emplace_back(view);
    if (!worn.dye.empty()) tags.emplace_back(worn.dye);
    if (Options::blood) tags.emplace_back("blood");
    if (Options::mature) tags.emplace_back("mature");
    if (Options::titties) tags.emplace_back("frills");
    return findPicture(fmt::format("gear/{}#{}{}", sheet, worn.key, part), tags);
}

PicturePtr weaponPicture(const Outfit& outfit) {
    // Heroes count from 1 and the first five sheets are the weapons in hero order, so hero 1 gets
    // "swords". Reordering kSheets would break this as well as sheetOf.
    return gearPicture(kSheets.at(outfit.hero - 1), outfit.weapon);
}

Look dressedIn(const Outfit& outfit) {
    // The tags begin with the hero's key and then the hat's key, or "bare" without a hat.
    Look look{{std::string(Hero::key(outfit.hero)), outfit.hat.key.empty() ? "bare" : std::string(outfit.hat.key)}};
    if (outfit.evilDouble) look.tags.emplace_back("double");
    const auto wear = [&](std::string slot, PicturePtr shown) {
        if (shown) look.pieces.push_back({std::move(slot), shown, outfit.evilDouble ? kDoubleLight : ColorTransform{}});
    };

    wear("weapon", weaponPicture(outfit));
    if (outfit.hero == Hero::MIRETH) wear("arrow", gearPicture("arrows", outfit.sidePiece));
    if (outfit.hero == Hero::WHISKETT) wear("shield", gearPicture("toys", outfit.sidePiece, "-shield"));
    wear("hat", gearPicture("hats", outfit.hat));
    wear("torso", gearPicture("armor", outfit.armor));
    for (const std::string part : {"sleeve", "cuff", "leg", "cape"})
        wear(part, gearPicture("armor", outfit.armor, "-" + part));
    for (const WornFlair& flair : outfit.flairs) wear(slotOf(flair), gearPicture("flairs", {flair.key}));
    // Counted from the outfit rather than from the pieces, so an earring without a picture still
    // keeps this tag away.
    if (std::ranges::count(outfit.flairs, FlairPlace::Earring, &WornFlair::place) == 0)
        look.tags.emplace_back("plain-ears");
    return look;
}

// These names must match the ones gearPicture builds. The placeholder piece is told by its
// address, not by its contents.
std::vector<std::string> picturesOf(const Equip& piece) {
    if (&piece == &Equips::empty) return {};
    const std::string name = fmt::format("gear/{}#{}", sheetOf(piece), piece.key);
    if (isArmor(piece)) return {name, name + "-sleeve", name + "-cuff", name + "-leg"};
    if (piece.type == Equip::TOYS) return {name, name + "-shield"};
    // A bow's arrows are drawn on another sheet under the same key.
    if (piece.type == Equip::BOW) return {name, "gear/arrows#" + piece.key};
    return {name};
}

Ref<Clip> gearIcon(const Equip& piece) {
    constexpr double kSize = 48, kRoom = 45, kMostZoom = 1.15;
    const Ref<Clip> icon = make<Clip>();
    if (&piece == &Equips::empty) return icon;
    Clip& art = icon->add();
    if (isArmor(piece))
        layOutArmor(art, {piece.key});
    else if (piece.isWeapon())
        layOutWeapon(art, piece);
    else if (const PicturePtr own = gearPicture(sheetOf(piece), {piece.key}, "-icon"))
        art.picture = own;
    else
        art.picture = gearPicture(sheetOf(piece), {piece.key});

    const Rect view = viewOf(art, piece);
    // An empty view would make the division below meaningless, so the icon is returned unscaled
    // and without a clip box.
    if (view.empty()) return icon;
    // The longer side is fitted to kRoom, but small pieces are not blown up beyond kMostZoom: a
    // view 100 wide gets 0.45, while one 30 wide would get 1.5 and is held at 1.15.
    const double scale = std::min(kMostZoom, kRoom / std::max(view.width, view.height));
    // Moves the centre of the view to the icon's origin. The offset is scaled too, since the
    // position applies after scaling: a centre at (10, -40) with scale 0.45 gives (-4.5, 18).
    art.setScale(scale).setPosition(-view.center().x * scale, -view.center().y * scale);
    icon->clipBox = Rect{-kSize / 2, -kSize / 2, kSize, kSize};
    icon->smooth = true;
    return icon;
}

}  // namespace vm
