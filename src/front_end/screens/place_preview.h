#pragma once

#include "runtime/picture.h"

namespace vm {

// The map screen a game was saved on, shrunk to cover `view`: its ground, plants and scenery, without the people and
// things that change as the story goes on. Null for a screen that has no layout.
PicturePtr placePreview(int map, const Rect& view);

}  // namespace vm
