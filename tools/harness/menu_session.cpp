/*
 * Drives the map menu's pages by clip path, on a game that has already entered its map. The
 * constructor brings the game there without cutscenes, ownEverything fills the lists that the
 * pages show, and open, press and textOf then click through them and read the result. A shop is
 * opened on the menu object itself, not by a click.
 */
#include "harness/menu_session.h"

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/foe_record.h"
#include "battle/players.h"
#include "capture/foes.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/npcs/npcs.h"
#include "progress/save_data.h"
#include "runtime/text_field.h"
#include "shell/debug.h"
#include "shell/game.h"
#include "skills/spells.h"

namespace vm::dev {

MenuSession::MenuSession(const Setup& setup, int language) : GameSession(Start::Catalogues, setup, language) {
    // These are statics that outlive a session, so they are set here instead of being left as an
    // earlier one had them, and before enterMap runs the first screen.
    Debug::showCutscenes = Debug::showMinorCutscenes = false;
    MapMenu::medalPage = 1;
    MapMenu::soundCount = 0;
    enterMap();
}

MapMenu& MenuSession::hub() const {
    return *Game::mapMenu;
}

// Meant to be called once in a game: summons and scanned foes are appended with no check for ones
// already listed.
void MenuSession::ownEverything() {
    setParty({1, 2, 3, 4, 5}, 30);
    Debug::getItems();
    SaveData::money = 1'234'567;
    for (Player* hero : Players::PLAYERS) hero->AP = 12'345;
    for (Spell* skill : Spells::BONUS_SKILLS) skill->owned = true;
    for (Spell* skill : Spells::BASE_BONUS_SKILLS) skill->owned = true;
    for (Summon* summon : Summons::ALL_SUMMONS) {
        if (!summon->exists()) continue;
        Summons::OWNED_SUMMONS.push_back(summon);
        Summons::info[summon->fname].skin = summon->skin;
    }
    for (const std::string_view foeClass : Foes::FOES) Foes::scannedFoes.push_back(fmt::format("foes::{}", foeClass));
    // Quests 0, 4, 8 and so on keep flag false while flag2 is true for all, so the list holds both
    // kinds.
    for (int index = 0; NPC * giver : NPCs::questListForDisplay) {
        giver->flag2 = true;
        giver->flag = index++ % 4 != 0;
    }
    Battle::calculateSP();
}

void MenuSession::press(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) click(path);
}

void MenuSession::open(std::string_view barButton, std::initializer_list<std::string_view> paths) {
    stage().run([this] { hub().closeMenus(); });
    // When this clip shows, it is clicked and given six frames before the bar's button is looked
    // for.
    if (find("minimenu")) {
        click("minimenu");
        step(6);
    }
    click(fmt::format("playerBars/{}", barButton));
    press(paths);
}

void MenuSession::openShop(const Shop& shop) {
    stage().run([&] { hub().showShop(shop); });
}

std::string MenuSession::textOf(std::string_view path) const {
    const Ref<TextField> field = find(path).as<TextField>();
    if (!field) throw Fault(fmt::format("there is no text \"{}\"", path));
    return field->text;
}

std::vector<Shop> everyKindOfShop() {
    return {{.kind = MapData::EQUIP_SHOP, .equips = &Equips::EQUIP_SHOP_1},
            {MapData::FOOD_SHOP, Items::FOOD_SHOP},
            {MapData::ITEM_SHOP, Items::ITEM_SHOP_3},
            {MapData::RARE_FOOD_SHOP, Items::RARE_FOOD_SHOP}};
}

}  // namespace vm::dev
