/*
 * Links the medal table to its file, the pop-up and the store. An announced medal waits in
 * delayedMedals while its plate is shown, and the plate's timeline calls delayedUnlock to send it
 * on. loadMisc ends by resending the unlocked medals, so an unlock that missed the store gets
 * another chance.
 */
#include "front_end/medal_keeping.h"

#include <nlohmann/json.hpp>

#include "front_end/medal_box.h"
#include "front_end/save/medal_file.h"
#include "front_end/save/storage.h"
#include "front_end/save/store.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"

namespace vm::Medals {
namespace {

constexpr std::string_view kFile = "medals";

// Their store unlocks wait for the pop-up.
std::vector<const Medal*> delayedMedals;

bool writeFile() {
    return Storage::write(kFile, MedalFile::current().toJson());
}

void showPopUp(Medal& medal) {
    // Without a plate to wait for, the store is told at once.
    if (!Game::root || !Game::root->medalBox) return resendMedal(medal);
    delayedMedals.push_back(&medal);
    // A second medal restarts the plate, so both are sent together when it reaches its store
    // frame.
    Game::root->medalBox->show(medal);
}

// The comma expression makes the assignment run as part of static initialisation; the constant's
// own value means nothing.
const bool kKeeping = (keeper = {.save = writeFile, .announce = showPopUp}, true);

}  // namespace

void reset() {
    MedalFile{}.apply();
    Options::catSimulator = Options::oneHP = Options::sillyNPCs = false;
    saveMisc();
}

void loadMisc() {
    Storage::read(kFile, [](const Json& object) {
        const std::optional<MedalFile> file = MedalFile::fromJson(object);
        if (file) file->apply();
        // Tells Storage::read whether the content was sound.
        return file.has_value();
    });
    // Catches the store up on what was won while it was out of reach.
    if (Store::supported()) resendMedals();
}

void delayedUnlock() {
    for (; !delayedMedals.empty(); delayedMedals.pop_back()) resendMedal(*delayedMedals.back());
}

void resendMedal(const Medal& medal) {
    Main::log(" Unlocking mobile medal: " + medal.SID);
    Store::unlockAchievement(medal.SID);
}

void resendMedals() {
    for (const Medal* medal : MEDALS_DISPLAY_PREMIUM) {
        if (medal->unlocked) resendMedal(*medal);
    }
}

void forget() {
    MedalFile{}.apply();
    delayedMedals.clear();
    current = nullptr;
}

void initMobileMedals() {
    Main::log(" Init game services... ");
    if (!Store::supported()) return;
    if (const std::error_code error = Store::signIn()) {
        Main::log(" Failed to sign into Game Services. " + error.message());
    } else {
        Main::log(" Successfully signed into Game Services. ");
    }
}

}  // namespace vm::Medals
