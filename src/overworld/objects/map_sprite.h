#pragma once

#include <string_view>

#include "art/pictures.h"
#include "overworld/cell.h"
#include "runtime/clip.h"

namespace vm {

// Something that stands on a map screen. Those of greater depth are drawn in front.
class MapSprite : public Clip {
public:
    double depth = 0;

    void standOn(Cell at) {
        setPosition(at.footX(), at.footY());
        depth = at.footY();
    }
};

// Finds a drawing by its id among the map's objects, scenery and props. `mapPicture` throws if there is none.
PicturePtr findMapPicture(std::string_view id, const Tags& tags = {});
PicturePtr mapPicture(std::string_view id, const Tags& tags = {});

// A pointer, a bubble or a mark of the minimap.
PicturePtr markPicture(std::string_view id, const Tags& tags = {});

// Makes a speech bubble around a symbol, with the tip of its tail at (0, `tipY`), and pops it up.
Clip& popBubble(Clip& holder, PicturePtr symbol, double tipY);

// Throws a handful of small pictures up from a point.
void burst(Clip& layer, Point from, const PicturePtr& piece, int count);

}  // namespace vm
