#pragma once

// How the Grand Gallery's rooms hang their pictures, shared by its own screens and the two rooms hidden above its
// halls.

#include <array>
#include <initializer_list>
#include <utility>

#include "overworld/cell.h"

namespace vm::MapData {

// Hangs pictures as {painting, picture} pairs.
void hangPaintings(std::initializer_list<std::pair<int, int>> paintings);

// A niche whose picture hangs only while its content option is on. Otherwise the picture is taken down, the niche is
// walled off and a curtain is drawn across it; its garland shows only while it is open.
struct Niche {
    int painting, picture;
    std::array<Cell, 2> cells;
    int garland, curtain;
};

void hangInNiche(bool allowed, const Niche& niche);

}  // namespace vm::MapData
