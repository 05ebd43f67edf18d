#pragma once

#include "overworld/walk_grid.h"
#include "runtime/clip.h"

// What lies over a map screen.
namespace vm {

// The pointer's sign of what a click would do, and the frame round the cell under it.
class MapCursor : public Clip {
public:
    MapCursor();

    // `edge` turns the arrow of `PointerLook::LEAVE`.
    void show(Point pointer, Cell cell, PointerLook look, Dir edge);

private:
    Ref<Clip> frame_, sign_;
};

// The dark of a cave, with a pool of light round its origin.
class Darkness : public Clip {
public:
    Darkness();
};

PicturePtr gridPicture();

}  // namespace vm
