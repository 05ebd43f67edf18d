#pragma once

#include "shell/global.h"

namespace vm::family {

// A skeleton cat of the wave has just fallen, and the next one to act answers it with its spell. Each one that steps
// in clears it, as does a launch.
inline bool skeletonCatFell = false;
inline const Global::ResetAtLaunch kForgetFallenSkeletonCat{[] { skeletonCatFell = false; }};

}  // namespace vm::family
