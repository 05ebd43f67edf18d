#pragma once

#include "battle/foe.h"

namespace vm::family {

// How the Devourer and its eyes mend the ally that the battle has selected: by a share of its health that follows its
// own size of a big blow, which also thaws it, stands it up and gives it back its magic.
void mendAlly(Foe& healer);

}  // namespace vm::family
