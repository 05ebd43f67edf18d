#pragma once

namespace vm {

// Reads the options and puts the game on the stage, at its first screen.
void startGame();

}  // namespace vm
