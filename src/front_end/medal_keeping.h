#pragma once

#include "progress/medals.h"

// The medals file, the pop-up and the store: the front end's side of the medal table. It becomes the table's keeper
// as the game starts.
namespace vm::Medals {

// Locks every medal, clears the endless score and writes the file.
void reset();

// Takes the medals from their file, if it is there and sound.
void loadMisc();

// Sends the store the unlocks that waited for the pop-up.
void delayedUnlock();

// Sends the store one medal, or all unlocked ones, again.
void resendMedal(const Medal& medal);
void resendMedals();

// Locks every medal and forgets what waits for the store, as at a launch. Writes nothing.
void forget();

// Signs in to the store service.
void initMobileMedals();

}  // namespace vm::Medals
