#pragma once

#include "overworld/layout/theme.h"
#include "runtime/pen.h"
#include "runtime/random.h"

namespace vm {

// Covers an area with boards, stones or the like, in lines and tints of one colour. The pen is clipped to the shape.
void paintPattern(Pen& pen, Theme::Pattern pattern, const Rect& area, Color line, Random& random);

}  // namespace vm
