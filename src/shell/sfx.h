#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vm::SFX {

// The sounds started during this frame.
inline std::vector<std::string> soundV;

// Starts a sound effect at the player's sound level, unless it has been started in this frame already.
void playSound(std::string_view name);

// Ends the frame: every sound may start again.
void enterFrame();

}  // namespace vm::SFX
