// Every page of the map menu, in a new game and in one that owns everything.
#include <set>

#include <fmt/format.h>

#include "battle/players.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "harness/contact_sheet.h"
#include "harness/menu_session.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "registry.h"
#include "shell/debug.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/set_strings.h"

namespace vm::dev {
namespace {

using Paths = std::initializer_list<std::string_view>;

// Constructing a Tour is the whole walk: it opens one screen after another and hands each to the
// callback. The order matters, because many steps go on from the page, the purchases or the
// choices that earlier ones left behind.
class Tour {
public:
    using Look = std::function<void(const std::string& screen, GameSession&)>;

    Tour(int language, bool wide, bool full, Look look)
        : game_({.width = wide ? 1680 : 1280}, language), full_(full), look_(std::move(look)) {
        // No medal is won, so that its pop-up covers nothing.
        Debug::dialogueEnabled = false;
        // Comes before ownEverything(), so that the shops are seen by a party that does not own
        // their stock yet.
        shops();
        if (full) game_.ownEverything();
        heroes();
        skills();
        goods();
        goals();
    }

private:
    // Moves the pointer to a resting place and lets twelve steps pass before the look. The prefix
    // keeps the two games apart: "stats" in the full one is "new stats" in the other.
    void stop(const std::string& screen) {
        game_.hover({500, 556});
        game_.step(12);
        look_(full_ ? screen : "new " + screen, game_);
    }

    // Starts from the menu bar, so it does not depend on which page was open before.
    void visit(const std::string& screen, std::string_view barButton, Paths paths) {
        game_.open(barButton, paths);
        stop(screen);
    }

    // Goes on from the open page, in the full game only.
    void deeper(const std::string& screen, Paths paths) {
        if (!full_) return;
        game_.press(paths);
        stop(screen);
    }

    // Calls the callback itself, because stop() would move the pointer off the thing being held. A
    // path that cannot be reached throws and ends the tour.
    void hold(const std::string& screen, std::string_view path) {
        if (!full_) return;
        game_.longPress(game_.reach(game_.find(path)).value());
        look_(screen, game_);
    }

    void shops() {
        if (full_) Debug::getMoney();
        // A stock for the "sell food" screen, as the party does not own everything yet.
        if (full_) Items::pumpkin.quantity = 14;
        for (const Shop& shop : everyKindOfShop()) {
            game_.openShop(shop);
            if (full_) stop(std::string(shop.kind));
            game_.click("buy");
            stop(fmt::format("{} list", shop.kind));
            // Goes on from the buy list just shown, as does "bacon" below, while selling has to
            // press "backb" first. A shop without gear has no equips list.
            if (shop.equips) deeper("buy a piece", {shop.equips->front()->key});
            if (shop.kind == MapData::FOOD_SHOP) deeper("sell food", {"backb", "sell", "pumpkin", "more10"});
            if (shop.kind == MapData::RARE_FOOD_SHOP) deeper("buy a dish", {"bacon"});
        }
    }

    void heroes() {
        visit("party", "party", {});
        visit("stats", "party", {"card1/stats"});
        visit("equips", "equips", {"hero1"});
        deeper("weapons", {"slot1"});
        hold("comparison", "equipList/inferno");
        deeper("flairs", {"equipList/inferno", "slot4"});
        // Stores a set without showing a screen, so that the outfits page opened next has one to
        // show in the full game.
        if (full_) game_.press({"goldstar", "saveb", "set1/save", "backb"});
        visit("outfits", "equips", {"hero1", "loadb"});
    }

    void skills() {
        visit("skills", "skills", {"hero1"});
        deeper("bonus skills", {"bonusSlot2"});
        hold("skill tooltip", "skillEquip/heal");
        // The leading "cancel" drops the choice that the screen before left open; the next one
        // starts the same way.
        deeper("bonus limits", {"cancel", "limitSlot1"});
        deeper("learn", {"cancel", "revenge"});
        deeper("upgrade", {"backb", "hero2", "grid/fire"});
        visit("summons", "skills", {"summons"});
        if (!full_) return;
        // Takes every third summon, 0, 3, 6 and so on up to 21, so at least 22 must be owned or
        // at() throws. The renaming below follows on from these clicks.
        for (int index = 0; index < 8; ++index) game_.click("owned/" + Summons::OWNED_SUMMONS.at(index * 3)->fname);
        deeper("rename", {"rename", "slot1"});
    }

    void goods() {
        visit("forge", "equips", {"forge", "forge1"});
        // Asks for the weapon the first hero wears at this moment, so it works in both games
        // whatever heroes() has put on.
        game_.click("grid/" + Players::player1->weapon->key);
        stop("forge piece");
        // The level is set directly, without forging, so the piece's strings have to be made again
        // before its page is shown.
        Equips::inferno.level = Equip::MAX_LEVEL;
        SetStrings::setEquipStrings(Equips::inferno);
        deeper("forge done", {"grid/inferno"});
        visit("food", "items", {"food"});
        deeper("food picked", {"pumpkin"});
        visit("stat food", "items", {"boosters"});
        deeper("stat food picked", {"bacon"});
        visit("materials", "items", {"materials"});
        visit("key items", "items", {"keyItems"});
    }

    void goals() {
        if (full_) Debug::getMedals();
        // Assigned either way rather than only switched on: the setting outlives a tour, and the
        // new game is toured after the full one.
        Debug::wholeMap = full_;
        // Each name is both the title and the button. "cards" stands last because the "card"
        // screen goes on from it.
        for (const char* page : {"quests", "medals", "records", "map", "cards"}) visit(page, "collectibles", {page});
        deeper("card", {"card23"});
        visit("bestiary", "collectibles", {"bestiary"});
        deeper("foe", {"SlimeLava"});
    }

    MenuSession game_;
    bool full_;
    Look look_;
};

const Step kSheet{
    "sheet", "screens", [](Run& run) {
        // A single screen asked for by name gets a cell twice as wide and high, in one column:
        // 1280 by 720 instead of 640 by 360.
        const bool alone = !run.args.only.empty() && run.args.only != "menus";
        const int width = (run.args.wide ? 840 : 640) * (alone ? 2 : 1);
        ContactSheet sheet(
            {.cellWidth = width, .cellHeight = alone ? 720 : 360, .columns = alone ? 1 : 3, .rowsPerPage = 4});
        for (const bool full : {true, false}) {
            guarded([&] {
                Tour(run.args.language, run.args.wide, full, [&](const std::string& screen, GameSession&) {
                    // Filtered here and not in the tour, which must still walk through every page
                    // to reach the later ones.
                    if (alone && !run.wants(screen)) return;
                    sheet.addStage(screen);
                    run.count("screens");
                });
            });
        }
        sheet.save(run.args.out / "screens-menus");
    }};

void checkTexts(Run& run) {
    std::set<std::string> missing;
    // Gathered in a set over all languages and both games, so a key is reported once however often
    // it is missed.
    SetStrings::onMissingKey = [&](std::string_view, std::string_view key) { missing.emplace(key); };
    for (int language = 0; language < Options::LANGUAGE_COUNT; language += run.args.quick ? 10 : 1) {
        const auto look = [&](const std::string& screen, GameSession& game) {
            for (const std::string& text : game.overflowingTexts()) {
                run.problem(fmt::format("{}, {}: \"{}\" does not fit", kLanguageFolders[language], screen, text));
            }
            run.count("menu pages");
        };
        for (const bool full : {true, false}) guarded([&] { Tour(language, false, full, look); });
    }
    // The handler refers to a local set, so it must be taken off before this function returns.
    SetStrings::onMissingKey = nullptr;
    for (const std::string& key : missing) run.problem(fmt::format("the menus have no text for \"{}\"", key));
}

const Step kTextsFit{"check", "menus", checkTexts};

}  // namespace
}  // namespace vm::dev
