#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "front_end/save/saved_game.h"

// The seven slots and the autosave, and the ways of carrying a game elsewhere. The list changes only when the disk has.
namespace vm::SaveSlots {

inline constexpr int kCount = 8;
inline constexpr int kAutosave = 8;

// "file1" to "file7", or "autosave".
std::string fileName(int slot);

// The game in slot 1 to 8; null if it is empty or its file is damaged.
const SavedGame* at(int slot);
bool isDamaged(int slot);

// Reads every slot and the medals from their files.
void loadAllFiles();
void reread(int slot);

// Both give false, and log why, if the disk refused.
bool write(int slot, const SavedGame& game);
bool erase(int slot);

// The running game with the medals and the endless score, as one line of text; empty, and logged, on failure.
std::string makeSaveCode();

// Puts a save code on the clipboard, or failing that an apology.
bool saveToClipboard();
bool saveToFile(const std::filesystem::path& path, std::string_view code);

// Loads a save code and adds its medals to ours. If it is unsound: false, and nothing has changed.
bool importCode(std::string_view code);
bool importFile(const std::filesystem::path& path);

// Empties the list, as at a launch.
void forget();

}  // namespace vm::SaveSlots
