/*
 * Runs the title and the screens behind it on one page clip that is emptied and refilled at every
 * change. fadeTo notes the destination and starts the fader; on its covered frame, finishFade
 * either builds the new page with show or, for START, swaps the whole menu for the map in
 * enterGame. The static loadFile carries the choice of game from start to enterGame, so it is set
 * before the fade begins. Right clicks and downward swipes go through stepBack.
 */
#include "front_end/main_menu.h"

#include <fmt/format.h>

#include "battle/ptr.h"
#include "front_end/save/cloud_saving.h"
#include "front_end/save/save_slots.h"
#include "front_end/screens/cloud_panel.h"
#include "front_end/screens/credits.h"
#include "front_end/screens/medals_panel.h"
#include "front_end/screens/options_panel.h"
#include "front_end/screens/parts.h"
#include "front_end/screens/save_menu.h"
#include "front_end/screens/title_scene.h"
#include "overworld/hub/map_menu.h"
#include "runtime/stage.h"
#include "runtime/utf8.h"
#include "shell/global.h"
#include "shell/links.h"
#include "shell/main.h"
#include "shell/options.h"
#include "widgets/gui.h"

namespace vm {
namespace {

// The fader covers the screen on its way to one frame, and rests on the last.
constexpr int kCovered = 7, kAtRest = 12;

constexpr Point kPanelCorner{20, 78};
constexpr int kLoadingPause = 150;

// The last lines of the log, which is all that fits the screen.
std::string endOfLog() {
    // Decoding first means that the cut falls between characters, never inside a multi-byte one.
    // The room of 1500 is spent from the end backwards, a line break costing 100 and any other
    // character 1. Lines of 40 characters cost 140 each, so about ten of them stay; a log that
    // fits is kept whole.
    const std::u32string log = utf8::decode(Main::errorLog);
    std::size_t start = log.size();
    for (int room = 1500; start > 0 && room > 0; --start) room -= log[start - 1] == '\n' ? 100 : 1;
    return utf8::encode(log.substr(start));
}

}  // namespace

MainMenu::MainMenu() {
    name = "mainMenu";
    Game::mode = Game::MAIN_MENU;
    Global::battleMode = false;
    visible = false;  // until the intro hands over
    scene_ = &add<TitleScene>();
    page_ = &add();

    fader_ = &addPicture(solidPicture(kWidestStage, 0x000000));
    for (int frame = 1; frame <= kAtRest; ++frame) {
        fader_->setScript(frame, [this, frame] {
            // Frame 1 is clear, frame 2 gives 1/6, frame 7 full black, frame 8 gives 0.8 and frame
            // 12 is clear again. The divisors are the frame counts on either side of the covered
            // one, so they must change along with the two constants.
            fader_->alpha = std::max(0.0, 1 - std::abs(frame - kCovered) / (frame < kCovered ? 6.0 : 5.0));
            fader_->visible = fader_->alpha > 0;
            if (frame == kCovered) finishFade();
            if (frame == kAtRest) fader_->stop();
        });
    }
    // Needs the scene, the page and the fader in place, since buildTitle also parks the fader.
    show(TITLE);
    onStageEvent(Event::RightClick, [this](const PointerEvent&) { stepBack(); });
    onStageEvent(Event::Swipe, [this](const PointerEvent& swipe) {
        if (swipe.offset.y > 0) stepBack();
    });
}

MainMenu::~MainMenu() = default;

// A right click or a downward swipe: the dialog in front takes its way out, the title's log folds away, or else the
// screen takes its back button.
void MainMenu::stepBack() {
    // Nothing happens before the intro hands over, after start has locked the input, or while a
    // fade runs, so a gesture cannot change a destination already under way.
    if (!visible || !mouseChildren || fader_->playing()) return;
    // The callback is copied before the call, so it survives if the dialog goes away while it
    // runs.
    if (const Ref<Dialog> dialog = frontDialog(*page_)) return std::function(dialog->back)();
    if (const Ref<Clip> log = page_->child("errorLog"); log && log->visible) {
        log->visible = false;
        return;
    }
    if (hasWayBack_) leave();
}

void MainMenu::leave() {
    // Drops modes picked on the custom screen, so that they do not follow the player into a game
    // begun from the title.
    Options::clearCustomOptions();
    fadeTo(TITLE);
}

// The button in gold is the way on: a new game at first, and once there is a game to go back to, that one. The intro
// reads the slots after the title is built, so the title looks again as it comes into view.
void MainMenu::markTheWayOn() {
    bool saved = false;
    for (int slot = 1; slot <= SaveSlots::kCount; ++slot) saved = saved || SaveSlots::at(slot) != nullptr;
    const auto lead = [this](std::string_view name, bool leads) {
        if (const Ref<Clip> button = page_->child(name)) static_cast<Button&>(*button).selected = leads;
    };
    lead("newGame", !saved);
    lead("continue", saved);
}

void MainMenu::playOpening() {
    markTheWayOn();
    visible = true;
    scene_->playOpening();
    page_->alpha = 0;
    page_->tween(page_->alpha, 1, 24, Ease::in);
}

void MainMenu::fadeTo(Screen destination) {
    destination_ = destination;
    fader_->gotoAndPlay(2);
}

void MainMenu::start(int file) {
    loadFile = file;
    if (file == kAlreadyLoaded) mouseChildren = false;
    fadeTo(START);
}

void MainMenu::finishFade() {
    const bool fromSlot = loadFile != kNewGame && loadFile != kAlreadyLoaded;
    if (destination_ != START) return show(destination_);
    // The slot may have been deleted during the fade.
    if (fromSlot && !SaveSlots::at(loadFile)) return show(CONTINUE);
    enterGame();
}

// Static, with loadFile static too, so nothing here reads the menu after it has been removed. The
// new or restored game is in place before MapMenu is added; with kAlreadyLoaded the game in memory
// is left as it is.
void MainMenu::enterGame() {
    Game::root->gotoAndStop("game");
    if (const auto title = std::exchange(Game::root->mainMenu, {})) title->remove();
    if (loadFile == kNewGame) {
        Main::newGame();
    } else if (loadFile != kAlreadyLoaded) {
        Ptr(SaveSlots::at(loadFile))->restore();
    }
    Game::root->add<MapMenu>();
    Game::root->raiseMedalBox();
}

void MainMenu::show(Screen shown) {
    // Set before the page is built, because addHeading picks the back button's text by it.
    // hasWayBack_ starts false and only addHeading sets it, so TITLE and LOADING have no way back.
    screen_ = shown;
    hasWayBack_ = false;
    GUI::removeTooltip();
    page_->removeChildren();
    scene_->showCast(shown == TITLE);
    const auto panelPlace = [this](const std::string& headingKey) -> Clip& {
        addHeading(headingKey);
        return page_->add().setPosition(kPanelCorner.x, kPanelCorner.y);
    };
    switch (shown) {
        case TITLE: buildTitle(); break;
        case CREDITS: panelPlace("main5").add<Credits>(); break;
        case OPTIONS: panelPlace("main3").add<OptionsPanel>(false); break;
        case CONTINUE: panelPlace("main2").add<LoadMenu>(*this); break;
        case MEDALS: panelPlace("main4").add<MedalsPanel>(Rect{0, 0, 960, 430}, [this] { fadeTo(TITLE); }); break;
        case CLOUD: panelPlace("cloudSaving").add<CloudPanel>(); break;
        case CUSTOM: buildCustom(panelPlace("main10")); break;
        case LOADING: buildLoading(); break;
        // Never reached, since finishFade sends START to enterGame.
        case START: break;
    }
}

void MainMenu::addHeading(const std::string& key) {
    page_->addPicture(solidPicture(kWidestStage, Color(0x140c22, 0.3)));
    addLabel(*page_, {200, 12, 600, 54}, key, heading(36));
    addButton(*page_, "back", {20, 18, 150, 46}, screen_ == CUSTOM ? "customD" : "main9", [this] {
        leave();
    }).setIcon("icons/ui#back");
    hasWayBack_ = true;
}

void MainMenu::buildTitle() {
    // When this runs on the covered frame, it skips the second half of the fade and the title
    // stands clear at once.
    fader_->gotoAndStop(kAtRest);
    CloudSaving::retryLoadSavedGames();

    const auto leadsTo = [this](const char* button, const Rect& box, const char* key, Screen destination) {
        addButton(*page_, button, box, key, [=, this] { fadeTo(destination); });
    };
    addButton(*page_, "newGame", {626, 366, 176, 56}, "main1", [this] { start(kNewGame); });
    leadsTo("continue", {808, 366, 176, 56}, "main2", CONTINUE);
    // Has to follow the two buttons above, which it finds by name.
    markTheWayOn();
    leadsTo("custom", {626, 427, 176, 42}, "main10", CUSTOM);
    leadsTo("options", {808, 427, 176, 42}, "main3", OPTIONS);
    leadsTo("medals", {626, 474, 115, 40}, "main4", MEDALS);
    leadsTo("credits", {747, 474, 116, 40}, "main5", CREDITS);
    addButton(*page_, "quit", {869, 474, 115, 40}, "main6", Options::exitGame);
    buildLinks();
    buildErrorLog();
}

void MainMenu::buildLinks() {
    struct Link {
        const char* key;
        const std::string& address;
    };
    const Link links[] = {{"discordLink", Links::discord},
                          {"harrowinLink", Links::mysite},
                          {"moreGames", Links::moreGames},
                          {"privacyPolicy", Links::privacyPolicy},
                          {"helpSupport", Links::helpAndSupport}};
    // A link with nowhere to go yet is left out rather than shown dead.
    for (double x = 16; const Link& link : links) {
        // A skipped link leaves no gap, because x moves on only when a button is placed: the first
        // stands at 16, the next at 137. Five of them end at 616, just short of the cloud button
        // at 626.
        if (link.address.empty()) continue;
        addButton(*page_, link.key, {std::exchange(x, x + 121), 525, 116, 29}, link.key,
                  [address = link.address] { Links::openLink(address); });
    }
    // Without a cloud folder there is nothing to read again; the cloud page says why.
    const bool cloudless = CloudSaving::unsupported;
    // Without the refresh button the cloud button takes its room too: 626 + 288 reaches 914, where
    // the refresh would end at 808 + 106.
    addButton(*page_, "cloud", {626, 525, cloudless ? 288.0 : 176, 29}, "cloudSaving", [this] { fadeTo(CLOUD); });
    if (!cloudless) buildRefresh();
}

void MainMenu::buildRefresh() {
    // Reads the cloud folder again, for one that was missing or unreadable at launch, and says what it found.
    Button& refresh = addButton(*page_, "loadSave", {808, 525, 106, 29}, "cloudRefresh", {});
    refresh.onClick = [this, &refresh] {
        CloudSaving::loadAllSavedGames();
        refresh.setEnabled(false);
        // loadAllSavedGames only schedules the read, so the result is looked for on each frame
        // until loadingInProgress drops. The button stays disabled meanwhile.
        refresh.onEnterFrame([this, &refresh] {
            if (CloudSaving::loadingInProgress) return;
            refresh.onEnterFrame({});
            refresh.setEnabled(true);
            addNotice(*page_, {500, 260}, CloudSaving::ready() ? "cloudReady" : "cloudUnreadable");
        });
    };
}

void MainMenu::buildErrorLog() {
    Panel& paper = page_->add<Panel>(Rect{20, 16, 960, 340}, Surface::Tooltip);
    paper.name = "errorLog";
    paper.visible = false;
    Label& log = addText(paper, {14, 12, 932, 316}, {}, prose(13));
    paper.onEnterFrame([&paper, &log] {
        if (paper.visible) log.setText(endOfLog());
    });
    addButton(*page_, "errorB", {920, 525, 64, 29}, "errorLogButton", [&paper] { paper.visible = !paper.visible; });
}

void MainMenu::buildCustom(Clip& place) {
    Panel& panel = place.add<Panel>(Rect{60, 0, 840, 460});
    addLabel(panel, {30, 16, 780, 30}, "customA", heading(19));
    const auto addMode = [&panel](int number, const Rect& row) {
        addSprite(panel, fmt::format("title/icons#{}", Options::kCustomModes[number - 1].key),
                  {row.x + 20, row.center().y}, 38);
        addSwitch(panel, {row.x + 48, row.y, row.width - 48, row.height}, fmt::format("custom{}", number), false);
    };
    const auto explain = [&panel](int number, const Rect& box) {
        addLabel(panel, box, fmt::format("custom{}D", number), lettering(15, Align::Left, Palette::kMuted));
    };
    for (int number = 1; number <= 5; ++number) {
        const double top = 10 + number * 46;
        addMode(number, {30, top, 340, 40});
        explain(number, {385, top, 425, 40});
    }
    addRule(panel, {30, 292, 780, 2});
    for (int number = 6; number <= 8; ++number) addMode(number, {30.0 + (number - 6) * 260, 304, 250, 40});
    explain(6, {30, 348, 780, 28});
    addRule(panel, {30, 382, 780, 2});
    addLabel(panel, {30, 394, 560, 48}, "customB", lettering(15));
    // Goes straight to start rather than through leave, which would clear the custom options.
    addButton(panel, "start", {620, 394, 190, 48}, "customC", [this] { start(kNewGame); }).selected = true;
}

void MainMenu::buildLoading() {
    Panel& panel = page_->add<Panel>(Rect{310, 226, 380, 110});
    addLabel(panel, {20, 18, 340, 36}, "saveReloading", heading(20));
    Bar& bar = panel.add<Bar>(Rect{30, 66, 320, 18}, Palette::kGold);
    bar.setShare(0);
    // The short wait lets the panel appear before the files are read. The bar follows the clock
    // alone, and the load menu comes once it is full.
    panel.afterTicks(5, SaveSlots::loadAllFiles);
    panel.animate(kLoadingPause, [&bar](double share) { bar.setShare(share); }).then([this] { fadeTo(CONTINUE); });
}

}  // namespace vm
