// Presses, holds, drags, swipes and types at random through the map menu's pages, and looks after the game's books.
#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/players.h"
#include "capture/summons.h"
#include "front_end/save/saved_game.h"
#include "harness/menu_session.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "progress/save_data.h"
#include "registry.h"
#include "runtime/random.h"
#include "shell/game.h"
#include "shell/options.h"

namespace vm::dev {
namespace {

// The names by which play() asks the hub for an open page. They serve the tally of visited pages
// alone: aim() finds its pages by type, so a page left out here is still pressed but not counted.
constexpr const char* kPages[] = {"playerMenu",   "statsMenu",  "equipsMenu",    "setsMenu", "skillsMenu",
                                  "summonsMenu",  "forgeMenu",  "itemMenu",      "shopMenu", "questsMenu",
                                  "bestiaryMenu", "medalsMenu", "gamestatsMenu", "cardMenu", "minimapMenu",
                                  "optionsMenu",  "saveMenu",   "cheatsMenu"};

// Counts the distinct pointers left once the blanks are gone, since empty slots may repeat. The
// list comes by value, so erasing from it leaves the game's own list alone. The blank's type takes
// no part in deduction, which lets callers pass a plain nullptr.
template <class Pointer>
bool hasRepeats(std::vector<Pointer> list, std::type_identity_t<Pointer> blank) {
    std::erase(list, blank);
    return std::set(list.begin(), list.end()).size() != list.size();
}

// What is wrong with the game; empty if nothing is.
std::string flawInTheBooks() {
    if (SaveData::money < 0) return "negative money";
    if (std::ranges::any_of(Items::ALL_ITEMS, [](const Item* item) { return item->quantity < 0; })) {
        return "a negative quantity";
    }
    // Pooled over all heroes, so one piece on two heroes counts as a repeat, and so does one skill
    // in both a main and a limit list.
    std::vector<Equip*> worn;
    std::vector<Spell*> carried;
    for (const Player* hero : Players::PLAYERS) {
        if (hero->AP < 0) return "negative AP";
        std::ranges::copy(hero->equips(), std::back_inserter(worn));
        std::ranges::copy(hero->skillsMain, std::back_inserter(carried));
        std::ranges::copy(hero->skillsLimit, std::back_inserter(carried));
    }
    if (hasRepeats(worn, &Equips::empty)) return "a piece is worn twice";
    if (hasRepeats(carried, nullptr)) return "a skill is carried twice";
    if (hasRepeats(Game::party, nullptr)) return "a hero travels twice";
    if (hasRepeats(std::vector(Summons::PARTY_SUMMONS.begin(), Summons::PARTY_SUMMONS.end()), nullptr)) {
        return "a summon is carried twice";
    }
    return {};
}

class Monkey {
public:
    // Doubling the seed gives the poor and the rich run dice of their own: seed 3 rolls with 6 and
    // 7, seed 4 with 8 and 9.
    Monkey(Run& run, bool rich) : run_(run), game_({.seed = run.args.seed}), dice_(run.args.seed * 2 + rich) {
        if (rich) game_.ownEverything();
    }

    void play(long long frames) {
        constexpr int kActionsPerDraw = 40, kActionsPerSave = 500;
        // The length is measured in stage ticks, not actions, as one action may take several
        // ticks. The last action may run past the end.
        const long long end = stage().ticks() + frames;
        for (int action = 1; stage().ticks() < end; ++action) {
            act();
            for (const char* page : kPages) {
                if (game_.hub().page(page)) visited_.insert(page);
            }
            if (action % kActionsPerDraw == 0) game_.draw();
            std::string flaw = flawInTheBooks();
            // The books are checked after every action, so a flaw is pinned to the action that
            // made it. The save is tried only at every 500th, and only if the books are in order.
            if (flaw.empty() && action % kActionsPerSave == 0) flaw = flawInTheSave();
            if (!flaw.empty()) return run_.problem(fmt::format("{} after action {}", flaw, action));
            if (run_.reportFaults(fmt::format("action {}", action))) return;
            run_.count("actions");
        }
        // Covers the actions since the last multiple of 500.
        if (const std::string flaw = flawInTheSave(); !flaw.empty()) run_.problem(flaw);
        run_.count("frames", frames);
        run_.say(fmt::format("visited {} of {} pages", visited_.size(), std::size(kPages)));
    }

private:
    // Writes the game out and reads it back. Only a refusal counts as a flaw; the values read are
    // not compared with those written.
    static std::string flawInTheSave() {
        std::string flaw;
        return SavedGame::fromJson(SavedGame::capture().toJson(), &flaw) ? "" : "the save is refused: " + flaw;
    }

    // A point on something that a page lets the player press, or now and then anywhere on a page.
    Point aim() {
        // Must hold at least one page, since both ways of choosing below need one. act() sees to
        // that by opening something when no page is open.
        std::vector<Ref<Clip>> pages;
        std::ranges::copy_if(game_.hub().children(), std::back_inserter(pages),
                             [](const Ref<Clip>& clip) { return bool(clip.as<MenuPage>()); });
        // Mostly the page on top, or its selector would keep turning it.
        const Ref<Clip> page = dice_.below(8) == 0 ? dice_.pick(pages) : pages.back();
        const std::vector<Ref<Clip>> listeners = Headless::pressables(*page);
        // Eleven times in twelve it goes for a listener. If that one has no point to reach, the
        // random point below is used instead.
        if (!listeners.empty() && dice_.below(12) != 0) {
            if (const std::optional<Point> at = game_.reach(dice_.pick(listeners))) return *at;
        }
        const Rect box = page->children().front()->stageBounds().intersected({0, 0, kStageWidth, 470}).grown(-10);
        return {dice_.between(box.x, box.right()), dice_.between(box.y, box.bottom())};
    }

    // Also rolls the input options anew, so that the same pages are met with and without the
    // stylus and hold-to-select. One opening in six is a shop, the others a menu from the list.
    void openSomething() {
        constexpr std::array kMenus{"items", "players", "skills", "equips", "goals", "options", "save"};
        Options::stylus = dice_.below(2) == 0;
        Options::holdToSelect = dice_.below(5) == 0;
        stage().run([this] { game_.hub().closeMenus(); });
        if (dice_.below(6) == 0) {
            const std::vector<Shop> shops = everyKindOfShop();
            game_.openShop(dice_.pick(shops));
        } else {
            stage().run([&] { game_.hub().openMenu(dice_.pick(kMenus)); });
        }
        game_.step();
    }

    void act() {
        const bool pageOpen = std::ranges::any_of(game_.hub().children(),
                                                  [](const Ref<Clip>& clip) { return bool(clip.as<MenuPage>()); });
        // One roll picks the action by bands: 2 to 44 clicks, 45 to 79 taps, 80 to 82 presses
        // long, and so on. A roll of 85 fails the first three tests and drags.
        const int roll = dice_.below(100);
        // Saying yes to the question would leave the pages for the title.
        if (!pageOpen || roll < 2 || game_.hub().page("quitMenu")) return openSomething();
        const Point at = aim();
        if (roll < 45) {
            game_.click(at);
        } else if (roll < 80) {
            game_.tap(at);
        } else if (roll < 83) {
            game_.longPress(at, 12);
        } else if (roll < 89) {
            game_.drag(at, aim(), dice_.below(2) == 0);
        } else if (roll < 91) {
            // Starts no lower than 250, to leave room below for the swipe: a point at 400 is moved
            // up to 250, one at 100 stays.
            game_.swipeDown({at.x, std::min(at.y, 250.0)});
        } else if (roll < 93) {
            game_.rightClick(at);
        } else if (roll < 96) {
            // Mixes characters of one, two, three and four bytes in UTF-8, typed whether or not a
            // page is taking text.
            stage().typeText("Mörk Кот 猫🐟");
        } else {
            game_.hover(at);
        }
    }

    Run& run_;
    MenuSession game_;
    Random dice_;
    std::set<std::string> visited_;
};

const Step kMonkey{"monkey", "menus", [](Run& run) {
                       // Each of the two games gets half the frames, 100,000 by default or 5,000
                       // when quick. The first Monkey is gone before the second is built, so their
                       // sessions never overlap.
                       const long long frames = run.args.frames ? run.args.frames : run.args.quick ? 10'000 : 200'000;
                       for (const bool rich : {false, true}) Monkey(run, rich).play(frames / 2);
                   }};

}  // namespace
}  // namespace vm::dev
