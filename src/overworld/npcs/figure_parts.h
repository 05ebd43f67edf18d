#pragma once

#include <string>
#include <string_view>

#include "art/rig.h"
#include "overworld/npcs/npc.h"

// From the numbers of a look to the drawings in content/art/map/figure.
namespace vm {

// One line of content/maps/people.txt.
struct Appearance {
    std::string voice;
    Dir facing = Dir::DOWN;
    FigureLook look{};
};

// Throws if the file has no such line. The heroes are "hero1" to "hero5".
const Appearance& appearanceOf(std::string_view key);

// The number of a face, by its drawing.
int faceNumber(std::string_view face);

// The pieces for the rig "map/person", seen from the "front", the "side" or the "back".
Look piecesOf(const FigureLook& look, const std::string& view);

}  // namespace vm
