#include "front_end/save/cloud_saving.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "front_end/save/medal_file.h"
#include "front_end/save/save_slots.h"
#include "front_end/save/storage.h"
#include "front_end/save/store.h"
#include "progress/medals.h"
#include "runtime/content.h"
#include "runtime/services.h"
#include "runtime/stage.h"
#include "shell/main.h"
#include "shell/options.h"
#include "text/set_strings.h"

namespace vm::CloudSaving {
namespace {

constexpr char kGameName[] = "All_Files";
constexpr std::string_view kNothingYet = "empty";
// What a download keeps of each local game that it replaces: "file3.meow.old", and so on.
constexpr std::string_view kReplacedSuffix = ".old";

// Long enough for the page to show that it is working before a slow folder is touched.
constexpr double kAnswerDelay = 100;

// A save time further ahead of this computer's clock than this comes from a clock that is wrong, or from a file that
// was tampered with. Such a game is still carried, but it never wins over another one.
constexpr long long kTrustedAhead = 24LL * 60 * 60 * 1000;

bool hasSavedGame = false;
std::array<std::optional<long long>, SaveSlots::kCount + 1> deletedAt;

// The saved game's content: the medals, then slots 1 to 8, each followed by a comma.
struct CloudCopy {
    MedalFile medals;
    std::array<std::optional<SavedGame>, SaveSlots::kCount + 1> slots;

    std::string text() const {
        std::string fields = Storage::objectToData(medals.toJson()) + ',';
        for (int slot = 1; slot <= SaveSlots::kCount; ++slot) {
            fields += Storage::objectToData(slots[slot] ? slots[slot]->toJson() : Json::object()) + ',';
        }
        return fields;
    }
};

// Nothing unless every field is sound.
std::optional<CloudCopy> decode(std::string_view text) {
    CloudCopy copy;
    if (text == kNothingYet) return copy;
    const std::vector<std::string> fields = split(text, ',');
    Json object;
    if (fields.size() <= SaveSlots::kCount || !Storage::dataToObject(fields[0], object)) return std::nullopt;
    const std::optional<MedalFile> medals = MedalFile::fromJson(object);
    if (!medals) return std::nullopt;
    copy.medals = *medals;
    for (int slot = 1; slot <= SaveSlots::kCount; ++slot) {
        if (fields[slot].empty()) continue;
        if (!Storage::dataToObject(fields[slot], object)) return std::nullopt;
        if (SavedGame::isEmptySlot(object)) continue;
        copy.slots[slot] = SavedGame::fromJson(object);
        if (!copy.slots[slot]) return std::nullopt;
    }
    return copy;
}

// Whether a game saved at `time` should take the place of one saved at `held`, or of none.
bool wins(long long time, std::optional<long long> held) {
    if (!held) return true;
    const long long latestTrusted = platform().desktop->wallClock() + kTrustedAhead;
    if (time > latestTrusted) return false;
    return *held > latestTrusted || time > *held;
}

std::optional<long long> timeOf(const SavedGame* game) {
    return game ? std::optional(game->saveTime) : std::nullopt;
}

void settleConflicts() {
    for (const Store::SavedGame& rival : Store::conflicts(kGameName)) {
        Main::log(" Cloud conflict detected! ");
        const std::optional<Store::SavedGame> ours = Store::open(kGameName);
        const bool rivalWins = (!ours || rival.modified >= ours->modified) && decode(rival.content);
        if (const std::error_code error = Store::resolve(rival, rivalWins)) Main::log(error.message());
    }
}

std::optional<CloudCopy> fetch() {
    settleConflicts();
    const std::optional<Store::SavedGame> game = Store::open(kGameName);
    if (!game) return std::nullopt;
    Main::log(game->content == kNothingYet ? " Game empty. " : " Opened game! ");
    return decode(game->content);
}

bool send(std::string description, std::string content) {
    const std::error_code error = Store::write({kGameName, std::move(description), std::move(content)});
    Main::log(error ? fmt::format(" CLOUD SAVE ERROR: {} ", error.message()) : " CLOUD SAVE SUCCESS ");
    return !error;
}

void listSavedGames() {
    loadingInProgress = false;
    const auto games = Store::list();
    if (!games) {
        hasSavedGame = false;
        return Main::log(" Load error! The cloud folder cannot be read. ");
    }
    Main::log(" Load success! ");
    for (const Store::SavedGame& game : *games)
        Main::log(fmt::format(" FILE: [{} - {}] ", game.name, game.description));
    hasSavedGame = std::ranges::count(*games, kGameName, &Store::SavedGame::name) > 0;
    if (hasSavedGame) return;
    Main::log(" Creating fresh save data. ");
    hasSavedGame = send(" All save data for QTX5. ", std::string(kNothingYet));
}

// The status key of the result.
const char* download() {
    const std::optional<CloudCopy> cloud = fetch();
    if (!cloud) return "cloudError1";
    MedalFile::current().merged(cloud->medals).apply();
    bool allWritten = Medals::saveMisc(), keptAny = false;
    for (int slot = 1; slot <= SaveSlots::kCount; ++slot) {
        const SavedGame* local = SaveSlots::at(slot);
        if (!cloud->slots[slot] || !wins(cloud->slots[slot]->saveTime, timeOf(local))) continue;
        // The game it replaces may be the one the player wanted; it stays on the disk for them.
        if (local && !Storage::keepCopy(SaveSlots::fileName(slot), kReplacedSuffix)) {
            allWritten = false;
            continue;
        }
        keptAny = keptAny || local;
        Main::log(fmt::format(" Replacing file {} with cloud data. ", slot));
        allWritten &= SaveSlots::write(slot, *cloud->slots[slot]);
    }
    if (allWritten) Main::log(" Data merged! ");
    return !allWritten ? "cloudError1" : keptAny ? "cloudSuccessKept" : "cloudSuccess1";
}

const char* upload() {
    std::optional<CloudCopy> cloud = fetch();
    if (!cloud) return "cloudError2";
    cloud->medals = cloud->medals.merged(MedalFile::current());
    for (int slot = 1; slot <= SaveSlots::kCount; ++slot) {
        std::optional<SavedGame>& theirs = cloud->slots[slot];
        // What another computer saved after the deletion is not what the player deleted.
        if (theirs && deletedAt[slot] && !wins(theirs->saveTime, deletedAt[slot]) && !SaveSlots::at(slot))
            theirs.reset();
        const SavedGame* local = SaveSlots::at(slot);
        if (!local || !wins(local->saveTime, timeOf(theirs ? &*theirs : nullptr))) continue;
        Main::log(fmt::format(" Replacing cloud {} with local data. ", slot));
        theirs = *local;
    }
    Main::log(" Saving to cloud..... ");
    const bool sent = send(fmt::format("Updated on: {} ", platform().desktop->wallClock() - 5000), cloud->text());
    return sent ? "cloudSuccess2" : "cloudError2";
}

bool begin(const char* (*operation)()) {
    if (operationInProgress) return false;
    statusMessage.clear();
    if (Options::disableCloud) {
        Main::log(" Cloud disabled. ");
        return false;
    }
    if (!hasSavedGame) {
        statusMessage = SetStrings::menuText("cloudError1");
        Main::log(" savedGames object does not exist. ");
        return false;
    }
    operationInProgress = true;
    stage().root().after(kAnswerDelay, [=] {
        operationInProgress = false;
        statusMessage = SetStrings::menuText(operation());
    });
    return true;
}

}  // namespace

void init() {
    unsupported = !Store::supported();
    Main::log(unsupported ? "Init Cloud...  Not supported. " : "Init Cloud...  Supported! ");
    loadAllSavedGames();
}

void loadAllSavedGames() {
    if (unsupported || loadingInProgress) return;
    Main::log(" Loading saved games... ");
    loadingInProgress = true;
    stage().root().after(kAnswerDelay, listSavedGames);
}

bool ready() {
    return hasSavedGame;
}

void retryLoadSavedGames() {
    Main::log(" Retry load saved games... ");
    if (!hasSavedGame) loadAllSavedGames();
}

bool downloadSavedData() {
    Main::log(" downloadSavedData() ");
    return begin(download);
}

bool updateSaveData() {
    Main::log(" UpdateSaveData()... ");
    return begin(upload);
}

void slotDeleted(int slot) {
    deletedAt.at(slot) = platform().desktop->wallClock();
}

void forget() {
    unsupported = loadingInProgress = operationInProgress = hasSavedGame = false;
    statusMessage.clear();
    deletedAt = {};
}

}  // namespace vm::CloudSaving
