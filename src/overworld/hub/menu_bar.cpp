#include "overworld/hub/menu_bar.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "overworld/hub/map_menu.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/objects/creatures.h"
#include "overworld/objects/map_sprite.h"
#include "overworld/objects/markers.h"
#include "overworld/objects/push_block.h"
#include "overworld/objects/puzzle_tiles.h"
#include "overworld/objects/teleporters.h"
#include "overworld/objects/treasure.h"
#include "runtime/stage.h"
#include "shell/aspect_ratios.h"
#include "widgets/button.h"
#include "widgets/gui.h"

namespace vm {

namespace {

constexpr double kHeight = kStageHeight - kMapHeight;
constexpr double kFirstButton = 118, kButtonPitch = 124.5, kButtonTop = 12, kButtonHeight = 59;

struct BarButton {
    const char* name;
    std::string_view menuKey;
    const char* caption;
    const char* icon;
};
constexpr BarButton kButtons[] = {
    {"items", "items", "hud1", "icons/ui#item"},       {"party", "players", "party", "map/ui#party"},
    {"skills", "skills", "hud3", "icons/ui#skill"},    {"equips", "equips", "hud5", "icons/ui#equip"},
    {"collectibles", "goals", "hud8", "map/ui#goals"}, {"options", "options", "hud9", "map/ui#options"},
    {"save", "save", "hud10", "map/ui#save"},
};

// The middle of a menu's button.
double buttonCentre(std::string_view menuKey) {
    const auto place = std::ranges::find(kButtons, menuKey, &BarButton::menuKey) - kButtons;
    return kFirstButton + (static_cast<double>(place) + 0.5) * kButtonPitch;
}

}  // namespace

MenuBar::MenuBar(MapMenu& hub) : row_(&add<Panel>(Rect{0, 0, kStageWidth, kHeight})) {
    name = "playerBars";
    double left = kFirstButton;
    for (const BarButton& each : kButtons) {
        Button& button = addButton(*row_, each.name, {left, kButtonTop, kButtonPitch - 5, kButtonHeight}, each.caption,
                                   [&hub, &each] { hub.openMenu(each.menuKey); });
        button.setIcon(each.icon).actsOnPress = true;
        button.label().style.size = 17;
        // A long caption shrinks on its one line: broken in two beside the icon it reads as two buttons.
        button.label().wordWrap = false;
        left += kButtonPitch;
    }
    crest_ = &addSprite(*row_, "map/ui#compass", {62, kHeight / 2}, 62);
    Button& back = addButton(*row_, "back", {13, kButtonTop, 98, kButtonHeight}, "back", [&hub] { hub.closeMenus(); });
    back.setIcon("icons/ui#back").actsOnPress = true;
    back_ = &back;

    unfold_ = [this, &hub] {
        setFolded(false);
        MapMenu::startTips();
        hub.refreshBar();
    };
    fitMinimenu();
}

void MenuBar::fitMinimenu() {
    constexpr double kWidth = 104, kNarrowest = 40, kGap = 4, kTop = kHeight - 54, kTall = 46;
    // A stretched map reaches the bottom of the stage, so the button keeps to the strip left of its first column,
    // where nothing can be clicked; in a strip too narrow for the caption the crest alone stands for the bar. Where the
    // map fills the width, as at 2:1, the crest alone keeps to the corner, hiding as little of the first column as it
    // can.
    const double screenLeft = GUI::screenArea().x;
    const bool stretched = AspectRatios::mapMenuOffsetX > 0;
    const double room = -AspectRatios::mapMenuOffsetX - screenLeft - 2 * kGap;
    const bool inStrip = stretched && room >= kNarrowest;
    const double width = inStrip ? std::min(room, kWidth) : stretched ? kTall : kWidth;
    const bool crestOnly = width < kWidth * 0.8;
    const bool visible = minimenu_ ? minimenu_->visible : true;
    if (minimenu_) minimenu_->remove();
    Button& minimenu = addButton(*this, "minimenu", {screenLeft + (stretched ? kGap : 8), kTop, width, kTall},
                                 crestOnly ? "" : "miniMenu", [this] { unfold_(); });
    if (crestOnly) minimenu.setIcon("map/ui#compass");
    minimenu.actsOnPress = true;
    minimenu.visible = visible;
    minimenu_ = &minimenu;
}

Point MenuBar::tipTarget(std::string_view menuKey) const {
    if (folded_) return {minimenu_->x + minimenu_.as<Button>()->width() / 2, minimenu_->y};
    return {buttonCentre(menuKey), row_->y + kButtonTop};
}

std::optional<Rect> MenuBar::foldedButton() const {
    if (!folded_) return std::nullopt;
    const Button& button = *minimenu_.as<Button>();
    return Rect{minimenu_->x, minimenu_->y, button.width(), button.height()};
}

void MenuBar::setFolded(bool folded, bool atOnce) {
    folded_ = folded;
    const double top = folded ? kHeight + 4 : 0;
    if (atOnce) row_->y = top;
    row_->tween(row_->y, top, 4, Ease::out);
}

void MenuBar::refresh(std::string_view openMenu, bool pageShown, bool dialogueShown) {
    for (const BarButton& each : kButtons)
        row_->child(each.name).as<Button>()->selected = pageShown && each.menuKey == openMenu;
    back_->visible = pageShown;
    crest_->visible = !pageShown;
    row_->visible = !dialogueShown;
    minimenu_->visible = folded_ && !dialogueShown;
}

TipBubble::TipBubble(const MenuBar& bar, std::string key, std::string_view menuKey)
    : key_(key), bar_(bar), menuKey_(menuKey) {
    constexpr double kWidth = 290, kBubbleHeight = 70;
    constexpr int kFadeTicks = 12;
    name = "tipBubble";
    mouseChildren = false;
    Panel& plate = add<Panel>(Rect{0, 0, kWidth, kBubbleHeight}, Surface::Tooltip);
    addLabel(plate, {12, 6, kWidth - 24, kBubbleHeight - 12}, std::move(key), lettering(15, Align::Center));
    plate.name = "plate";
    plate_ = &plate;
    pointer_ = &addPicture(markPicture("more"), 0, 0).setScale(1.3);
    pointer_->name = "pointer";
    read_ = MapMenu::tipTicksRead[key_] >= kTicksToRead;
    words_ = read_ ? 0 : 1;
    keepClear();
    tween(y = 24, 0, 13, Ease::backOut);
    tween(alpha = 0, 1, 5);
    onEnterFrame([this] {
        keepClear();
        // Words held back for want of room are not being read.
        if (plate_->visible && words_ == 1 && ++MapMenu::tipTicksRead[key_] >= kTicksToRead) {
            tween(words_, 0, kFadeTicks).then([this] {
                read_ = true;
                plate_->visible = false;
            });
        }
        bob();
    });
}

void TipBubble::bob() {
    // Alone, the pointer nods at its button now and then, so that it still reads as a tip and not as part of the bar.
    constexpr int kPeriod = 2 * kTicksPerSecond, kNod = 8;
    constexpr double kDepth = 6;
    if (plate_->visible) return;
    const int phase = bobTicks_++ % kPeriod;
    pointer_->y += phase < kNod ? -kDepth * std::sin(phase * std::numbers::pi / kNod) : 0;
}

void TipBubble::keepClear() {
    // The pointer stands over the button, as far above its top as the bar's own buttons are below the bar's edge.
    const Point target = bar_.tipTarget(menuKey_);
    const double edge = target.y - kButtonTop;
    constexpr double kPointerGap = 17;

    // Over its button, it may slide sideways as long as the pointer stays beneath it, and keeps to what the window
    // shows. It never leaves its button: a tip far from what it means says nothing.
    const Rect area = GUI::screenArea();
    const Point topLeft = bar_.globalToLocal({area.x, area.y}), topRight = bar_.globalToLocal({area.right(), area.y});
    const double windowBottom = bar_.globalToLocal({area.x, area.bottom()}).y;
    const double width = plate_->width(), height = plate_->height(), low = edge - height - 12;
    const double leftmost = topLeft.x - x + 6, rightmost = std::max(topRight.x - x - width - 6, leftmost);
    const auto within = [&](double left) { return std::clamp(left, leftmost, rightmost); };
    constexpr double kPointerInset = 30;
    // Where each place along its line hides something, the plate may stand higher over its pointer, a little at a
    // time and no more than two rows and a half of the map, enough to clear a block that stands on the row above the
    // bar: the pointer stays on the button, and the tip near enough to it to say what it means.
    constexpr double kRiseStep = 15, kHighestRise = 105;
    struct Place {
        Point plate;
        // Where the pointer stands beside the Menu button, turned towards it; none while it stands over the button.
        std::optional<Point> besidePointer;
    };
    std::vector<Place> places;
    for (double rise = 0; rise <= kHighestRise; rise += kRiseStep) {
        places.push_back({{within(target.x - width / 2), low - rise}});
        constexpr int kSteps = 6;
        for (int step = 0; step <= kSteps; ++step) {
            const double left = target.x - width + kPointerInset + (width - 2 * kPointerInset) * step / kSteps;
            places.push_back({{within(left), low - rise}});
        }
    }
    // The Menu button of a folded bar sits in the window's corner, where the plate cannot slide off what lies over the
    // map's corner: there it may also stand beside the button, along the bottom edge, its pointer turned to the button.
    const std::optional<Rect> corner = read_ ? std::nullopt : bar_.foldedButton();
    if (corner) {
        const double middle = corner->center().y, left = corner->right() + kPointerGap + 7;
        const double lowest = std::min(middle - height / 2, windowBottom - height - 6);
        for (double rise = 0; lowest - rise + height - kPointerInset / 2 >= middle; rise += kRiseStep)
            places.push_back({{left, lowest - rise}, Point{corner->right() + kPointerGap, middle}});
    }

    // What the player must be able to see and click: the hero above all, then the people, creatures, chests, the ways
    // out and what a puzzle is worked with.
    constexpr int kHeroWeight = 100;
    std::vector<std::pair<Rect, int>> things;
    if (const Maps* screen = Maps::instance.get(); screen && parent()) {
        if (screen->player && screen->player->visible) things.emplace_back(screen->player->stageBounds(), kHeroWeight);
        for (const Ref<MapObject>& each : screen->objects()) {
            const bool matters = each.as<NpcMarker>() || each.as<Chest>() || each.as<FoeMarker>() ||
                                 each.as<WarpCat>() || each.as<HealingBunny>() || each.as<Pedestal>() ||
                                 each.as<Pushblock>() || each.as<Switch>() || each.as<Sign>();
            // A foe is never worth seeing through the hero, but always under a tip: it is part of the place the
            // player is finding his way about. A stand emptied for good is not.
            const bool shown = each.as<FoeMarker>() || each->worthSeeing();
            if (matters && shown && each->visible && !each->withheld) things.emplace_back(each->stageBounds(), 1);
            // A way out may be drawn by scenery, or by nothing but the gap it leaves: its cell is what must show.
            if (each.as<DoorTile>() && each->active() && screen->grid.at(each->cell) == Tile::DOOR) {
                const Rect cell{1.0 * each->cell.x * kCellWidth, 1.0 * each->cell.y * kCellHeight, kCellWidth,
                                kCellHeight};
                things.emplace_back(screen->stageMatrix().apply(cell), 1);
            }
        }
    }
    plate_->x = places.front().plate.x;
    plate_->y = places.front().plate.y;
    const Rect shown = plate_->stageBounds();
    const auto hidden = [&](Point place) {
        const Rect plate{shown.x + place.x - plate_->x, shown.y + place.y - plate_->y, shown.width, shown.height};
        int weight = 0;
        for (const auto& [thing, counts] : things) weight += thing.intersected(plate).empty() ? 0 : counts;
        return weight;
    };

    // The first place that hides least, in that order of preference.
    Place best = places.front();
    int least = hidden(best.plate);
    for (const Place& place : places) {
        if (const int weight = hidden(place.plate); weight < least) {
            least = weight;
            best = place;
        }
    }
    // Where every place would hide a chest, a person or a foe, the words wait, and only the pointer stands over its
    // button until the hero or the person moves. Where it would still cover the hero alone, he shows through it.
    if (least % kHeroWeight != 0) best = places.front();
    plate_->visible = !read_ && least % kHeroWeight == 0;
    plate_->x = best.plate.x;
    plate_->y = best.plate.y;
    pointer_->x = best.besidePointer ? best.besidePointer->x : target.x;
    pointer_->y = best.besidePointer ? best.besidePointer->y : edge - 5;
    pointer_->rotation = best.besidePointer ? 90 : 0;
    constexpr double kSeeThrough = 0.45;
    plate_->alpha = (least >= kHeroWeight ? kSeeThrough : 1) * words_;
}

}  // namespace vm
