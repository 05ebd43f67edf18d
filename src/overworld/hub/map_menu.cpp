#include "overworld/hub/map_menu.h"

#include <algorithm>

#include "capture/summons.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/hub/gallery.h"
#include "overworld/hub/map_text.h"
#include "overworld/hub/menu_bar.h"
#include "overworld/hub/splash_alert.h"
#include "overworld/hub/treasure_menu.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/stage.h"
#include "shell/aspect_ratios.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"
#include "widgets/gui.h"
#include "widgets/label.h"
#include "widgets/paged_spot.h"

namespace vm {

namespace {

constexpr Color kBackdrop{0x1b1226};
// After a box closes, what appears under the pointer is not clicked by the next click of a player still paging on: not
// before a double click's gap has passed, nor until the pointer moves or a paging rhythm's gap has passed; and one
// more click where the last page was goes nowhere at any pace.
constexpr int kTicksDeafAfterBox = 12, kTicksDeafWhileStill = 30;

std::map<std::string, std::function<void(MapMenu&)>, std::less<>>& menuBuilders() {
    static std::map<std::string, std::function<void(MapMenu&)>, std::less<>> builders;
    return builders;
}

// Asking for a menu shows that the player has found it, whether that opens or closes it.
void noteAskedFor(std::string_view menuKey) {
    constexpr int kFoesForInfo = 30;
    if (menuKey == "summons" && !Summons::OWNED_SUMMONS.empty()) MapMenu::tipCompleteFlag[Tip::SUMMONS] = true;
    if (menuKey == "minimap" && Items::shovel.quantity != 0) MapMenu::tipCompleteFlag[Tip::MAP] = true;
    if (menuKey == "goals" && SaveData::foesDefeated > kFoesForInfo) MapMenu::tipCompleteFlag[Tip::INFO] = true;
    if (menuKey == "options") MapMenu::tipCompleteFlag[Tip::OPTIONS] = true;
    if (menuKey == "equips" &&
        std::ranges::count(Equips::ALL_EQUIPS, true, &Equip::owned) >= Medals::unlimitedBladeWorks.value) {
        Medals::unlock(Medals::unlimitedBladeWorks);
    }
}

}  // namespace

MenuBuilder::MenuBuilder(std::string menuKey, std::function<void(MapMenu&)> build) {
    menuBuilders()[std::move(menuKey)] = std::move(build);
}

MapMenu& MenuPage::hub() const {
    for (Clip* above = parent(); above; above = above->parent()) {
        if (auto* found = dynamic_cast<MapMenu*>(above)) return *found;
    }
    return *Game::mapMenu;
}

MapMenu::MapMenu() {
    name = "mapMenu";
    y = kMapHeight;
    picture = solidPicture({kWidestStage.x, -kMapHeight, kWidestStage.width, kWidestStage.height}, kBackdrop);
}

MapMenu::~MapMenu() = default;

void MapMenu::runFrame(int) {
    AspectRatios::measureWindow();
    Game::mode = Game::MAP;
    Game::mapMenu = this;
    Game::pageHero = nullptr;
    bar_ = &add<MenuBar>(*this);
    splash = &add<SplashAlert>();
    onStageEvent(Event::RightClick, [this](const PointerEvent&) { onRightClick(); });
    onStageEvent(Event::Swipe, [this](const PointerEvent& swipe) {
        if (swipe.offset.y > 0 && !dragging) onRightClick();
    });

    const bool starting = std::exchange(Main::newGameFlag, false) || Main::newGamePlusFlag;
    if (starting) Game::tempSave.reset();
    tempMapVars.reset();
    faderFrame = 0;
    makeMap(Game::tempSave ? Game::tempSave->mapNo : World::mapAt({Constants::MAP_X, Constants::MAP_Y}));
    bar_->fitMinimenu();
    GUI::updateBorderFrame();
    if (AspectRatios::isLong && !AspectRatios::disabled) {
        bar_->setFolded(true, true);
    } else {
        startTips();
    }
    clearMenus();
}

void MapMenu::makeMap(int number) {
    const Layout* layout = findLayout(number);
    if (!layout) throw Fault("map " + std::to_string(number) + " has no layout");
    if (maps) {
        followWindow();
        tempMapVars = KeptHero{maps->heroCell(), maps->player->facing, MapPlayer::watered};
        maps->remove();
        // A box that opened as the hero left would release a screen that it never held.
        closeDialogue();
    }
    MapData::mapNo = number;
    maps = make<Maps>(*this, *layout);
    addChildAt(maps, 0);
    maps->y = -kMapHeight;
    AspectRatios::scaleMap(*maps);
    if (faderFrame != 0) ++maps->busy;
}

void MapMenu::followWindow() {
    // A screen keeps the shape it was built for, so a resized window is taken up here, as the next one is built. The
    // bar is refitted so that it sits where that shape puts it, folded away where the map takes its room.
    const int width = AspectRatios::screenWidth, height = AspectRatios::screenHeight;
    AspectRatios::measureWindow();
    if (width == AspectRatios::screenWidth && height == AspectRatios::screenHeight) return;
    bar_->fitMinimenu();
    const bool fold = AspectRatios::isLong && !AspectRatios::disabled;
    if (fold != bar_->folded()) bar_->setFolded(fold, true);
    refreshBar();
    GUI::updateBorderFrame();
}

void MapMenu::windowResized() {
    if (!maps) return;
    const int width = AspectRatios::screenWidth, height = AspectRatios::screenHeight;
    const bool wasLong = AspectRatios::isLong && !AspectRatios::disabled;
    AspectRatios::measureWindow();
    // Measuring forgets how the map was scaled, so it is scaled again even for a size that has not changed.
    maps->x = 0;
    maps->setScale(1);
    AspectRatios::scaleMap(*maps);
    maps->fitMargins();
    if (width == AspectRatios::screenWidth && height == AspectRatios::screenHeight) return;
    bar_->fitMinimenu();
    // A window that has grown long folds the bar away, as a long one does from the start, unless a page that the bar
    // steps back from is open; one that is no longer long has no room for the bar's button and shows the bar.
    const bool isLong = AspectRatios::isLong && !AspectRatios::disabled;
    if (isLong && !wasLong && !bar_->folded() && pages_.empty()) bar_->setFolded(true, true);
    if (!isLong && bar_->folded()) bar_->setFolded(false, true);
    refreshBar();
    GUI::updateBorderFrame();
}

void MapMenu::minimize() {
    if (AspectRatios::disabled || AspectRatios::horizontalExtraPixels == 0 || bar_->folded()) return;
    // A tip stays, and points at the Menu button while the bar is away.
    bar_->setFolded(true);
    refreshBar();
}

void MapMenu::teardown(bool toTitle) {
    GUI::removeTooltip();
    GUI::clearDragIcon();
    Game::maps = nullptr;
    MapData::map = nullptr;
    remove();
    if (toTitle) Game::returnToTitle();
}

void MapMenu::quit(bool yes) {
    if (yes) return teardown();
    currentMenu.clear();
    clearMenus();
}

// ---- Menus and pages

bool MapMenu::openMenu(std::string_view menuKey) {
    noteAskedFor(menuKey);
    if (tipBubble_) std::exchange(tipBubble_, nullptr)->remove();
    maps->hideCursors();
    clearMenus();
    currentMenu = currentMenu == menuKey ? "" : std::string(menuKey);
    if (currentMenu.empty()) return false;
    build(currentMenu);
    return true;
}

void MapMenu::build(std::string_view menuKey) {
    if (const auto builder = menuBuilders().find(menuKey); builder != menuBuilders().end()) builder->second(*this);
}

void MapMenu::addPage(std::string pageKey, const Ref<MenuPage>& made) {
    // A page, a shop's among them, would cover a tip's bubble; the tip comes back once the pages are shut.
    if (tipBubble_) std::exchange(tipBubble_, nullptr)->remove();
    teardownMenu(pageKey);
    if (maps) maps->dropErrand();
    if (made->name.empty()) made->name = pageKey;
    pages_[std::move(pageKey)] = made;
    addChild(made);
    refreshBar();
}

void MapMenu::teardownMenu(std::string_view pageKey) {
    const auto found = pages_.find(pageKey);
    if (found == pages_.end()) return;
    found->second->remove();
    pages_.erase(found);
    refreshBar();
}

void MapMenu::clearMenus() {
    if (treasurebox && !treasurebox->fadingIn()) {
        Maps::playSound("unequip");
        closeTreasure();
    }
    for (const auto& [key, each] : std::exchange(pages_, {})) each->remove();
    GUI::removeIcons();
    GUI::clearDragIcon();
    splash->clear();
    dragging = false;
    refreshBar();
}

void MapMenu::clearGoalMenus() {
    for (std::string_view pageKey :
         {"cheatsMenu", "cardMenu", "questsMenu", "bestiaryMenu", "foestatsMenu", "gamestatsMenu", "medalsMenu"}) {
        teardownMenu(pageKey);
    }
}

void MapMenu::closeMenus() {
    currentMenu.clear();
    clearMenus();
    if (Options::stylus) maps->highlight();
}

void MapMenu::onRightClick() {
    // The topmost page that has a step to go back takes it.
    const std::vector<Ref<Clip>> backToFront = children();
    const bool steppedBack = std::any_of(backToFront.rbegin(), backToFront.rend(), [](const Ref<Clip>& each) {
        const Ref<MenuPage> shown = each.as<MenuPage>();
        return shown && shown->back();
    });
    // With no page open, a step back in a long window folds away the bar that its Menu button brought out.
    const bool pageOpen = !pages_.empty();
    if (!steppedBack) closeMenus();
    if (!steppedBack && !pageOpen) minimize();
    maps->clearText();
}

void MapMenu::refreshBar() {
    bar_->refresh(currentMenu, !pages_.empty(), static_cast<bool>(textbox));
}

void MapMenu::reskinGUI() {
    retranslate(*bar_);
}

void MapMenu::updatePlayerBars() {
    for (const auto& [key, each] : std::map(pages_)) each->partyHealed();
}

// ---- Boxes

MapText& MapMenu::dialogue() {
    if (!textbox) textbox = &add<MapText>(*this);
    if (tipBubble_) std::exchange(tipBubble_, nullptr)->remove();
    refreshBar();
    return *textbox;
}

void MapMenu::closeDialogue() {
    if (textbox) {
        std::exchange(textbox, nullptr)->remove();
        swallowOneMoreClickAt(*this, stage().pointer());
        Clip& deaf = add();
        deaf.name = "afterTextbox";
        deaf.hitArea = Rect{kWidestStage.x, -kMapHeight, kWidestStage.width, kWidestStage.height};
        deaf.on(Event::Press, [] {});
        deaf.on(Event::Move, [&deaf, from = stage().pointer(), closed = stage().ticks()] {
            const bool moved = (stage().pointer() - from).length() > kPointerStillWithin;
            if (moved && stage().ticks() - closed >= kTicksDeafAfterBox) deaf.remove();
        });
        deaf.afterTicks(kTicksDeafWhileStill, [&deaf] { deaf.remove(); });
    }
    refreshBar();
}

void MapMenu::showTreasure(const Things& things, const Things& handedOver) {
    openTreasure(TreasureMenu::grant(*this, things, handedOver));
}

void MapMenu::showWants(const Things& wants) {
    openTreasure(TreasureMenu::ask(*this, wants));
}

void MapMenu::openTreasure(const Ref<TreasureMenu>& box) {
    clearMenus();
    closeTreasure();
    addChild(treasurebox = box);
    maps->hideCursors();
}

void MapMenu::closeTreasure() {
    if (treasurebox) std::exchange(treasurebox, nullptr)->remove();
}

void MapMenu::showShop(const Shop& counter) {
    clearMenus();
    shop = counter;
    build("shop");
}

void MapMenu::showPainting(int number) {
    if (gallery) return;
    gallery = &add<Gallery>(*this, number);
    Medals::unlock(Medals::artConnoisseur);
    Maps::playSound("painting");
    gallery->comment();
}

void MapMenu::closePainting() {
    if (gallery) std::exchange(gallery, nullptr)->remove();
}

}  // namespace vm
