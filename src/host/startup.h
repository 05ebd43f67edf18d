#pragma once

namespace vm {

// Reads the options and puts the game on the stage, at its first screen.
void startGame();

// Takes the game off the stage. Nothing is saved.
void stopGame();

}  // namespace vm
