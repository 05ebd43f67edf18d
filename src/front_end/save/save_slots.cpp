/*
 * Keeps a list of the slots in memory beside their files and moves games between the two, the
 * clipboard and save codes. A game going out is captured, checked and then written, and the list
 * takes it after the write has succeeded. A game coming in is checked as a whole before it touches
 * the running game. The list starts empty, so loadAllFiles has to run before at() can show what is
 * on the disk.
 */
#include "front_end/save/save_slots.h"
#include "front_end/medal_keeping.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "progress/medals.h"
#include "runtime/files.h"
#include "runtime/services.h"
#include "shell/main.h"

namespace vm {
namespace {

// A game just begun or loaded does not replace the one autosave at once.
constexpr int kSecondsBeforeAutosave = 120;

// One entry more than there are slots, so that a slot's number is its index; the loops start at 1.
std::array<std::optional<SavedGame>, SaveSlots::kCount + 1> slots;

// Runs an attempt to save, for which an exception is one more way to fail.
bool attempt(const std::function<bool()>& saving) {
    try {
        return saving();
    } catch (const std::exception& error) {
        // Whatever derives from std::exception is logged and becomes false; other types pass
        // through to the caller.
        Main::log(fmt::format("\nThe game could not be saved: {}. ", error.what()));
        return false;
    }
}

// A save that the checker would refuse must never replace one that can be loaded.
SavedGame captureChecked(bool withBlocks) {
    SavedGame game = SavedGame::capture(withBlocks);
    // The check goes through toJson, so it tests the form that will be written and not just the
    // object in memory.
    if (std::string flaw; !SavedGame::fromJson(game.toJson(), &flaw)) throw Fault(flaw);
    return game;
}

}  // namespace

bool SaveData::saveGame(std::string_view name) {
    for (int slot = 1; slot <= SaveSlots::kCount; ++slot) {
        if (name != SaveSlots::fileName(slot)) continue;
        const bool automatic = slot == SaveSlots::kAutosave;
        // Refused without a log entry, as this is no failure. A game loaded at a play time of 1000
        // can autosave from 1121 on, since restoring sets playTimeAtLoad.
        if (automatic && playTime - playTimeAtLoad <= kSecondsBeforeAutosave) return false;
        // The autosave is captured without block positions; the other slots include them.
        return attempt([&] { return SaveSlots::write(slot, captureChecked(!automatic)); });
    }
    throw Fault(fmt::format("there is no save slot \"{}\"", name));
}

namespace SaveSlots {

std::string fileName(int slot) {
    return slot == kAutosave ? "autosave" : fmt::format("file{}", slot);
}

const SavedGame* at(int slot) {
    // Points into the list itself, so what it shows changes with a later write, reread, erase or
    // forget. A slot number outside the array throws std::out_of_range.
    return slots.at(slot) ? &*slots[slot] : nullptr;
}
bool isDamaged(int slot) {
    return Storage::isDamaged(fileName(slot));
}

void reread(int slot) {
    slots.at(slot).reset();
    Storage::read(fileName(slot), [slot](const Json& object) {
        // An empty slot is a sound file without a game: the entry stays null, yet true is
        // returned, unlike for a game that the checker refused.
        if (SavedGame::isEmptySlot(object)) return true;
        std::string flaw;
        slots[slot] = SavedGame::fromJson(object, &flaw);
        if (!slots[slot]) Main::log(fmt::format("\n{}: {}. ", fileName(slot), flaw));
        return slots[slot].has_value();
    });
}

void loadAllFiles() {
    for (int slot = 1; slot <= kCount; ++slot) reread(slot);
    Medals::loadMisc();
}

bool write(int slot, const SavedGame& game) {
    if (!Storage::write(fileName(slot), game.toJson())) return false;
    slots.at(slot) = game;
    return true;
}

bool erase(int slot) {
    if (!Storage::remove(fileName(slot))) return false;
    reread(slot);
    return true;
}

std::string makeSaveCode() {
    std::string code;
    attempt([&] {
        SavedGame game = captureChecked(true);
        // Capturing does not fill in the medals; they are added here for the save code, and
        // importCode looks for them.
        game.medals = MedalFile::current();
        code = Storage::objectToData(game.toJson());
        return true;
    });
    return code;
}

bool saveToClipboard() {
    const std::string code = makeSaveCode();
    // The text is set first, so the apology reaches the clipboard too, though the result is then
    // false.
    return platform().desktop->setClipboardText(code.empty() ? "Error: Failed to create password." : code) &&
           !code.empty();
}

bool saveToFile(const std::filesystem::path& path, std::string_view code) {
    const std::error_code error = writeFileSafely(path, code);
    if (error) Main::log(fmt::format("\nCould not write {}: {}. ", path.string(), error.message()));
    return !error;
}

bool importCode(std::string_view code) {
    std::string flaw;
    const std::optional<SavedGame> game = SavedGame::fromText(code, &flaw);
    if (!game) {
        Main::log(fmt::format("\nThe save was refused: {}. ", flaw));
        return false;
    }
    // From here on the running game is replaced. The medals are merged with the current ones, not
    // replaced, and need saveMisc because apply writes nothing to disk. No slot is written.
    game->restore();
    if (game->medals) {
        MedalFile::current().merged(*game->medals).apply();
        Medals::saveMisc();
    }
    return true;
}

bool importFile(const std::filesystem::path& path) {
    return importCode(readFile(path, Storage::kLongestText).value_or(""));
}

void forget() {
    slots = {};
}

}  // namespace SaveSlots
}  // namespace vm
