/*
 * Keeps saved games and achievements as files in the folder that an environment variable names. A
 * game's file is its description, a line break and its content. Files whose names agree up to the
 * first blank, dot, hyphen or bracket belong to one game: `list` shows them once, `open` and
 * `write` use just the plain "Name.save", and `conflicts` gathers the others for `resolve` to
 * settle. No state is held between calls; the variable and the folder are looked at afresh.
 */
#include "front_end/save/store.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "runtime/files.h"

namespace vm::Store {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".save";
constexpr std::size_t kLargestFile = 10 << 20;

fs::path folder() {
    const char* named = std::getenv("VELLMOOR_CLOUD_DIR");
    // An unset variable gives an empty path, which `supported` takes to mean that there is no
    // service.
    return named ? named : "";
}

fs::path achievements() {
    return folder() / "achievements";
}

fs::path fileOf(std::string_view name) {
    return folder() / std::string(name).append(kExtension);
}

// Synchronising programs keep both sides of a conflict, one as "Name (copy).save" or "Name.conflict-1.save".
std::string gameNameOf(const fs::path& file) {
    const std::string name = file.filename().string();
    // "Ann (copy).save" and "Ann.save" both give "Ann". A game's own name must therefore contain
    // none of these characters. A file such as ".x.save" gives an empty name, and `savedFiles`
    // skips it.
    return name.substr(0, name.find_first_of(" .-("));
}

std::optional<std::vector<fs::path>> savedFiles() {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder(), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (entry->path().extension() == kExtension && !gameNameOf(*entry).empty()) files.push_back(*entry);
    }
    // Directory order is unspecified; sorting makes the results repeatable.
    std::ranges::sort(files);
    // An error halfway discards what was found, so a partial list never passes for a full one.
    return error ? std::nullopt : std::optional(files);
}

std::optional<SavedGame> readGame(const fs::path& file) {
    const std::optional<std::string> bytes = readFile(file, kLargestFile);
    if (!bytes) return std::nullopt;
    // Without a line break the whole file is the description: for "abc" the line ends at 3, and
    // the second `min` keeps the content's start at 3, since `substr` throws beyond the end.
    const std::size_t lineEnd = std::min(bytes->find('\n'), bytes->size());
    std::error_code unknown;
    return SavedGame{gameNameOf(file), bytes->substr(0, lineEnd), bytes->substr(std::min(lineEnd + 1, bytes->size())),
                     fs::last_write_time(file, unknown), file};
}

}  // namespace

bool supported() {
    return !folder().empty();
}

std::error_code signIn() {
    std::error_code error;
    if (fs::is_directory(folder(), error)) return {};
    // A path that exists but is not a folder sets no error of its own, so one is made here.
    return error ? error : std::make_error_code(std::errc::not_a_directory);
}

std::optional<std::vector<SavedGame>> list() {
    const auto files = savedFiles();
    if (!files) return std::nullopt;
    std::vector<SavedGame> games;
    for (const fs::path& file : *files) {
        const std::string name = gameNameOf(file);
        if (std::ranges::count(games, name, &SavedGame::name) > 0) continue;
        // A file that cannot be read is still listed, with an empty description.
        games.push_back({.name = name, .description = readGame(file).value_or(SavedGame{}).description});
    }
    return games;
}

std::optional<SavedGame> open(std::string_view name) {
    return readGame(fileOf(name));
}

std::error_code write(const SavedGame& game) {
    if (const std::error_code error = signIn()) return error;
    // The description must not contain a line break, or reading would cut it there and push the
    // rest into the content.
    return writeFileSafely(fileOf(game.name), game.description + '\n' + game.content);
}

std::vector<SavedGame> conflicts(std::string_view name) {
    std::vector<SavedGame> rivals;
    for (const fs::path& file : savedFiles().value_or(std::vector<fs::path>())) {
        // The plain file is the game itself, not a rival.
        if (gameNameOf(file) != name || file == fileOf(name)) continue;
        if (auto rival = readGame(file)) rivals.push_back(std::move(*rival));
    }
    return rivals;
}

std::error_code resolve(const SavedGame& rival, bool rivalWins) {
    if (!rivalWins) return setFileAside(rival.file);
    std::error_code error;
    // The present game is moved away first, because the rename could replace it. If that fails,
    // the rival stays where it is. A game that is merely missing leaves no error, and the rename
    // goes ahead.
    if (fs::exists(fileOf(rival.name), error)) error = setFileAside(fileOf(rival.name));
    if (!error) fs::rename(rival.file, fileOf(rival.name), error);
    return error;
}

void unlockAchievement(std::string_view id) {
    // `signIn` gives an error code, which is true on failure.
    if (!supported() || signIn()) return;
    const fs::path file = achievements() / id;
    std::error_code unknown;
    // One that fails is sent again at the next launch.
    if (!fs::exists(file, unknown)) static_cast<void>(writeFileSafely(file, "unlocked\n"));
}

int removeAbandonedWrites() {
    // The folder is shared: a temporary may be another computer's, whose writer cannot be asked here. A write lasts
    // well under a minute.
    constexpr std::chrono::minutes kSettled{1};
    if (!supported() || signIn()) return 0;
    return vm::removeAbandonedWrites(folder(), kSettled) + vm::removeAbandonedWrites(achievements(), kSettled);
}

}  // namespace vm::Store
