#pragma once

#include "runtime/clip.h"

namespace vm {

// How far the pointer may wander and still count as resting where it was.
inline constexpr double kPointerStillWithin = 12;

// A player paging at his own pace may click once more where the last page was: that click, however late, goes
// nowhere, so long as the pointer has stayed there; one made anywhere else, or after moving away, is not held back.
// The spot is added to `layer` and goes by itself; the caller may remove it sooner.
Clip& swallowOneMoreClickAt(Clip& layer, Point at);

}  // namespace vm
