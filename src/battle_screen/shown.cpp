// What the battle asks the battle screen to show, passed on to the parts that show it.
#include "battle/battle.h"
#include "battle_screen/backgrounds.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/damage_number.h"
#include "battle_screen/foe_naming.h"
#include "battle_screen/frame.h"
#include "battle_screen/status_display.h"
#include "battle_screen/white_flasher.h"
#include "shell/game.h"
#include "shell/main.h"

namespace vm {
namespace {

Ref<BattleView> makeBattleMenu(Clip& screen) {
    return &screen.add<BattleMenu>();
}

// The bool exists only so that its initialiser runs at start-up and installs the maker. Code that
// knows just BattleView can then create a BattleMenu.
const bool kShowsBattles = (BattleView::maker = makeBattleMenu, true);

}  // namespace

// Asked for many times a tick, so the menus that exist are kept, and compared, rather than the view cast.
std::vector<BattleMenu*>& BattleMenu::everyMenu() {
    // Created on first use, so it is ready whichever file's statics are set up first. Callers get
    // the list itself, not a copy.
    static std::vector<BattleMenu*> menus;
    return menus;
}

// Finds the battle's current view among the menus by address. The result is null when there is no
// view or when it is not a BattleMenu.
Ref<BattleMenu> BattleMenu::shown() {
    const BattleView* const view = Battle::menu.get();
    for (BattleMenu* menu : everyMenu()) {
        if (menu == view) return menu;
    }
    return nullptr;
}

bool BattleMenu::speechOpen() const {
    return static_cast<bool>(speechBox);
}

void BattleMenu::nameCatch(Summon& summon) {
    naming->init(summon);
}

void BattleMenu::displayDamage(int style, int amount, Target& target) {
    DamageNumber::displayDamage(style, amount, target);
}

void BattleMenu::displayStatus(Status status, Target& target) {
    DamageNumber::displayStatus(status, target);
}

void BattleMenu::displayBuff(Stats stat, Target& target, bool raised) {
    DamageNumber::displayBuff(stat, target, raised);
}

StatusRow& BattleMenu::addStatusRow(Clip& stage) {
    return stage.add<StatusDisplay>();
}

Flasher& BattleMenu::addFlasher() {
    return add<WhiteFlasher>();
}

void BattleMenu::createBackground(int id, bool temporary) {
    Backgrounds::createBackground(id, temporary);
}

void BattleMenu::changeBackground(int id, bool keep) {
    Backgrounds::changeBackground(id, keep);
}

void BattleMenu::resetBackground() {
    Backgrounds::resetBackground();
}

void BattleMenu::addFrame() {
    // Sets Game::frame at once, without waiting for the script on the layer's first frame, so a
    // shake asked for straight away finds it.
    Game::frame = &Game::root->add<Frame>();
}

void BattleMenu::shake(std::string_view size) {
    // The size is a label of ScreenShake: "tiny", "small" or "big". When Game::frame is empty or
    // no Frame, the shake is dropped.
    if (const Ref<Frame> frame = Game::frame.as<Frame>()) frame->shake->gotoAndPlay(size);
}

}  // namespace vm
