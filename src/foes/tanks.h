#pragma once

#include "shell/global.h"

namespace vm::family {

// The giga tank is sending off its spent escorts to fill their slots itself, so a bomb that leaves now is not replaced
// by its own move. Set while the tank dismisses them, cleared once it has refilled the slots, and at launch.
inline bool tankRefillingEscorts = false;
inline const Global::ResetAtLaunch kForgetTankRefill{[] { tankRefillingEscorts = false; }};

}  // namespace vm::family
