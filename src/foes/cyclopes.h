#pragma once

#include "shell/global.h"

namespace vm::family {

// One of the two cyclops sisters has fallen or been caught, so the other fights on alone and acts twice; the second
// to go wins the pair's medal. A sister who takes the stage starts the pair afresh, and a launch clears it.
inline bool oneSisterDown = false;
inline const Global::ResetAtLaunch kForgetFallenSister{[] { oneSisterDown = false; }};

}  // namespace vm::family
