// The eighteen summons that the party carries, and the collection that they are chosen from.
#include <algorithm>

#include <fmt/format.h>

#include "capture/rename_box.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/equips.h"
#include "menus/framed_page.h"
#include "menus/icon_grid.h"
#include "overworld/maps.h"
#include "progress/medals.h"
#include "shell/options.h"

namespace vm {
namespace {

using Summons::PARTY_SUMMONS;

constexpr int kColumns = 8, kRows = 5, kPerPage = kColumns * kRows;
constexpr int kSummonsForMedal = 7;
constexpr Rect kCollection{232, 52, 524, 340}, kOptions{768, 0, 192, 0};
constexpr double kFooter = 408;

// Pointers and not copies, so each redraw reads the lists as they are then. The position of a list
// here is the value of filter_.
constexpr std::array kFilters{&Summons::OWNED_SUMMONS, &Summons::ATTACK_SINGLE, &Summons::ATTACK_ALL, &Summons::BUFF,
                              &Summons::DEBUFF,        &Summons::MISC,          &Summons::RECENT};
constexpr std::array kSortMethods{Summons::SORT_BY_SP, Summons::SORT_BY_NAME, Summons::SORT_BY_BESTIARY};

// The slot that holds a summon, or for null the first free one; null if there is none.
Summon** slotOf(const Summon* summon) {
    // Gives the address of the slot in the party itself, so that callers can assign through it. A
    // search for null stops at the first gap.
    Summon** slot = std::ranges::find(PARTY_SUMMONS, summon);
    return slot == PARTY_SUMMONS.end() ? nullptr : slot;
}

// Presses change the party or the fields at the end, then update rebuilds the whole page from
// them. picked_ and renaming_ are never both set: the rename button is gone while a summon is
// picked, and a press on a summon in rename mode opens the box before it could pick.
class SummonsMenu : public FramedPage {
public:
    // Catches join the end of the collection, and a loaded game keeps the order it was saved in, so the collection is
    // put back in the order that the chosen sort button promises before it is shown.
    SummonsMenu() {
        Summons::sortAllSummons(Summons::sortMethod);
        update();
    }

    bool back() override {
        const Ref<Clip> box = child("renameMenu");
        if (box) box->remove();
        return bool(box);
    }

private:
    void update() {
        // Comes before the collection is drawn, which reads equipped to decide what can be
        // pressed.
        Summons::checkWhichSummonsAreEquipped();
        clear(kTallPageSize);
        displayEquippedSummons();
        displayAvailableSummons();
        addOptions();

        if (picked_) {
            addButton(*this, "remove", {kCollection.x, kFooter, 170, 46}, "summons26", [this] { takeOut(picked_); });
        } else {
            Button& rename = addButton(*this, "rename", {kCollection.x, kFooter, 170, 46}, "rename", [this] {
                renaming_ = !renaming_;
                update();
            });
            rename.setIcon("menus/marks#quill").setEnabled(!Summons::OWNED_SUMMONS.empty()).selected = renaming_;
        }
        const char* advice = renaming_ ? "renameHint" : Options::stylus ? "summonsHintPointer" : "summonsHintTouch";
        addLabel(*this, {kCollection.x + 182, kFooter - 4, kCollection.width - 182, 54}, advice,
                 lettering(14, Align::Left, Palette::kMuted));
    }

    void displayEquippedSummons() {
        addTitle("summons11", 196);
        IconGrid& grid = add<IconGrid>(Point{16, kCollection.y}, 3, 6).widen({204, 404});
        // A reference to the party's slot, which the press captures as well, so that pressSlot
        // writes to the party and not to a loop variable.
        for (int number = 1; Summon * &slot : PARTY_SUMMONS) {
            const auto press = [this, &slot] { pressSlot(slot); };
            Icon& icon = slot ? grid.put(static_cast<Spell*>(slot), press, {.mode = Icon::SUMMON})
                              : grid.put(&Equips::empty, press, {.mode = Icon::EQUIP});
            icon.name = fmt::format("slot{}", number++);
            // The first test keeps empty slots unselected while picked_ is null too.
            icon.selected = slot && slot == picked_;
        }
        const auto carried = std::ssize(PARTY_SUMMONS) - std::ranges::count(PARTY_SUMMONS, nullptr);
        if (carried >= kSummonsForMedal) Medals::unlock(Medals::notPets);
    }

    void displayAvailableSummons() {
        // A copy, because the next line erases from it and the shared list must stay whole.
        std::vector<Summon*> shown = *kFilters.at(filter_);
        std::erase_if(shown, [](Summon* summon) { return std::ranges::count(Summons::OWNED_SUMMONS, summon) == 0; });
        const int count = static_cast<int>(shown.size());
        addLabel(*this, {kCollection.x + 4, 12, 220, 36}, "summons12", heading(22, Align::Left)).wordWrap = false;
        // Rounds up: 40 summons make 1 page and 41 make (41 + 39) / 40 = 2.
        addPageButtons(*this, {kCollection.right(), 11}, (count + kPerPage - 1) / kPerPage, page_, [this](int page) {
            page_ = page;
            update();
        });
        IconGrid& grid = add<IconGrid>(Point{kCollection.x, kCollection.y}, kColumns, kRows);
        grid.widen({kCollection.width, kCollection.height}).name = "owned";
        // page_ counts from 1. Page 2 of 50 summons runs from index 40 to 49, where count ends it.
        for (int index = (page_ - 1) * kPerPage; index < std::min(count, page_ * kPerPage); ++index) {
            Summon* summon = shown[index];
            Icon& icon = grid.put(static_cast<Spell*>(summon), [this, summon] { pressOwned(*summon); },
                                  {.mode = Icon::SUMMON, .enabled = renaming_ || !summon->equipped});
            icon.name = summon->fname;
            icon.selected = summon == picked_;
        }
    }

    void addOptions() {
        constexpr double kPitch = 37;
        double top = 20;
        int row = 0;
        const auto addHeading = [&](const char* key) {
            addLabel(*this, {kOptions.x + 4, top, kOptions.width, 28}, key, heading(18, Align::Left));
            top += 32;
        };
        const auto addRow = [&](std::string buttonName, bool chosen, std::function<void()> choose) {
            // One count runs through both groups and picks the texts: the seven filters take
            // labels summons16 to summons22 and hints summons1 to summons7, and the three sort
            // buttons go on from there. Another filter would shift the texts of every sort button.
            ++row;
            Button& button = addButton(*this, std::move(buttonName), {kOptions.x, top, kOptions.width - 32, kPitch - 3},
                                       fmt::format("summons{}", 15 + row), [this, choose] {
                                           choose();
                                           update();
                                       });
            button.selected = chosen;
            addHint(*this, {kOptions.right() - 14, top + 16}, fmt::format("summons{}", row));
            top += kPitch;
        };
        addHeading("summons14");
        for (int filter = 0; filter < std::ssize(kFilters); ++filter) {
            addRow(fmt::format("show{}", filter + 1), filter == filter_, [this, filter] {
                filter_ = filter;
                // The page number belongs to the former list, and the new one may have fewer
                // pages.
                page_ = 1;
            });
        }
        top += 4;
        addHeading("summons15");
        for (int number = 1; const std::string_view method : kSortMethods) {
            addRow(fmt::format("sort{}", number++), Summons::sortMethod == method,
                   [method] { Summons::sortAllSummons(method); });
        }
    }

    void pressOwned(Summon& summon) {
        if (renaming_) return openRenameBox(summon);
        if (Options::stylus) return pick(&summon == picked_ ? nullptr : &summon);
        if (Summon** free = slotOf(nullptr)) putIn(summon, *free);
    }

    void pressSlot(Summon*& slot) {
        // A held summon is dealt with first: on its own slot it is put down again, on another it
        // goes to putIn.
        if (picked_) return slot == picked_ ? pick(nullptr) : putIn(*picked_, slot);
        if (!slot) return;
        if (renaming_) return openRenameBox(*slot);
        Options::stylus ? pick(slot) : takeOut(slot);
    }

    // A summon that comes from another slot changes places with the one that was here.
    void putIn(Summon& summon, Summon*& slot) {
        // The former slot has to take over the occupant before the next line overwrites it. Moving
        // A from slot 2 to slot 5, where B is, puts B in slot 2 and then A in slot 5. A summon
        // from the collection has no former slot, so whoever was here just leaves the party.
        if (Summon** former = slotOf(&summon)) *former = slot;
        slot = &summon;
        Maps::playSound("equip");
        pick(nullptr);
    }

    void takeOut(const Summon* summon) {
        // A summon picked from the collection may be in no slot; then it is only put down, without
        // a sound.
        if (Summon** slot = slotOf(summon)) {
            *slot = nullptr;
            Maps::playSound("unequip");
        }
        pick(nullptr);
    }

    void pick(Summon* summon) {
        picked_ = summon;
        summon ? GUI::setDragIcon(static_cast<Spell*>(summon)) : GUI::clearDragIcon();
        update();
    }

    void openRenameBox(Summon& summon) {
        // The box is added last because update clears the page and would take the box with it.
        renaming_ = false;
        update();
        add<RenameBox>(summon, nullptr);
    }

    int filter_ = 0;  // of kFilters
    int page_ = 1;
    Summon* picked_ = nullptr;  // hangs on the mouse pointer
    bool renaming_ = false;     // the next summon pressed is given a name
};

const MenuBuilder kSummons{"summons", [](MapMenu& hub) { hub.makeMenu<SummonsMenu>("summonsMenu"); }};

}  // namespace
}  // namespace vm
