#pragma once

#include "runtime/draw_list.h"

namespace vm {

// As `addFadedWithin`, with the fade easing back to whole over `feather` beyond the box, in the same coordinates, so
// that no straight edge cuts across what is faded.
void addFadedWithin(DrawList& list, const PicturePtr& picture, const DrawState& state, const Rect& box, double alpha,
                    double feather);

}  // namespace vm
