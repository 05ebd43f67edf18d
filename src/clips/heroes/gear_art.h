#pragma once

#include <string>
#include <vector>

#include "art/rig.h"
#include "clips/heroes/outfit.h"

// From an outfit to pictures; docs/content/gear.md says how they are drawn.
namespace vm {

struct Equip;

// The tags and the pieces that put a hero's rig into an outfit.
Look dressedIn(const Outfit& outfit);

// A worn drawing of a sheet such as "swords", or one part of it such as "-cape"; null if there is none. On the map
// the view ("front", "side", "back") comes as a tag, so that a badge can hide from behind.
PicturePtr gearPicture(std::string_view sheet, const Worn& worn, std::string_view part = {},
                       std::string_view view = {});

// What the hero of the outfit holds, with its grip on the origin; null if nothing.
PicturePtr weaponPicture(const Outfit& outfit);

// The names of the pictures without which a piece cannot be shown.
std::vector<std::string> picturesOf(const Equip& piece);

}  // namespace vm
