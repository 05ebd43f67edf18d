#include "overworld/hub/menu_bar.h"

#include <algorithm>

#include "overworld/hub/map_menu.h"
#include "overworld/objects/map_sprite.h"
#include "runtime/stage.h"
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

}  // namespace

MenuBar::MenuBar(MapMenu& hub) : row_(&add<Panel>(Rect{0, 0, kStageWidth, kHeight})) {
    name = "playerBars";
    double left = kFirstButton;
    for (const BarButton& each : kButtons) {
        Button& button = addButton(*row_, each.name, {left, kButtonTop, kButtonPitch - 5, kButtonHeight}, each.caption,
                                   [&hub, &each] { hub.openMenu(each.menuKey); });
        button.setIcon(each.icon).actsOnPress = true;
        button.label().style.size = 17;
        left += kButtonPitch;
    }
    crest_ = &addSprite(*row_, "map/ui#compass", {62, kHeight / 2}, 62);
    Button& back = addButton(*row_, "back", {13, kButtonTop, 98, kButtonHeight}, "back", [&hub] { hub.closeMenus(); });
    back.setIcon("icons/ui#back").actsOnPress = true;
    back_ = &back;

    Button& minimenu =
        addButton(*this, "minimenu", {GUI::screenArea().x + 8, kHeight - 54, 104, 46}, "miniMenu", [this, &hub] {
            setFolded(false);
            MapMenu::startTips();
            hub.refreshBar();
        });
    minimenu.actsOnPress = true;
    minimenu_ = &minimenu;
}

double MenuBar::buttonCentre(std::string_view menuKey) {
    const auto place = std::ranges::find(kButtons, menuKey, &BarButton::menuKey) - kButtons;
    return kFirstButton + (static_cast<double>(place) + 0.5) * kButtonPitch;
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

TipBubble::TipBubble(std::string key, double pointX) {
    constexpr double kWidth = 290, kBubbleHeight = 70;
    name = "tipBubble";
    mouseChildren = false;
    const double left = std::clamp(pointX - kWidth / 2, 6.0, kStageWidth - kWidth - 6);
    Panel& plate = add<Panel>(Rect{left, -kBubbleHeight - 12, kWidth, kBubbleHeight}, Surface::Tooltip);
    addLabel(plate, {12, 6, kWidth - 24, kBubbleHeight - 12}, std::move(key), lettering(15, Align::Center));
    addPicture(markPicture("more"), pointX, -5).setScale(1.3);
    tween(y = 24, 0, 13, Ease::backOut);
    tween(alpha = 0, 1, 5);
}

}  // namespace vm
