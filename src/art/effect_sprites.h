#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/pictures.h"
#include "runtime/color.h"

// The drawings in content/art/effects/, in the palettes of content/effects/palettes.txt.
namespace vm {

// A sprite in the palette that one of the tags names. A name with a folder ("icons/items#pizza") is any other picture.
// Null if there is none.
PicturePtr findSprite(std::string_view name, const Tags& look = {});

std::vector<std::string> spriteNames();

bool isPalette(std::string_view name);

// The palette whose base colour is most like this one.
const std::string& nearestPalette(Color color);

}  // namespace vm
