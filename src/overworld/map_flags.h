#pragma once

namespace vm::Flags {

// Derives the changes of the world from quests and switches; runs before each map screen is built.
void setFlagsOnMapChange();

}  // namespace vm::Flags
