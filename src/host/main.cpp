/*
 * Runs the game's outermost clip, whose numbered frames serve as the start-up script: preloader,
 * four steps of resetting, then the title. Going back to the title plays from "exit" through the
 * same resets, so each of them has to work on a used state as well as on a fresh one. Starting a
 * new game or a new game plus then adjusts that state. The clip also owns the layers that lie over
 * everything, the log shown on screen, and the pause while the window is in the background.
 */
#include "shell/main.h"
#include "front_end/medal_keeping.h"
#include "text/banter_lists.h"

#include "battle/battle.h"
#include "battle/players.h"
#include "battle_screen/battle_menu.h"
#include "capture/foes.h"
#include "capture/summons.h"
#include "front_end/intro.h"
#include "front_end/main_menu.h"
#include "front_end/medal_box.h"
#include "front_end/minigame.h"
#include "front_end/preloader.h"
#include "front_end/save/cloud_saving.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/npcs/npcs.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/services.h"
#include "runtime/stage.h"
#include "shell/aspect_ratios.h"
#include "shell/bgm.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/links.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "skills/weather.h"
#include "text/set_strings.h"
#include "text/text.h"
#include "widgets/border_frame.h"
#include "widgets/gui.h"
#include "widgets/label.h"

namespace vm {

Main::Main() {
    name = "main";
    // From here on others can reach the root, but `errorDisplay` is not made yet. Until it is,
    // `log` only gathers text, which appears with the first later call because the whole log is
    // assigned each time.
    Game::root = this;
    log("STARTING VELLMOOR 5!");
    Options::load();
    Options::setDefaultLanguage();
    Options::muteGlobally();

    blackness = &addPicture(solidPicture(kWidestStage, 0x000000));
    // The cover also takes the pointer, so that presses during the intro do not reach the menu
    // beneath it.
    blackness->blocksPointer = true;
    blackness->visible = false;
    errorDisplay = &add<TextField>(Rect{8, 4, 984, 60}, lettering(13, Align::Left, Palette::kBad));
    errorDisplay->style.verticalAlign = VerticalAlign::Top;
    errorDisplay->visible = false;
    borderFrame = &add<BorderFrame>();

    // Each script runs when its frame is reached. Playing from "exit" goes through 18 to 22 in
    // turn and halts at 23, where `showTitle` stops the clip.
    setScript(1, [this] { gotoAndStop(2); });
    setScript(2, [this] { showPreloader(); });
    setScript(17, [this] { leavePreloader(); });
    setLabel("exit", 18);
    setScript(18, Options::setDefaultLanguage);
    setScript(19, [this] { initMore1(); });
    setScript(20, initMore2);
    setScript(21, initMore3);
    setScript(22, [this] { initMore4(); });
    setLabel("title", 23);
    setScript(23, [this] { showTitle(); });
    setLabel("game", 24);

    onEnterFrame(Game::mainLoop);
    every(1000, Game::timer);
    // In battle `Game::enterFrameHandler` calls the same function every frame, so a
    // `mouseFunction` must bear being called when the pointer has not moved.
    onStageEvent(Event::Move, [this](const PointerEvent&) {
        if (mouseFunction) mouseFunction();
    });
    onStageEvent(Event::Press, [](const PointerEvent&) {
        if (!GUI::hovering() && stageClickEnabled) GUI::removeTooltip();
    });
    // Comes last, when the display that `showFault` writes to exists.
    setFaultListener(showFault);
}

Main::~Main() = default;

// The text is added as it is, without a line break. With `show`, the display is also revealed and
// raised, and in battle the menu's debug box is toggled.
void Main::log(std::string_view text, bool, bool show) {
    errorLog += text;
    if (!Game::root || !Game::root->errorDisplay) return;
    Game::root->errorDisplay->text = errorLog;
    if (!show) return;
    Game::root->errorDisplay->visible = true;
    Game::root->errorDisplay->moveToTop();
    if (Game::mode == Game::BATTLE && BattleMenu::shown()) BattleMenu::shown()->toggleDebugBox();
}

void Main::showFault(const std::string& what) {
    // Replaces the log, so the fault stands alone on screen and the earlier lines are gone.
    errorLog = what;
    try {
        log("   ", true, true);
    } catch (const std::exception&) {
        // A fault while showing a fault would only come back here.
    }
}

void Main::stopAllChildren(Clip& clip) {
    clip.stopAll([](const Clip& each) { return dynamic_cast<const MedalBox*>(&each) != nullptr; });
}

void Main::showPreloader() {
    Medals::initMobileMedals();
    minigame = make<Minigame>();
    // Index 0 puts the minigame beneath the layers made in the constructor, while the preloader
    // goes on top.
    addChildAt(minigame, 0);
    preloader = &add<Preloader>();
}

void Main::leavePreloader() {
    // The member is emptied before the clip is removed, so whatever the removal sets off no longer
    // finds it. A second call finds nothing and does nothing.
    if (const auto gone = std::exchange(minigame, {})) gone->remove();
    if (const auto gone = std::exchange(preloader, {})) gone->remove();
    CloudSaving::init();
}

// Does in one go what frames 19 to 22 do one by one, in the same order.
void Main::initMore() {
    initMore1();
    initMore2();
    initMore3();
    initMore4();
}

void Main::initMore1() {
    errorDisplay->visible = false;
    // Made only on the first pass and kept on later returns to the title.
    if (!medalBox) medalBox = &add<MedalBox>();
    mouseFunction = nullptr;
    // The menu lets go of the maps before it is dropped itself. At the first start there is no
    // menu yet.
    if (Game::mapMenu) Game::mapMenu->maps = nullptr;
    Game::mapMenu = nullptr;
    Game::tempSave.reset();
    MapMenu::tempMapVars.reset();
    MapMenu::faderFrame = 0;
    MapPlayer::watered = false;
    MapData::area.clear();
    MapData::wasInBattle = false;
    Flags::FINAL_BOSS_DEFEATED.quantity = 0;
    SaveData::questNo = 1;
    // Whatever game comes next is no sequel to the one just left.
    newGameFlag = newGamePlusFlag = false;

    Options::clearCustomOptions();
    Options::clearCheats();
    Equips::init();
    Items::init();
    Cards::init();
    Players::init();
    Links::initLinks();
}

void Main::initMore2() {
    Flags::init();
    Spells::init();
    Game::init();
    NPCs::init();
    SaveData::init();
    MapMenu::tipStartFlag.clear();
    MapMenu::tipCompleteFlag.clear();
    MapMenu::tipTicksRead.clear();
}

void Main::initMore3() {
    Text::init();
    Maps::resetWorld();
    Foes::scannedFoes.clear();
    Summons::init();
    Summons::info.clear();
    Flags::DUNGEONS_UNLOCKED.quantity = 1;
    Weather::init();
}

// Comes after the lists are reset, since the texts are written onto the same shared objects, as
// `setCardStrings` does for cards.
void Main::initMore4() {
    SetStrings::setAllStrings();
}

void Main::showTitle() {
    // Holds the clip here; otherwise it would play on into the "game" frame.
    stop();
    AspectRatios::measureWindow();
    mainMenu = &add<MainMenu>();
    // The order makes the layers: the menu at the bottom, the black cover over it, the intro above
    // that and the error text on top.
    blackness->visible = true;
    blackness->moveToTop();
    intro = &add<IntroMovie>();
    errorDisplay->moveToTop();
    GUI::updateBorderFrame();
}

void Main::introDone() {
    blackness->visible = false;
    // Stays on for the rest of the run; only `Debug::resetToDefaults` turns it off again here.
    Debug::skipIntros = true;
    mainMenu->playOpening();
    BGM::play(BGM::OF_RAINBOWS, true);
}

void Main::removeIntro() {
    if (const auto gone = std::exchange(intro, {})) gone->remove();
    // The win is noted while loading but rewarded only now, once the intro is gone.
    if (Minigame::win) Medals::unlock(Medals::whatGame);
}

void Main::raiseMedalBox() {
    if (medalBox) medalBox->moveToTop();
}

void Main::newGame() {
    newGameFlag = true;
    Battle::reset();
    Debug::init();
    if (Options::altEquipLocations) {
        // With the alternative locations these three pieces are not owned at the start.
        for (Equip* piece : {&Equips::captainhat, &Equips::hoboclothes, &Equips::ultrapro9000}) piece->owned = false;
    }
    Equips::initRandomEquips();
    Equip::switchEquipStats();
    SetStrings::setAllEquipsStrings();
    // A new game plus keeps this, so `newGamePlusFlag` has to be set before the call.
    if (!newGamePlusFlag) Summons::info.clear();
}

// Unlike `initMore1`, this does not call the `init` of equips, items, cards or players. Of the
// items only the key items are reset here.
void Main::newGamePlus() {
    Maps::touchedPlainTile = true;
    MapData::area.clear();
    SaveData::questNo = 2;
    Items::resetKeyItems();
    Flags::init();
    Game::init();
    NPCs::init();
    SaveData::initForNewgamePlus();
    SaveData::resetText();
    MapData::initMapVars();
    Weather::tempWeather = &Weather::NONE;
}

// The player's sound and music levels are left alone, so that no order of events can lose them.
void Main::onDeactivate() {
    // A second call in a row would store the frame rate 0 as the one to return to, and the game
    // would stay frozen after coming back.
    if (std::exchange(inBackground_, true)) return;
    // Also stops the play time, which `Game::timer` counts only while this is set.
    SaveData::inGame = false;
    frameRateBeforeBackground_ = std::exchange(stage().frameRate, 0);
    platform().audio->setSoundVolume(0);
    BGM::suspend();
}

void Main::onActivate() {
    // An activation with no deactivation before it is ignored, as there is no stored frame rate to
    // restore.
    if (!std::exchange(inBackground_, false)) return;
    SaveData::inGame = true;
    stage().frameRate = frameRateBeforeBackground_;
    Options::muteGlobally();
}

}  // namespace vm
