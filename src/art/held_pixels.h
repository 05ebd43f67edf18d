#pragma once

#include "runtime/picture.h"

namespace vm {

// Keeps the pixels of a picture at the scale it was last shown, however long it goes unshown, for as long as the
// picture lives. For a few small pictures that are dear to paint and come back again and again, such as the party's
// faces, which would otherwise be painted anew in the first frame of every battle.
void holdPixels(const PicturePtr& picture);

}  // namespace vm
