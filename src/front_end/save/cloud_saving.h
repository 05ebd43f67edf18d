#pragma once

#include <string>

// Keeps the eight slots and the medals in one saved game of the store. Nothing moves unless the player asks.
namespace vm::CloudSaving {

inline bool unsupported = false;
inline bool loadingInProgress = false;    // the saved games are being listed
inline bool operationInProgress = false;  // a download or an upload is under way
inline std::string statusMessage;         // the last result, in words; empty while there is none

void init();

// Lists the saved games, and creates ours if it is not there.
void loadAllSavedGames();
// Whether the last listing found or made our saved game, so that a download or an upload can start.
bool ready();
void retryLoadSavedGames();

// Takes the cloud's medals, and each of its slots that is newer than ours or that we have empty. False when it
// could not start: the cloud is off, missing or busy.
bool downloadSavedData();

// Sends the medals, and each slot that is newer than the cloud's or was deleted in this run. False as above.
bool updateSaveData();

// Notes that the player has deleted a slot, so that an upload empties it.
void slotDeleted(int slot);

// Forgets everything, as at a launch.
void forget();

}  // namespace vm::CloudSaving
