// Every screen of the front end, reached the way a player reaches it.
#include <fmt/format.h>

#include "battle/players.h"
#include "front_end/intro.h"
#include "front_end/main_menu.h"
#include "front_end/save/save_slots.h"
#include "front_end/settings.h"
#include "harness/contact_sheet.h"
#include "harness/game_session.h"
#include "overworld/hub/map_menu.h"
#include "progress/medals.h"
#include "registry.h"
#include "runtime/files.h"
#include "shell/debug.h"
#include "shell/main.h"
#include "shell/options.h"
#include "text/set_strings.h"

namespace vm::dev {
namespace {

// A session that stops at each screen to let somebody look at it.
class Tour {
public:
    using Look = std::function<void(const std::string& screen, GameSession&)>;

    // The constructor is the whole tour: `look` is called at each stop before it returns. The
    // three parts run in this order because each starts on the screen where the last one ended.
    Tour(int language, bool wide, Look look)
        : game_(GameSession::Start::Launch, {.width = wide ? 1680 : 1280}, language), look_(std::move(look)) {
        Debug::showCutscenes = Debug::showMinorCutscenes = false;
        opening(language);
        title();
        onTheMap();
    }

private:
    // The frames pass before the look, so that the screen has time to appear; 0 looks at the very
    // frame the game is on.
    void stop(const std::string& screen, int frames = 14) {
        game_.step(frames);
        look_(screen, game_);
    }

    void visit(const std::string& button, const std::string& screen) {
        game_.click(button);
        stop(screen);
    }

    void goBack() {
        game_.click("back");
        game_.step(10);
    }

    void opening(int language) {
        stop("preloader", 80);
        game_.click(Settings::kLanguageKeys[language]);
        // The frames must ascend, as the intro is only stepped forwards and each wait ends on an
        // exact match.
        for (const int frame : {90, 215, 302, 490}) {
            game_.stepUntil([frame] { return Game::root->intro && Game::root->intro->currentFrame() == frame; });
            stop(fmt::format("intro {}", frame), 0);
        }
        // The stop after skipping has no name, so the contact sheet passes over it, while the text
        // check still looks at it.
        visit("skip", "");
        stop("poster");
        game_.click("posterClose");
        stop("title", 60);
    }

    void fillSlots() {
        Game::tempSave = Game::Position{.x = 8, .y = 6, .mapNo = World::mapAt({Constants::MAP_X, Constants::MAP_Y})};
        SavedGame game = SavedGame::capture();
        Game::tempSave.reset();
        // One `game` is reused for all four slots, so each varying field is set on every pass.
        // Slot 5 gets area 6, level 20, quest 2 and all six modes; slot 8 must switch those modes
        // off again.
        for (const int slot : {1, 2, 5, 8}) {
            game.area = slot + 1;
            game.heroes[0].level = slot * 4;
            game.gameStats[SavedGame::kPlayTime] = slot * 11100;
            game.questNo = slot == 5 ? 2 : 1;
            for (const int mode : {0, 1, 2, 3, 4, 6}) game.customModes[mode] = slot == 5;
            SaveSlots::write(slot, game);
        }
        if (!writeFileSafely(Storage::pathOf("file3"), "spilt tea")) SaveSlots::reread(3);
    }

    void title() {
        // This comes before the continue page, where the tour goes for `delete2` and `slot1`, both
        // filled here.
        fillSlots();
        for (int place = 0; place < Medals::maxMedalCount(); place += 3)
            Medals::MEDALS_DISPLAY_PREMIUM[place]->unlocked = true;
        for (const char* screen : {"custom", "medals", "cloud"}) {
            visit(screen, screen);
            goBack();
        }
        game_.click("credits");
        stop("credits", 400);
        goBack();
        visit("options", "options");
        visit("exp", "secret features");
        game_.click("close");
        goBack();
        visit("continue", "continue");
        visit("delete2", "delete");
        // Deletion is turned down, so the tour goes on with slot 2 still filled.
        game_.click("no");
        visit("backup", "paste a code");
        // Nothing has been entered by now, so this shows how the page answers a load without a
        // code.
        visit("load", "refused code");
        game_.click("ok");
        game_.click("cancel");
        visit("reload", "reloading");
        game_.step(170);
        game_.click("slot1");
        game_.step(60);
    }

    void onTheMap() {
        const auto open = [this](const char* menu) {
            stage().run([menu] { Game::mapMenu->openMenu(menu); });
            stop(fmt::format("{} page", menu));
        };
        open("save");
        visit("slot1", "overwrite");
        visit("yes", "saved");
        visit("saveMenu/quit", "quit page");
        // Staying in the game keeps the map menu there for the pages still to open.
        game_.click("no");
        open("options");
        visit("db", "developer panel");
        stage().run([] { Medals::unlock(Medals::secretSoundboard); });
        open("cheats");
    }

    GameSession game_;
    Look look_;
};

const Step kSheet{
    "sheet", "screens", [](Run& run) {
        // With `--only`, screens are drawn at twice the size in a single column: 1280 by 720 each,
        // or 1600 by 720 when wide.
        const bool alone = !run.args.only.empty();
        const int width = (run.args.wide ? 800 : 640) * (alone ? 2 : 1);
        ContactSheet sheet(
            {.cellWidth = width, .cellHeight = alone ? 720 : 360, .columns = alone ? 1 : 3, .rowsPerPage = 3});
        guarded([&] {
            Tour(run.args.language, run.args.wide, [&](const std::string& screen, GameSession&) {
                if (screen.empty() || !run.wants(screen)) return;
                sheet.addStage(screen);
                run.count("screens");
            });
        });
        sheet.save(run.args.out / "screens-front-end");
    }};

const Step kTextsFit{
    "check", "front-end", [](Run& run) {
        // A set, so a key missing in several languages is reported once.
        std::set<std::string> missing;
        SetStrings::onMissingKey = [&](std::string_view, std::string_view key) { missing.emplace(key); };
        // A quick run takes languages 0, 10, 20 and so on.
        for (int language = 0; language < Options::LANGUAGE_COUNT; language += run.args.quick ? 10 : 1) {
            guarded([&] {
                Tour(language, false, [&](const std::string& screen, GameSession& game) {
                    // The credits are meant to run off the stage.
                    for (const std::string& text :
                         screen == "credits" ? std::vector<std::string>() : game.overflowingTexts()) {
                        run.problem(
                            fmt::format("{}, {}: \"{}\" does not fit", kLanguageFolders[language], screen, text));
                    }
                    run.count("front-end screens");
                });
            });
        }
        // The callback holds a reference to the local `missing`, so it must be removed before this
        // step returns.
        SetStrings::onMissingKey = nullptr;
        for (const std::string& key : missing) run.problem(fmt::format("the front end has no text for \"{}\"", key));
    }};

}  // namespace
}  // namespace vm::dev
