// What the party carries: food and stat foods to hand out, materials and key items to look at.
#include "menus/items_menu.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/players.h"
#include "items/items.h"
#include "items/stat_boost.h"
#include "menus/framed_page.h"
#include "menus/icon_grid.h"
#include "progress/medals.h"
#include "shell/options.h"
#include "text/set_strings.h"
#include "widgets/emoticon.h"
#include "widgets/key_icons.h"

namespace vm {
namespace {

// The selection starts 8 below the table, which ends at 52 + 246 = 298. Both end at x = 960,
// leaving 16 to the page's right edge.
constexpr Rect kTable{272, 52, 688, 246}, kSelection{272, 306, 688, 86};
constexpr double kSeatWidth = 132;

Rect seatOf(const Player& hero) {
    // Five seats share the width: (688 - 132) / 4 = 139 from one to the next, so hero 1 sits at
    // 272 and hero 5 at 828, ending at 960.
    return {kTable.x + (hero.playerNo - 1) * (kTable.width - kSeatWidth) / 4, kTable.y, kSeatWidth, kTable.height};
}

// A grid of things to eat beside a seat for each hero. The player picks an item, and then who gets it.
class Table : public FramedPage {
protected:
    // Does not draw, because the virtual methods that update needs are not those of the derived
    // class yet. Derived constructors call update once this part is built.
    Table(const char* titleKey, Items::List list) : titleKey_(titleKey), list_(list) {}

    virtual bool canPick(const Item&) const { return true; }
    // An override may use picked without a test, since the calls are made only after picked was
    // found to be set.
    virtual bool canServe(const Player& hero) const = 0;
    // Called only for heroes in the party.
    virtual void fillSeat(Clip& seat, Player& hero) = 0;
    virtual void serve(Player& hero) = 0;

    virtual void update() {
        constexpr int kColumns = 4;
        // Serving the last one leaves a quantity of 0. The choice is dropped before drawing
        // starts, so that the grid, the seats and the selection agree.
        if (picked && picked->quantity == 0) picked = nullptr;
        picked ? GUI::setDragIcon(picked) : GUI::clearDragIcon();
        clear();
        addTitle(titleKey_, 900);
        // The division drops a remainder, so the list length should be a multiple of 4. 24 items
        // make 6 rows, which get the smaller icons to fit into the height of 340.
        const int rows = static_cast<int>(list_.size()) / kColumns;
        IconGrid& grid = add<IconGrid>(Point{16, 52}, kColumns, rows, rows > 5 ? 1.03 : 1.08, 3).widen({246, 340});
        for (Item* item : list_) addItem(grid, *item);
        for (Player* hero : Players::PLAYERS) addSeat(*hero);
        addSelection();
    }

    Item* picked = nullptr;

private:
    void addItem(IconGrid& grid, Item& item) {
        // Leaves an empty socket, so the other items stay where the player knows them.
        if (item.quantity == 0) return grid.skip();
        std::function<void()> pick;
        if (canPick(item)) {
            pick = [this, &item] {
                // With the stylus option, choosing the picked item again puts it down. Without it,
                // the item stays picked.
                picked = Options::stylus && picked == &item ? nullptr : &item;
                update();
            };
        }
        // The picked item needs no tooltip, because its description is already in the selection
        // well.
        Icon& icon =
            grid.put(&item, pick,
                     {.mode = Icon::ITEM, .tooltip = &item == picked ? TooltipKind::NONE : TooltipKind::DESCRIPTION});
        // put received a copy, so pick still tells whether the item can be chosen. Owned items
        // that cannot be are shown at half strength.
        icon.alpha = pick ? 1 : 0.5;
        icon.selected = &item == picked;
    }

    void addSeat(Player& hero) {
        const bool offered = picked && hero.inParty() && canServe(hero);
        // Only a seat that can take the picked item is a button; the others are plain wells and
        // ignore a press. The cast gives both branches the common type Clip.
        Clip& seat = offered
                         ? static_cast<Clip&>(addButton(*this, {}, seatOf(hero), {}, [this, &hero] { serve(hero); }))
                         : addWell(*this, seatOf(hero));
        seat.name = fmt::format("hero{}", hero.playerNo);
        seat.blocksPointer = true;
        PartyFace& face = seat.add<PartyFace>(84);
        face.setPosition(kSeatWidth / 2, 56);
        keepFresh([&face, &hero] { face.update(hero.playerNo); });
        if (!hero.inParty()) {
            face.alpha = 0.3;
            return;
        }
        addValue(seat, "player", {6, 102, kSeatWidth - 12, 26}, SetStrings::getPlayerName(hero.playerNo - 1),
                 heading(18));
        fillSeat(seat, hero);
    }

    void addSelection() {
        Panel& well = addWell(*this, kSelection);
        if (!picked) {
            const bool empty = std::ranges::none_of(list_, [](const Item* item) { return item->quantity > 0; });
            const bool greyed =
                std::ranges::any_of(list_, [this](const Item* item) { return item->quantity > 0 && !canPick(*item); });
            // When some owned items are greyed out, a second line explains them. The hint then
            // moves up 13 to -9 and the second line starts at 17, 26 apart; otherwise the hint
            // stays at 4.
            const double line = greyed ? 26 : 0;
            addLabel(well, {16, 4 - line / 2, kSelection.width - 32, kSelection.height - 8},
                     empty ? "itemMenuNone" : "itemMenuHint", lettering(16, Align::Center, Palette::kMuted))
                .name = "hint";
            if (greyed) {
                addLabel(well, {16, 4 + line / 2, kSelection.width - 32, kSelection.height - 8}, "itemMenuBattleOnly",
                         lettering(14, Align::Center, Palette::kMuted));
            }
            return;
        }
        GUI::createIcon(well, picked, {}, {.mode = Icon::NONE, .x = 12, .y = 11}).setScale(1.25).name = "selected";
        addValue(well, "name", {88, 6, 420, 26}, picked->name, heading(18, Align::Left));
        addText(well, {88, 33, 420, 50}, picked->description, prose(14.5));
    }

    const char* titleKey_;
    Items::List list_;
};

class FoodTable : public Table {
public:
    // The Table part is complete here, so the virtual calls inside update reach this class's
    // canPick, canServe and fillSeat.
    FoodTable() : Table("itemMenu5M", Items::FOOD_SORTED) { FoodTable::update(); }

private:
    void update() override {
        // This must come first, since it clears the page and would take the button below with it.
        Table::update();
        // For food that goes to the whole party canServe refuses each seat, and this one button
        // takes their place.
        if (!picked || picked->target != TargetKind::ALL_ALLY) return;
        addButton(*this, "everyone", {kSelection.right() - 170, kSelection.y + 14, 158, 58}, "targetAll", [this] {
            feed(Players::PLAYERS, kTable.center());
        }).selected = true;
    }

    bool canPick(const Item& food) const override {
        // Chili and coffee are let in by identity, whatever their type. Other owned food is greyed
        // out and brings up the second line of the hint.
        return food.type == Item::HP || food.type == Item::COOLDOWN || food.type == Item::HP_COOLDOWN ||
               &food == &Items::chili || &food == &Items::coffee;
    }

    bool canServe(const Player&) const override { return picked->target != TargetKind::ALL_ALLY; }

    void fillSeat(Clip& seat, Player& hero) override {
        constexpr double kInner = kSeatWidth - 20;
        // The label starts empty; keepFresh fills it at once, and again after a rest.
        Label& hp = addValue(seat, "hp", {6, 132, kSeatWidth - 12, 22}, {}, lettering(15, Align::Center));
        Bar& health = seat.add<Bar>(Rect{10, 156, kInner, 16}, Palette::kHealth);
        Bar& limit = seat.add<Bar>(Rect{10, 176, kInner, 12}, Palette::kLimit);
        Label& cooldown = addValue(seat, "cooldown", {6, 200, kSeatWidth - 12, 26}, {},
                                   lettering(14, Align::Center, Palette::kExperience));
        // The names captured here are references to children of the seat and to the hero, not
        // local copies, so they stay usable after this method returns. clear drops the callback
        // together with the seat.
        keepFresh([&] {
            hp.setText(hero.getHp());
            health.setShare((hero.getHpPercent() - 1) / 100);
            limit.setShare((hero.getLimitPercent() - 1) / 100);
            const int turns = hero.getMaxCooldown();
            cooldown.setText(turns == 0 ? "" : fmt::format("{} {}", SetStrings::menuText("cooldown"), turns));
        });
    }

    void serve(Player& hero) override { feed({&hero}, seatOf(hero).center()); }

    void feed(const std::vector<Player*>& eaters, Point at) {
        bool helped = false;
        // The |= does not stop at the first success, so each hero in the list gets to eat.
        for (Player* hero : eaters) helped |= hero->eatItem(picked);
        // One item is used however many heroes it helped, and none if it helped nobody. This has
        // to precede update, which may reset picked.
        if (helped) --picked->quantity;
        update();
        alert(helped ? "eat" : "noeffect", at);
    }
};

class BoosterTable : public Table {
public:
    BoosterTable() : Table("itemMenu6", Items::STAT_LIST) { Table::update(); }

private:
    bool canServe(const Player& hero) const override { return picked->heroNo == hero.playerNo; }

    void fillSeat(Clip& seat, Player& hero) override {
        // With nothing picked the seats are all dimmed. Once a booster is picked, only the hero it
        // is meant for stays bright.
        if (!picked || !canServe(hero)) seat.alpha = 0.45;
        if (!picked) return;
        // The other heroes' values are shown too, for comparison. Rows are 33 apart: the first at
        // 132, the second at 165.
        for (double top = 132; const Stats stat : boostOf(*picked).stats) {
            const double value = hero.getStat(stat);
            addSprite(seat, iconOf(stat), {28, top + 16}, 28);
            // Values from 100 up are rounded down before formatting, so 123.9 becomes 123.
            addValue(seat, std::string(stat.key()), {48, top, kSeatWidth - 60, 32},
                     value < 100 ? GUI::formatNumber(value, 1) : GUI::formatNumber(std::floor(value)),
                     lettering(18, Align::Right));
            top += 33;
        }
        if (!canServe(hero)) return;
        Sprite& hand = addSprite(seat, "icons/ui#up", {kSeatWidth / 2, 0}, 30);
        // The hand swings between 214 and 222, once in about 21 frames, as 0.3 * 21 is roughly a
        // full turn. The tick lives in the callback, so a redraw starts it afresh.
        hand.onEnterFrame([&hand, tick = 0]() mutable { hand.y = 218 + 4 * std::sin(++tick * 0.3); });
        hand.y = 218;
    }

    void serve(Player& hero) override {
        // Read before the quantity drops, because update may reset picked once the last one is
        // used.
        const Boost boost = boostOf(*picked);
        for (const Stats stat : boost.stats) hero.bonus[stat] += boost.points;
        // Runs after the loop, so that the new bonus is already in place.
        if (picked->type == Item::HEALTH_BOOST) hero.setHP();
        --picked->quantity;
        MapMenu::tipCompleteFlag[Tip::STEROIDS] = true;
        Medals::unlock(Medals::roidRage);
        update();
        alert("statup", seatOf(hero).center());
    }
};

class Shelves : public FramedPage {
public:
    Shelves(const char* titleKey, Items::List list) {
        constexpr int kRows = 5;
        // These pages only show things, so an item icon left on the pointer by a food or booster
        // page is taken off.
        GUI::clearDragIcon();
        clear();
        addTitle(titleKey, 900);
        // Here the rows are fixed and the columns follow from the list: 50 items make 10 columns.
        // A remainder would be dropped, so the length should be a multiple of 5.
        IconGrid& grid = add<IconGrid>(Point{16, 52}, std::ssize(list) / kRows, kRows, 1.22).widen({944, 340});
        for (Item* item : list) {
            if (item->quantity == 0) {
                grid.skip();
            } else {
                grid.put(item, {},
                         {.mode = Icon::ITEM, .tooltip = TooltipKind::DESCRIPTION, .showTooltipOnHold = true});
            }
        }
    }
};

void showItemSelect(MapMenu& hub) {
    // The four choices make their pages under the same name, itemMenu, unlike the goals.
    Selector& tabs = hub.makeMenu<Selector>("itemsSelect", 4, 200);
    tabs.addChoice("food", "itemMenu1", [&hub] { hub.makeMenu<FoodTable>("itemMenu"); }).setIcon("icons/items#burger");
    tabs.addChoice("boosters", "itemMenu2", [&hub] { hub.makeMenu<BoosterTable>("itemMenu"); })
        .setIcon("icons/items#cake");
    tabs.addChoice("materials", "itemMenu3",
                   [&hub] { hub.makeMenu<Shelves>("itemMenu", "itemMenu7", Items::CRAFT_LIST); })
        .setIcon("icons/items#wood");
    tabs.addChoice("keyItems", "itemMenu4", [&hub] { hub.makeMenu<Shelves>("itemMenu", "itemMenu8", Items::KEY_LIST); })
        .setIcon("icons/items#goldkey");
}

const MenuBuilder kItems{"items", showItemSelect};

}  // namespace

void openFoodPage(MapMenu& hub) {
    // If the menu does not open, there may be no strip, and the next line uses the selector
    // without a test.
    if (!hub.openMenu("items")) return;
    // No button was pressed, so the mark that addChoice would set is set here.
    hub.page<Selector>("itemsSelect")->mark("food");
    hub.makeMenu<FoodTable>("itemMenu");
}

}  // namespace vm
