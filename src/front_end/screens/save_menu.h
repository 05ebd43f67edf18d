#pragma once

#include <functional>

#include "front_end/screens/parts.h"

namespace vm {

// The eight slots as cards, on a page panel. What a choice does is up to the two kinds below.
class SlotScreen : public Panel {
protected:
    SlotScreen();

    // Makes every card anew from the list of slots, marking the one just saved into.
    void showCards(int justSaved = 0);
    static Rect cardBox(int slot);

    // The middle of a dialog about this slot.
    static Point dialogCentre(int slot);

    virtual bool offers(int slot) const = 0;
    virtual void selectFile(int slot) = 0;
    virtual void slotDeleted(int /*slot*/) {}

    // Plays "nope" and shows the text of this key.
    void refuse(const std::string& key);

private:
    void addCard(int slot, bool justSaved);
    void selectDelete(int slot);

    Ref<Clip> cards_;
};

class MapMenu;

// The map's save page: slots, the save code, export to a file, and the way to the title.
class SaveMenu : public SlotScreen {
public:
    explicit SaveMenu(MapMenu& hub);

private:
    bool offers(int slot) const override;
    void selectFile(int slot) override;
    void slotDeleted(int slot) override;

    bool canSave() const;
    void saveFile(int slot);
    void exportFile();
    void splash(std::string_view label, int slot);

    MapMenu& hub_;
};

class MainMenu;

// The title's continue page: slots, a pasted save code, and import from a file.
class LoadMenu : public SlotScreen {
public:
    explicit LoadMenu(MainMenu& title);

private:
    bool offers(int slot) const override;
    void selectFile(int slot) override;

    void askForCode();
    void importFile();
    void finishImport(bool accepted);

    MainMenu& title_;
};

}  // namespace vm
