// The four kinds of shop: the counter, the list of wares, and the trade of one of them.
#include <algorithm>

#include <fmt/format.h>

#include "art/pictures.h"
#include "battle/player.h"
#include "battle/players.h"
#include "items/equips.h"
#include "items/item.h"
#include "items/stat_boost.h"
#include "menus/framed_page.h"
#include "menus/icon_grid.h"
#include "menus/prices.h"
#include "progress/save_data.h"
#include "text/set_strings.h"
#include "widgets/emoticon.h"
#include "widgets/key_icons.h"
#include "widgets/record_art.h"
#include "widgets/tooltip.h"
#include "widgets/tooltip_layout.h"

namespace vm {
namespace {

// What sets the four shops apart is kept as data, so the page below mostly asks this row instead
// of testing for a kind.
struct ShopKind {
    std::string_view kind;
    // Also the stem of the greeting's key: "shop6" leads to "shop6Greeting".
    const char* title;
    const char* awning;  // a tag of the stall's drawing
    const char* wareIcon;
    int columns;  // the fewest; a larger stock widens the rows rather than run out of the well
    double iconScale;
    bool dealsInBulk;  // sells by the dozen, and buys back
};
constexpr ShopKind kKinds[] = {
    {MapData::EQUIP_SHOP, "shop6", "equip", "icons/ui#equip", 6, 1.35, false},
    {MapData::FOOD_SHOP, "shop7", "food", "icons/ui#item", 4, 1.25, true},
    {MapData::ITEM_SHOP, "shop8", "item", "icons/ui#item", 9, 1.08, true},
    {MapData::RARE_FOOD_SHOP, "shop9", "rare", "icons/ui#item", 4, 1.25, false},
};

// Every page of a shop is as wide as its widest, so that the window stands still as the player moves through it.
constexpr double kHeight = 430, kLeft = 246, kNarrowest = 500, kListTop = 62, kListHeight = kHeight - 16 - kListTop,
                 kChoiceWidth = 260;
// Messages about money appear here: centred on the gold counter, 16 + 220 / 2 = 126, and 18 above
// its top edge at 348.
constexpr Point kGoldCounter{126, 330};

// Returns a row of the constant table, so the page can keep the reference. An unknown kind throws
// before any of the page is drawn.
const ShopKind& kindOf(const Shop& shop) {
    const ShopKind* found = std::ranges::find(kKinds, shop.kind.view(), &ShopKind::kind);
    if (found == std::end(kKinds)) throw Fault(fmt::format("there is no kind of shop \"{}\"", shop.kind));
    return *found;
}

// Three screens share the page: the front, the list and the trade. Each starts with begin(), which
// wipes the one before. The ware and the quantity travel inside the buttons' actions, so the only
// choice the page itself remembers is buying_.
class ShopMenu : public FramedPage {
public:
    // Gathers the wares and settles the size of the grid before the first screen is drawn, since
    // every screen is measured from width_.
    explicit ShopMenu(const Shop& shop) : kind_(kindOf(shop)) {
        for (Item* item : shop.items) wares_.emplace_back(item);
        if (shop.equips) {
            // A null piece becomes an empty record instead of being dropped, so it keeps its gap
            // in the list.
            for (Equip* piece : *shop.equips) wares_.push_back(piece ? Record(piece) : Record());
        }
        // Counting at least one ware gives an empty shop one row rather than none.
        const int count = std::max(1, static_cast<int>(wares_.size()));
        // Finds how many rows fit the height of the list; one column is enough to measure that,
        // and one row is taken for granted.
        int roomyRows = 1;
        while (IconGrid::sizeOf(1, roomyRows + 1, kind_.iconScale).y <= kListHeight) ++roomyRows;
        // Both divisions round up. If five rows fit, 70 wares in a shop of at least 9 columns need
        // (70 + 4) / 5 = 14 columns and (70 + 13) / 14 = 5 rows, while 40 wares stay at 9 columns.
        columns_ = std::max(kind_.columns, (count + roomyRows - 1) / roomyRows);
        rows_ = (count + columns_ - 1) / columns_;
        width_ = std::max(kNarrowest, IconGrid::sizeOf(columns_, rows_, kind_.iconScale).x);
        showFront();
    }

private:
    // Starts a screen with the stall on its left and the shop's width to spare on its right.
    void begin() {
        constexpr double kStallWidth = 220;
        clear({kLeft + width_ + 16, kHeight});
        Panel& well = addWell(*this, {16, 16, kStallWidth, 324});
        addLabel(well, {8, 6, kStallWidth - 16, 58}, kind_.title, heading(22));
        Clip& stall = well.addPicture(vm::picture("menus/stall", {kind_.awning}), kStallWidth / 2, 312);
        // Six of the wares stand on the shelf and the counter.
        for (std::size_t place = 0; place < 6 && !wares_.empty(); ++place) {
            // Spreads the six picks evenly over the stock: 12 wares give numbers 0, 2, 4, 6, 8 and
            // 10, and 2 wares give the first three times and then the second three times. The
            // first three picks stand higher and smaller than the rest.
            const Record ware = wares_[place * wares_.size() / 6];
            // The ware is copied into the action, which outlasts this turn of the loop.
            stall.add<LazyArt>([ware] { return recordArt(ware); })
                .setPosition(-52.0 + 52 * (place % 3), place < 3 ? -141 : -88)
                .setScale(place < 3 ? 0.75 : 0.95);
        }
        addCounter(*this, "money", {16, 348, kStallWidth, 66}, "icons/ui#gold", "shop5",
                   GUI::formatNumber(SaveData::money));
    }

    // The choices stand at the foot, level with the gold, and the greeting fills the room above them.
    void showFront() {
        constexpr double kPitch = 76, kButtonHeight = 66, kFoot = 414;
        begin();
        // Counts up from the foot so that the last button always starts at 348. A bulk shop begins
        // at 414 - 66 - 152 = 196 for three buttons, the others at 272 for two.
        double top = kFoot - kButtonHeight - (kind_.dealsInBulk ? 2 : 1) * kPitch;
        TextStyle greeting = lettering(18, Align::Center);
        greeting.verticalAlign = VerticalAlign::Middle;
        // At the narrowest width of 500 the line is capped at 440 and starts at 246 + 30 = 276.
        const double lineWidth = std::min(width_ - 48, 440.0);
        addLabel(*this, {kLeft + (width_ - lineWidth) / 2, 16, lineWidth, top - 26},
                 fmt::format("{}Greeting", kind_.title), greeting);
        // Each call moves top down one step, so the choices appear in the order they are added.
        const auto addChoice = [&](const char* buttonName, const char* key, const char* icon,
                                   std::function<void()> act) {
            const Rect box{kLeft + (width_ - kChoiceWidth) / 2, top, kChoiceWidth, kButtonHeight};
            addButton(*this, buttonName, box, key, std::move(act)).setIcon(icon);
            top += kPitch;
        };
        addChoice("buy", "shop1", kind_.wareIcon, [this] { showList(true); });
        // This is the one way buying_ becomes false, so the selling branches elsewhere are reached
        // only in shops that deal in bulk.
        if (kind_.dealsInBulk) addChoice("sell", "shop2", "icons/ui#gold", [this] { showList(false); });
        addChoice("leave", "shop3", "icons/ui#back", [this] { hub().clearMenus(); });
    }

    void addHeader() {
        addLabel(*this, {kLeft + 4, 16, width_ - 144, 40}, buying_ ? "shopBuying" : "shopSelling",
                 heading(20, Align::Left));
        addBackButton(*this, {kLeft + width_ - 130, 16, 130, 40}, [this] { showFront(); });
    }

    // Equipment has one fixed cost and ignores the quantity. For items the direction matters:
    // buying multiplies the present price, selling uses the resale value of the whole lot. The
    // ware must not be an empty record.
    double totalFor(const Record& ware, int quantity) const {
        const Item* item = recordAs<Item>(ware);
        if (!item) return recordAs<Equip>(ware)->cost;
        return buying_ ? quantity * priceOf(*item) : resaleValue(*item, quantity);
    }

    // Gold limits buying and the number held limits selling. The selling side reads the ware as an
    // Item, so it must be one.
    bool canTrade(const Record& ware, int quantity) const {
        return buying_ ? totalFor(ware, quantity) <= SaveData::money : quantity <= recordAs<Item>(ware)->quantity;
    }

    // To a buyer an item is always listed and equipment only until it is owned; to a seller an
    // item is listed while some are held. An empty record is neither and is refused here, before
    // anything asks its price.
    bool isListed(const Record& ware) const {
        if (const Item* item = recordAs<Item>(ware)) return buying_ || item->quantity != 0;
        return recordAs<Equip>(ware) && !recordAs<Equip>(ware)->owned;
    }

    IconMode iconMode() const { return kind_.kind == MapData::EQUIP_SHOP ? Icon::EQUIP : Icon::ITEM; }

    // The direction is stored first, because the header, the prices and the filter below all read
    // it.
    void showList(bool buying) {
        buying_ = buying;
        begin();
        addHeader();
        IconGrid& grid = add<IconGrid>(Point{kLeft, kListTop}, columns_, rows_, kind_.iconScale);
        // The grid may be narrower than the shop when the least width of 500 applies, so it is
        // stretched to fill the room.
        grid.widen({width_, kListHeight});
        for (const Record& ware : wares_) {
            // A bought-out ware keeps its place on the shelf; what the player has none of to sell is simply not
            // there, so that the wares on offer stand together instead of scattered among gaps.
            if (!isListed(ware)) {
                if (buying_) grid.skip();
                continue;
            }
            // Judged for a single unit. When selling, holding one is enough, so in practice it is
            // gold that dims a ware.
            const bool affordable = canTrade(ware, 1);
            Icon& icon = grid.put(ware, [this, ware] { showTrade(ware, 1); },
                                  {.mode = iconMode(),
                                   .enabled = affordable,
                                   .badge = priceTag(totalFor(ware, 1)),
                                   .param = Icon::kInShop});
            // A dim ware still answers a press, over the gold that falls short; but by touch, a hold that explained
            // it asked nothing more.
            if (affordable) continue;
            icon.on(Event::Click, [this, &icon] {
                // With a mouse hovering, a click always gives the message. By touch a plain tap
                // gives it too, but a hold that has this icon's tooltip open does not.
                const bool explained = !GUI::hovering() && GUI::tooltip && GUI::tooltip->owner() == &icon;
                if (!explained) alert("nogold", kGoldCounter);
            });
        }
        // Reached only when every ware is a piece of equipment; a single gap in the stock is
        // enough to hold it back.
        if (iconMode() == Icon::EQUIP && std::ranges::all_of(wares_, recordAs<Equip>)) Equips::customerMedal();
    }

    // Changing the quantity opens this screen again with the new number, so the total, the steps
    // and the confirm button always agree.
    void showTrade(const Record& ware, int quantity) {
        // Two buttons share the width with 8 between them: at 500 each is 246 wide, the first
        // ending at 492 and the second starting at 500.
        const double buttonWidth = (width_ - 8) / 2, middle = kLeft + width_ / 2;
        begin();
        addHeader();
        // The shorter card ends at 240 to leave room for the quantity buttons at 252; without them
        // it can reach 306, just above the total.
        describe(addWell(*this, {kLeft, kListTop, width_, kind_.dealsInBulk ? 178.0 : 244.0}), ware);
        if (kind_.dealsInBulk) addQuantityButtons(ware, quantity);

        addCaption(*this, {kLeft, 314, width_ / 2 - 44, 40}, "shopTotal", Align::Right);
        addSprite(*this, "icons/ui#gold", {middle - 18, 334}, 34);
        addValue(*this, "total", {middle + 6, 314, 230, 40}, GUI::formatNumber(totalFor(ware, quantity)),
                 heading(26, Align::Left));
        addButton(*this, "cancel", {kLeft, 364, buttonWidth, 50}, "cancel", [this] { showList(buying_); });
        addButton(*this, "confirm", {middle + 4, 364, buttonWidth, 50}, buying_ ? "shop1" : "shop2",
                  [this, ware, quantity] { trade(ware, quantity); })
            .selected = true;
    }

    // Equipment is laid out as its tooltip would be and returns early; what follows is for items
    // only.
    void describe(Panel& card, const Record& ware) const {
        constexpr double kBeside = 122;
        const double room = width_ - kBeside - 12;
        GUI::createIcon(card, ware, {}, {.mode = Icon::NONE, .x = 14, .y = 14}).setScale(1.9);
        if (const Equip* piece = recordAs<Equip>(ware)) {
            addValue(card, "type", {8, 114, 107, 24}, SetStrings::getString("names", keyOf(piece->type)),
                     lettering(16, Align::Center, currentSkin().lightText));
            // Shifted left by the layout's own margin, so that its text begins at kBeside like an
            // item's name.
            TooltipLayout layout(card.add().setPosition(kBeside - TooltipLayout::kMargin, 4));
            layOutEquip(layout, *piece);
            return;
        }
        const Item& item = *recordAs<Item>(ware);
        addValue(card, "name", {kBeside, 12, room, 32}, item.name, heading(22, Align::Left));
        addValue(card, "owned", {kBeside, 44, room, 24},
                 fmt::format("{} {}", SetStrings::menuText("shop4"), item.quantity),
                 lettering(16, Align::Left, currentSkin().lightText));
        addText(card, {kBeside, 76, room, card.height() - 84}, item.description, prose(16));
        // Only the taller card has room: at 244 high the row starts at 168, but at 178 it would
        // start at 102, over the description.
        if (item.isStatFood() && !kind_.dealsInBulk) showEater(card, item);
    }

    // Across the foot of the card: who eats the dish, and what it raises of his as he stands now.
    void showEater(Panel& card, const Item& item) const {
        // A dish whose number matches no hero simply gets no row.
        const Ptr<Player> hero = Players::byNumber(item.heroNo);
        if (!hero) return;
        constexpr double kHeight = 64;
        Panel& row = addWell(card, {12, card.height() - kHeight - 12, card.width() - 24, kHeight});
        row.name = "eater";
        PartyFace& face = row.add<PartyFace>(48);
        face.setPosition(34, kHeight / 2);
        face.update(hero->playerNo);
        addValue(row, "hero", {64, 0, 120, kHeight}, hero->name, heading(20, Align::Left)).style.verticalAlign =
            VerticalAlign::Middle;
        const Boost boost = boostOf(item);
        // The boosted stats share what is left beside the name: in a row 476 wide, two of them get
        // (476 - 190) / 2 = 143 each.
        const double pitch = (row.width() - 190) / static_cast<double>(boost.stats.size());
        for (double left = 190; const Stats stat : boost.stats) {
            const double value = hero->getStat(stat);
            addSprite(row, iconOf(stat), {left + 16, kHeight / 2}, 28);
            TextStyle style = lettering(18, Align::Left);
            style.verticalAlign = VerticalAlign::Middle;
            // From 100 up the figure is cut to a whole number, so 250.7 is written as 250.
            addValue(row, std::string(stat.key()), {left + 36, 0, pitch - 40, kHeight},
                     fmt::format("{}  +{}%",
                                 value < 100 ? GUI::formatNumber(value, 1) : GUI::formatNumber(std::floor(value)),
                                 boost.points),
                     style);
            left += pitch;
        }
    }

    void addQuantityButtons(const Record& ware, int quantity) {
        constexpr double kTop = 252, kPitch = 74, kButtonHeight = 48;
        const auto addStep = [&](const char* buttonName, double left, int step) {
            // Steps down stop at 1: from 5, the step of -10 leads to 1. Steps up are not trimmed
            // to what can be traded; they are disabled instead.
            const int wanted = std::max(1, quantity + step);
            Button& button = addButton(*this, buttonName, {left, kTop, kPitch - 4, kButtonHeight}, {},
                                       [this, ware, wanted] { showTrade(ware, wanted); });
            // A step that leads nowhere, such as -1 from 1, is just disabled; one beyond the gold
            // or the bag also gets an explanation.
            const bool held = wanted != quantity && !canTrade(ware, wanted);
            button.setEnabled(wanted != quantity && !held).label().setText(fmt::format("{:+}", step));
            if (held) explainHeld(button, ware);
        };
        // The steps up are set against the right edge, with one more place when selling. At a
        // width of 500 they start at 602 for a buyer and at 528 for a seller, whose third button
        // then starts at 676 and ends at 746.
        const double plus = kLeft + width_ + 4 - (buying_ ? 2 : 3) * kPitch;
        addStep("less10", kLeft, -10);
        addStep("less1", kLeft + kPitch, -1);
        addValue(*this, "quantity", {kLeft + 2 * kPitch, kTop, plus - kLeft - 2 * kPitch - 4, kButtonHeight},
                 fmt::format("x{}", quantity), lettering(26, Align::Center));
        addStep("more1", plus, 1);
        addStep("more10", plus + kPitch, 10);
        if (buying_) return;
        // Jumps to everything the player holds; a buyer has no such limit and returned above.
        addButton(*this, "all", {plus + 2 * kPitch, kTop, kPitch - 4, kButtonHeight}, "shopAll",
                  [this, ware] { showTrade(ware, recordAs<Item>(ware)->quantity); });
    }

    // A step that the gold or the bag cannot cover says so when pointed at or pressed, rather than dim in silence.
    void explainHeld(Button& button, const Record& ware) const {
        // The text is made once, now; the tooltip keeps its own copy. Any trade or change of
        // quantity redraws the button, and with it the reason.
        const std::string why =
            buying_ ? SetStrings::menuText("splashNoGold")
                    : fmt::format("{} {}", SetStrings::menuText("shop4"), recordAs<Item>(ware)->quantity);
        GUI::attachTooltip(button, TooltipKind::HINT_ABOVE, [why] { return Note{why, {}}; });
        button.handCursor = false;
    }

    // The confirm button is never disabled, so this test is what stops a trade that the gold or
    // the bag cannot cover.
    void trade(const Record& ware, int quantity) {
        if (!canTrade(ware, quantity)) return;
        // Money moves before the item changes, because the price depends on purchased. Counting
        // the purchase first would charge the doubled price.
        SaveData::addMoney(buying_ ? -totalFor(ware, quantity) : totalFor(ware, quantity));
        if (Item* item = recordAs<Item>(ware)) {
            item->quantity += buying_ ? quantity : -quantity;
            // Counts one for each trade, which is right because this shop has no quantity buttons
            // and sells one at a time. A dish of cost 100 takes 100, then 200, then 400.
            if (kind_.kind == MapData::RARE_FOOD_SHOP) ++item->purchased;
        } else {
            recordAs<Equip>(ware)->owned = true;
        }
        // The list is drawn again first, with new prices and stock, because drawing it would wipe
        // the message.
        showList(buying_);
        alert(buying_ ? "buy" : "sell", kGoldCounter);
    }

    const ShopKind& kind_;
    // In the shop's order, items before equipment, with empty records for gaps; it is filled once
    // and never reordered.
    std::vector<Record> wares_;
    int columns_ = 0, rows_ = 0;
    double width_ = 0;
    bool buying_ = true;
};

// The shop is read from the hub as the page is built, so hub.shop has to be set by then.
const MenuBuilder kShop{"shop", [](MapMenu& hub) { hub.makeMenu<ShopMenu>("shopMenu", hub.shop); }};

}  // namespace
}  // namespace vm
