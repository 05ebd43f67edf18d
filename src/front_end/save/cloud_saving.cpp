#include "front_end/save/cloud_saving.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "front_end/save/medal_file.h"
#include "front_end/save/save_slots.h"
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

// Long enough for the page to show that it is working before a slow folder is touched.
constexpr double kAnswerDelay = 100;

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

bool download() {
    const std::optional<CloudCopy> cloud = fetch();
    if (!cloud) return false;
    MedalFile::current().merged(cloud->medals).apply();
    bool allWritten = Medals::saveMisc();
    for (int slot = 1; slot <= SaveSlots::kCount; ++slot) {
        const SavedGame* local = SaveSlots::at(slot);
        if (!cloud->slots[slot] || (local && local->saveTime >= cloud->slots[slot]->saveTime)) continue;
        Main::log(fmt::format(" Replacing file {} with cloud data. ", slot));
        allWritten &= SaveSlots::write(slot, *cloud->slots[slot]);
    }
    if (allWritten) Main::log(" Data merged! ");
    return allWritten;
}

bool upload() {
    std::optional<CloudCopy> cloud = fetch();
    if (!cloud) return false;
    cloud->medals = cloud->medals.merged(MedalFile::current());
    for (int slot = 1; slot <= SaveSlots::kCount; ++slot) {
        std::optional<SavedGame>& theirs = cloud->slots[slot];
        // What another computer saved after the deletion is not what the player deleted.
        if (theirs && deletedAt[slot] && theirs->saveTime <= *deletedAt[slot] && !SaveSlots::at(slot)) theirs.reset();
        const SavedGame* local = SaveSlots::at(slot);
        if (!local || (theirs && theirs->saveTime >= local->saveTime)) continue;
        Main::log(fmt::format(" Replacing cloud {} with local data. ", slot));
        theirs = *local;
    }
    Main::log(" Saving to cloud..... ");
    return send(fmt::format("Updated on: {} ", platform().desktop->wallClock() - 5000), cloud->text());
}

bool begin(bool (*operation)(), const char* successKey, const char* failureKey) {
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
        statusMessage = SetStrings::menuText(operation() ? successKey : failureKey);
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
    return begin(download, "cloudSuccess1", "cloudError1");
}

bool updateSaveData() {
    Main::log(" UpdateSaveData()... ");
    return begin(upload, "cloudSuccess2", "cloudError2");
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
