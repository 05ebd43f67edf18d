/*
 * Gives the shared page of slot cards its two uses, saving from the map and loading from the
 * title. `SlotScreen` draws the cards and calls back into `offers`, `selectFile` and
 * `slotDeleted`, while the footer buttons handle clipboard codes and files. Failures go through
 * `refuse`. A successful save remakes the cards, and a successful load or import hands over to
 * `MainMenu::start`. File choosers answer through a callback that may outlive the page, so those
 * callbacks hold it weakly.
 */
#include "front_end/screens/save_menu.h"

#include "front_end/main_menu.h"
#include "front_end/save/save_slots.h"
#include "overworld/hub/map_menu.h"
#include "overworld/hub/splash_alert.h"
#include "overworld/maps.h"
#include "runtime/services.h"
#include "shell/debug.h"
#include "shell/main.h"
#include "shell/sfx.h"

namespace vm {
namespace {

// Places run from 0 to 3 and line up with the card columns: place 3 starts at 20 + 3 * 232 = 716
// and ends at 940, leaving 20 of the panel's 960.
constexpr Rect footerButton(int place) {
    return {20 + place * 232.0, 412, 224, 42};
}

}  // namespace

// ---- Saving

SaveMenu::SaveMenu(MapMenu& hub) : hub_(hub) {
    name = "saveMenu";
    addLabel(*this, {24, 12, 180, 32}, "save1", heading(22, Align::Left));
    addLabel(*this, {210, 12, 726, 32}, "save2", lettering(15, Align::Right, Palette::kMuted));
    if (Debug::enablePasswords) {
        addButton(*this, "backup", footerButton(0), "save3", [this] {
            if (!SaveSlots::saveToClipboard()) return refuse("makePasswordFailed");
            addNotice(*this, kPagePanel.center(), "makePassword2");
        });
        addButton(*this, "export", footerButton(1), "saveExport", [this] { exportFile(); });
    }
    addButton(*this, "quit", footerButton(3), "saveQuit", [this] { hub_.openMenu("quit"); });
    // Called here and not in the base constructor, because making the cards calls the virtual
    // `offers`, which is not yet overridden there.
    showCards();
}

bool SaveMenu::offers(int slot) const {
    return slot != SaveSlots::kAutosave;
}

bool SaveMenu::canSave() const {
    if (hub_.maps->canSaveHere()) return true;
    // Off the grid the choice is dropped without a sound.
    if (hub_.maps->heroCell().onGrid()) Maps::playSound("nope");
    return false;
}

void SaveMenu::selectFile(int slot) {
    if (!canSave()) return;
    // Another copy of the game may have filled the slot since it was read.
    SaveSlots::reread(slot);
    // An empty slot is written at once; only one that holds a game brings up the question.
    if (!SaveSlots::at(slot)) return saveFile(slot);
    addQuestion(*this, dialogCentre(slot), "save5", [this, slot] {
        // Asked again, as the state of the map may have changed while the question stood open.
        // False keeps the question there.
        if (!canSave()) return false;
        saveFile(slot);
        return true;
    });
}

void SaveMenu::saveFile(int slot) {
    if (!SaveData::saveGame(SaveSlots::fileName(slot))) return refuse("saveFailed");
    showCards(slot);
    splash("saved", slot);
}

void SaveMenu::slotDeleted(int slot) {
    splash("deleted", slot);
}

void SaveMenu::splash(std::string_view label, int slot) {
    // The card's place is known in this page's coordinates, but the alert is placed in the hub's.
    hub_.splash->show(label, hub_.globalToLocal(localToGlobal(cardBox(slot).center())));
}

void SaveMenu::exportFile() {
    // The code is made now: the game may have moved on by the time the player has chosen a file.
    const std::string code = SaveSlots::makeSaveCode();
    if (code.empty()) return refuse("makePasswordFailed");
    const auto chosen = [code, menu = Weak<SaveMenu>(this)](const std::optional<std::filesystem::path>& path) {
        if (!path) return;
        // The file is written even if the page has gone by now; without a page on stage there is
        // nowhere to put a notice, so only a sound can tell of a failure.
        const bool written = SaveSlots::saveToFile(*path, code);
        if (!menu || !menu->onStage()) return SFX::playSound(written ? "" : "nope");
        if (!written) return menu->refuse("saveFailed");
        addNotice(*menu, kPagePanel.center(), "saveExported");
    };
    // False means that the chooser itself could not be opened; a cancelled one reports an empty
    // path to `chosen` instead.
    if (!platform().desktop->chooseFileToSave(std::string("QTX5backup").append(Storage::kExtension), chosen)) {
        Main::log("ERROR: QTX5 does not have permission to create files. Is incognito mode on?");
        refuse("saveNoDialog");
    }
}

// ---- Loading

LoadMenu::LoadMenu(MainMenu& title) : title_(title) {
    name = "loadMenu";
    addLabel(*this, {24, 12, 912, 32}, "loadChoose", lettering(16, Align::Center, Palette::kMuted));
    if (Debug::enablePasswords) {
        addButton(*this, "backup", footerButton(0), "save3B", [this] { askForCode(); });
        addButton(*this, "import", footerButton(1), "saveImport", [this] { importFile(); });
    }
    addButton(*this, "reload", footerButton(3), "saveReload", [this] { title_.fadeTo(MainMenu::LOADING); });
    showCards();
}

bool LoadMenu::offers(int slot) const {
    return SaveSlots::at(slot) != nullptr;
}
void LoadMenu::selectFile(int slot) {
    title_.start(slot);
}

void LoadMenu::askForCode() {
    Dialog& dialog = add<Dialog>(Rect{240, 130, 480, 200});
    addLabel(dialog.panel, {26, 26, 428, 100}, "usePassword2", prose(17, Align::Center));
    addButton(dialog.panel, "cancel", {80, 136, 150, 44}, "customD", [&dialog] { dialog.remove(); });
    addButton(dialog.panel, "load", {250, 136, 150, 44}, "saveLoadCode", [this, &dialog] {
        // The clipboard is read on this press, so a code copied while the dialog is open still
        // counts. A refused code leaves the dialog open beneath the notice.
        const bool accepted = SaveSlots::importCode(platform().desktop->clipboardText());
        if (accepted) dialog.remove();
        finishImport(accepted);
    }).selected = true;
}

void LoadMenu::importFile() {
    const auto chosen = [menu = Weak<LoadMenu>(this)](const std::optional<std::filesystem::path>& path) {
        // The answer may come after the player has left the page, or has imported another game.
        if (!path || !menu || !menu->onStage() || !menu->title_.mouseChildren) return;
        menu->finishImport(SaveSlots::importFile(*path));
    };
    if (!platform().desktop->chooseFileToOpen(std::string(Storage::kExtension), chosen)) refuse("saveNoDialog");
}

void LoadMenu::finishImport(bool accepted) {
    // An imported game starts with `kAlreadyLoaded` in place of a slot number.
    accepted ? title_.start(MainMenu::kAlreadyLoaded) : refuse("fileError");
}

}  // namespace vm
