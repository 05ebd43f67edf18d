/*
 * Changes the settings held as shared variables in the header, answers questions about them and
 * passes some on to the mixer, renderer and window. Most setters store a value first and then call
 * the function that applies it, as toggleQuality() does with setStageQuality(). resetToDefaults()
 * only stores, so its values reach those services when muteGlobally(), setStageQuality() and
 * applyWindow() next run.
 */
#include "shell/options.h"

#include <algorithm>

#include "runtime/services.h"
#include "runtime/stage.h"
#include "shell/aspect_ratios.h"
#include "shell/bgm.h"
#include "widgets/gui.h"

namespace vm::Options {
namespace {

// Muting at 60 keeps 60 and sets 0; the next call brings 60 back. If both are 0, the level stays
// 0.
void toggleLevel(int& level, int& kept) {
    if (level != 0) kept = level;
    level = level != 0 ? 0 : kept;
    muteGlobally();
}

}  // namespace

std::string_view difficultyName(Difficulty level) {
    constexpr std::string_view kNames[] = {"zero", "easy", "normal", "hard", "epic"};
    return kNames[level];
}

void resetToDefaults() {
    clearCheats();
    clearCustomOptions();
    difficulty = NORMAL;
    quality = LOW;
    language = ENGLISH;
    GUIskin = 3;
    particles = idlePlayers = idleFoes = showFlashes = titties = blood = mature = showTips = fastText = true;
    multihits = mapGrid = stylus = holdToSelect = vibration = idleBackgrounds = screenShake = frameskip = false;
    disableCloud = flippedOrientation = QTX4adShown = AspectRatios::disabled = false;
    keyboard = walkThroughWalls = effects = fades = false;
    showFlair = showWhiskettHat = true;
    sound = 60;
    music = 40;
    soundTemp = 80;
    musicTemp = 35;
    windowSize = 1;
    fsmode = kDesktopResolution;
    fullscreenMode = false;
}

void setDefaultLanguage() {
    GUI::prepareTextFormat();
    GUI::init();
}

// Leaves out noAutoSpells, treasureFinder, stunnedFoes, autoScan and sillyNPCs; of these,
// cheatsOn() adds noAutoSpells alone.
bool cheatsOnForMedals() {
    return superEffective || summoner || unlimited || learnAllSkills || feebleFoes || blindFoes || politeFoes ||
           cowardlyFoes || preemptiveStrike || extraAttacks || catSimulator || oneHP;
}

bool cheatsOn() {
    return cheatsOnForMedals() || noAutoSpells;
}

bool challengesOn() {
    return extraFoeResistance || lessPlayerResistance || counterAttacks || bulkyFoes || evasiveFoes || offensiveFoes ||
           surpriseAttack || statusAntibody || comboBreaker || noReviveTurn || noRareFood || noFoeHPbars ||
           turnTimeLimit || instantHealing || noAutoRevive || noGrinding;
}

// instantHealing, noAutoRevive and noGrinding count in challengesOn() but are not required here.
bool allChallenges() {
    return extraFoeResistance && lessPlayerResistance && counterAttacks && bulkyFoes && evasiveFoes && offensiveFoes &&
           surpriseAttack && statusAntibody && comboBreaker && noReviveTurn && noRareFood && noFoeHPbars &&
           turnTimeLimit;
}

bool threeOrLessPlayers() {
    return threePlayerMode || twoPlayerMode || onePlayerMode;
}

bool customEnabled() {
    return std::ranges::any_of(kCustomModes, [](const CustomMode& mode) { return *mode.on; });
}

// Works through the save list, so a new flag is cleared here only once it is listed there.
void clearCheats() {
    for (bool* rule : kCheatsAndChallenges) *rule = false;
}

void clearCustomOptions() {
    for (const CustomMode& mode : kCustomModes) *mode.on = false;
}

void toggleSound() {
    toggleLevel(sound, soundTemp);
}
void toggleMusic() {
    toggleLevel(music, musicTemp);
}

void muteGlobally() {
    platform().audio->setSoundVolume(sound / 100.0);
    BGM::setVolume();
}

void toggleQuality() {
    // HIGH is left as it is; only LOW and MEDIUM change places.
    if (quality != HIGH) quality = quality == LOW ? MEDIUM : LOW;
    setStageQuality();
}

void setStageQuality() {
    stage().quality = quality == LOW ? vm::Quality::Low : vm::Quality::Medium;
}

void applyWindow() {
    // Modes count from 1 and the array from 0: mode 2 gives 1366 by 768. Mode 7 has no entry and
    // passes 0 by 0 instead.
    const Resolution screen = fsmode == kDesktopResolution ? Resolution{} : kResolutions[fsmode - 1];
    platform().window->setFullscreenSize(screen.width, screen.height);
    platform().window->setFullscreen(fullscreenMode);
    const Resolution size = kResolutions[windowSize - 1];
    if (!fullscreenMode) platform().window->setSize(size.width, size.height);
}

void setWindowSize(int size) {
    // Keeps the unchecked index in applyWindow() within the array: 0 becomes 1 and 9 becomes 6.
    windowSize = std::clamp<int>(size, 1, std::size(kResolutions));
    applyWindow();
}

void setFullscreenResolution(int mode) {
    fsmode = std::clamp(mode, 1, kDesktopResolution);
    // In a window the choice is only stored; toggleFullscreen() applies it later.
    if (fullscreenMode) applyWindow();
}

void toggleFullscreen() {
    fullscreenMode = !fullscreenMode;
    applyWindow();
}

void translate(Clip& artwork) {
    // Frames count from 1, languages from 0: KOREAN, 11, stops on frame 12.
    artwork.gotoAndStop(language + 1);
}
void flipOrientation() {
    flippedOrientation = !flippedOrientation;
}
void exitGame() {
    platform().window->quit();
}

}  // namespace vm::Options
