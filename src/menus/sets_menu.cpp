// A hero's six stored outfits.
#include <fmt/format.h>

#include "battle/player.h"
#include "items/equips.h"
#include "menus/hero_select.h"
#include "menus/wardrobe.h"
#include "overworld/maps.h"
#include "progress/save_data.h"
#include "widgets/gear_sets.h"
#include "widgets/gui.h"
#include "widgets/key_icons.h"

namespace vm {
namespace {

// The first is measured from the page's edge, the second from the edge of a set's box.
constexpr double kLeft = 246, kDetailsLeft = 168;

// Sets count from 1 and run in two columns: set 4 is in row 1, column 1, so its corner is at 246 +
// 361 = 607, 62 + 134 = 196.
Rect boxOf(int set) {
    const int row = (set - 1) / 2;
    return {kLeft + (set - 1) % 2 * 361, 62.0 + row * 134, 353, 126};
}

// Lays the stats out three to a row in the order of Stats::STATS, so the fourth begins the second
// row at 168, 30. A total of zero keeps its place with a faint icon and no figure, and a negative
// one is written in the bad colour.
void addTotals(Panel& box, const GearSet& pieces) {
    for (int place = 0; const Stats stat : Stats::STATS) {
        const int total = totalOf(pieces, stat);
        const int row = place / 3;
        const Point at{kDetailsLeft + place % 3 * 60, 6.0 + row * 24};
        addStatIcon(box, stat, at + Point{11, 12}, 22).alpha = total == 0 ? 0.3 : 1;
        addValue(box, std::string(stat.key()), {at.x + 24, at.y, 36, 24}, total == 0 ? "" : std::to_string(total),
                 lettering(14, Align::Left, total < 0 ? Palette::kBad : Palette::kWhite));
        ++place;
    }
}

// One page serves for both saving and loading; saving_ picks the heading, the button and what it
// does. Every change to the stored sets is followed by update(), which reads them again.
class SetsMenu : public FramedPage {
public:
    SetsMenu(Player& hero, bool saving) : hero_(hero), saving_(saving) { update(); }

private:
    void update() {
        clear(kTallPageSize);
        addHeroColumn(*this, hero_, kTallPageSize.y - 32);
        addLabel(*this, {kLeft + 4, 16, 560, 38}, saving_ ? "sets1" : "sets2", heading(22, Align::Left));
        addBackButton(*this, {830, 14, 130, 40}, [this] { openHeroMenu(hub(), "equips", hero_); });
        for (int set = 1; set <= kSetCount; ++set) addSet(set);
    }

    void addSet(int set) {
        const GearSet pieces = storedSet(hero_, set);
        Panel& box = addWell(*this, boxOf(set));
        box.name = fmt::format("set{}", set);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // An empty slot still gets an icon, made from the shared blank piece, so the grid
            // keeps its shape.
            Equip* piece = pieces[slot] ? pieces[slot] : &Equips::empty;
            const int row = slot / 3;
            // Pieces this hero is wearing now are shown as disabled. Sets 1 and 2 are the top row
            // of boxes and ask for a tooltip kind of their own.
            markWearer(GUI::createIcon(box, piece, {},
                                       {.mode = Icon::EQUIP,
                                        .enabled = !piece->equipped(hero_.playerNo),
                                        .x = 8.0 + slot % 3 * 52,
                                        .y = 11.0 + row * 54,
                                        .tooltip = set <= 2 ? TooltipKind::EQUIP_TOP_ROW : 0}));
        }
        // The first slot alone decides whether a set counts as filled, here and for the load
        // button below.
        if (pieces[0]) {
            addTotals(box, pieces);
        } else {
            addLabel(box, {kDetailsLeft, 8, 176, 66}, "equipsEmpty", lettering(16, Align::Center, Palette::kMuted));
        }
        addValue(box, "number", {kDetailsLeft, 82, 26, 36}, std::to_string(set), heading(24));
        // Saving is offered on any set, but the load button stands out only on a filled one. On an
        // empty set it can still be pressed, and load() deals with a refusal.
        addButton(box, saving_ ? "save" : "load", {kDetailsLeft + 30, 82, 104, 37}, saving_ ? "sets3" : "sets4",
                  [this, set] { saving_ ? save(set) : load(set); })
            .selected = saving_ || pieces[0];
        addIconButton(box, "delete", {kDetailsLeft + 138, 82, 39, 37}, "title/icons#bin", [this, set] { erase(set); });
    }

    void save(int set) {
        saveSet(hero_, set);
        update();
        // The message comes after update(), because that clears the page.
        alert("saved", boxOf(set).center());
    }

    void load(int set) {
        // A refused load plays its sound and leaves the page as it was.
        if (!loadSet(hero_, set)) return Maps::playSound("equipfail");
        Maps::playSound("equip");
        gearChanged(hub(), hero_);
        update();
    }

    void erase(int set) {
        // Heroes and sets count from 1 but are stored from 0.
        SaveData::equipSets.at(hero_.playerNo - 1).at(set - 1).clear();
        update();
        alert("deleted", boxOf(set).center());
    }

    // Held by reference, here and in the buttons' actions, so the hero has to outlive the page.
    Player& hero_;
    bool saving_;
};

}  // namespace

// When the hub declines to open the menu, nothing is built and the tip is not marked as done.
void openSetsMenu(MapMenu& hub, Player& hero, bool saving) {
    if (!hub.openMenu("sets")) return;
    MapMenu::tipCompleteFlag[Tip::SETS] = true;
    hub.makeMenu<SetsMenu>("setsMenu", hero, saving);
}

}  // namespace vm
