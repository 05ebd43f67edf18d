#pragma once

#include <span>
#include <vector>

#include "overworld/layout/layout.h"
#include "runtime/picture.h"

// Makes the picture of a screen from its cells, so that what is seen and what can be walked cannot disagree.
namespace vm {

// Everything flat: grounds, shores, markings, walls and scatter. The layout must outlive the picture. A wide screen
// shows `margin` columns beyond each side edge, where the edge columns' ground, walls and woods run on.
PicturePtr groundPicture(const Layout& layout, int margin = 0);

// A tree, a bush or the like, to be drawn in its row.
struct PlantedProp {
    PicturePtr picture;
    Point foot;
};
std::vector<PlantedProp> plantProps(const Layout& layout, int margin = 0);

// The screen in miniature, for the minimap.
void paintThumbnail(Pen& pen, const Layout& layout, const Rect& box);

// A block of any shape, about the foot point of its top left cell.
PicturePtr blockPicture(std::span<const Cell> shape, bool wooden);

}  // namespace vm
