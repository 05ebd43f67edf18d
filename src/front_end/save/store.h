#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Saved games and achievements that follow the player from one computer to another. They live in the folder that
// VELLMOOR_CLOUD_DIR names, which some other program keeps in step; docs/saves.md has the layout.
namespace vm::Store {

struct SavedGame {
    std::string name;
    std::string description;  // one line
    std::string content;
    std::filesystem::file_time_type modified;
    std::filesystem::path file;
};

bool supported();

// Checks that the folder is there. It is never made: a missing one is most likely a drive that is not mounted.
std::error_code signIn();

// Lists the saved games by name, without their content; nothing if the folder cannot be read.
std::optional<std::vector<SavedGame>> list();

// The game with its content; nothing if it cannot be read.
std::optional<SavedGame> open(std::string_view name);

// Creates or replaces a saved game.
std::error_code write(const SavedGame& game);

// The other versions of a game that two computers wrote at once.
std::vector<SavedGame> conflicts(std::string_view name);

// Settles a conflict: the rival either becomes the game or gives way. The loser's file is set aside, not deleted.
std::error_code resolve(const SavedGame& rival, bool rivalWins);

// Does nothing where the service is unsupported.
void unlockAchievement(std::string_view id);

// Removes the temporaries of writes into the folder that a killed game left, there and among the achievements, so
// that the synchronising program does not carry them to every computer. Gives how many went.
int removeAbandonedWrites();

}  // namespace vm::Store
