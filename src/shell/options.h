#pragma once

#include <string_view>

namespace vm {
class Clip;
}

// Every setting of the game. The presentation settings live in the options file; cheats, challenges and custom modes
// belong to a saved game.
namespace vm::Options {

// What this build offers.
inline constexpr bool applicationFeatures = true;
inline constexpr bool iOSversion = false;
inline constexpr bool disableANEs = false;
inline constexpr bool enableSols = false;
inline constexpr bool webVersion = false;
inline constexpr bool portalVersion = false;

enum Difficulty { ZERO, EASY, NORMAL, HARD, EPIC };
inline Difficulty difficulty = NORMAL;

// Challenges.
inline bool extraFoeResistance = false;
inline bool lessPlayerResistance = false;
inline bool counterAttacks = false;
inline bool bulkyFoes = false;
inline bool evasiveFoes = false;
inline bool offensiveFoes = false;
inline bool statusAntibody = false;
inline bool surpriseAttack = false;
inline bool instantHealing = false;
inline bool comboBreaker = false;
inline bool noGrinding = false;
inline bool noReviveTurn = false;
inline bool noRareFood = false;
inline bool noFoeHPbars = false;
inline bool turnTimeLimit = false;
inline bool noAutoRevive = false;

// Cheats.
inline bool superEffective = false;
inline bool summoner = false;
inline bool unlimited = false;
inline bool feebleFoes = false;
inline bool learnAllSkills = false;
inline bool treasureFinder = false;
inline bool cowardlyFoes = false;
inline bool preemptiveStrike = false;
inline bool stunnedFoes = false;
inline bool extraAttacks = false;
inline bool noAutoSpells = false;
inline bool autoScan = false;
inline bool sillyNPCs = false;
inline bool catSimulator = false;
inline bool oneHP = false;
inline bool blindFoes = false;
inline bool politeFoes = false;

// Custom modes, chosen before a game starts.
inline bool altFoes = false;
inline bool altWeather = false;
inline bool altEquipStats = false;
inline bool altEquipLocations = false;
inline bool alwaysScaleFoes = false;
inline bool alwaysGiveEXP = false;
inline bool threePlayerMode = false;
inline bool twoPlayerMode = false;
inline bool onePlayerMode = false;

// The order of both lists, and the keys, are part of the save format.
// clang-format off
inline constexpr bool* kCheatsAndChallenges[] = {
    &superEffective, &summoner, &unlimited, &feebleFoes, &blindFoes, &politeFoes, &cowardlyFoes, &preemptiveStrike,
    &instantHealing, &extraAttacks, &noAutoSpells, &autoScan, &catSimulator, &sillyNPCs, &oneHP, &extraFoeResistance,
    &evasiveFoes, &offensiveFoes, &bulkyFoes, &statusAntibody, &comboBreaker, &counterAttacks, &surpriseAttack,
    &noGrinding, &noAutoRevive, &lessPlayerResistance, &noReviveTurn, &turnTimeLimit, &noRareFood, &noFoeHPbars,
    &stunnedFoes, &learnAllSkills, &treasureFinder,
};
// clang-format on

struct CustomMode {
    const char* key;
    bool* on;
};
inline constexpr CustomMode kCustomModes[] = {
    {"altFoes", &altFoes},
    {"altWeather", &altWeather},
    {"altEquipStats", &altEquipStats},
    {"altEquipLocations", &altEquipLocations},
    {"alwaysScaleFoes", &alwaysScaleFoes},
    {"threePlayerMode", &threePlayerMode},
    {"twoPlayerMode", &twoPlayerMode},
    {"onePlayerMode", &onePlayerMode},
    {"alwaysGiveEXP", &alwaysGiveEXP},
};

// Presentation and input. Their start values are those of resetToDefaults().
enum Quality { LOW, MEDIUM, HIGH };
inline Quality quality = LOW;
inline bool multihits = false;
inline bool particles = true;
inline bool mapGrid = false;
inline bool stylus = false;
inline bool holdToSelect = false;
inline bool vibration = false;
inline int GUIskin = 3;  // 1, 3 or 4
inline bool idlePlayers = true;
inline bool idleFoes = true;
inline bool idleBackgrounds = false;
inline bool screenShake = false;
inline bool showFlashes = true;
inline bool titties = true;
inline bool blood = true;
inline bool mature = true;
inline bool showTips = true;
inline bool frameskip = false;  // only kept in the options file: the game keeps its own pace, so nothing offers it
inline bool fastText = true;
inline bool disableCloud = false;
inline bool flippedOrientation = false;
inline bool QTX4adShown = false;

// Switches that last for one run.
inline bool keyboard = false;
inline bool walkThroughWalls = false;
inline bool effects = false;
inline bool fades = false;
inline bool showFlair = true;
inline bool showWhiskettHat = true;

inline constexpr int ENGLISH = 0;
inline constexpr int SPANISH = 1;
inline constexpr int PORTUGUESE = 2;
inline constexpr int GERMAN = 3;
inline constexpr int FRENCH = 4;
inline constexpr int POLISH = 5;
inline constexpr int RUSSIAN = 6;
inline constexpr int VIETNAMESE = 7;
inline constexpr int CHIN_SIMP = 8;
inline constexpr int CHIN_TRAD = 9;
inline constexpr int JAPANESE = 10;
inline constexpr int KOREAN = 11;
inline constexpr int LANGUAGE_COUNT = 12;
inline int language = ENGLISH;

// Levels in percent, and what the mute toggles bring back.
inline int sound = 60;
inline int music = 40;
inline int soundTemp = 80;
inline int musicTemp = 35;

inline int windowSize = 1;  // 1 to 6
inline int fsmode = 7;      // 1 to 7; 7 is the desktop's own resolution
inline bool fullscreenMode = false;

// Gives "zero", "easy", "normal", "hard" or "epic".
std::string_view difficultyName(Difficulty level = difficulty);

// Puts every setting back to what a first launch has.
void resetToDefaults();

// Reads the options file if there is one. A value that is missing or unsound keeps what it had.
void load();

// Writes the options file; a failure is logged and leaves the old file.
void save();

// Prepares fonts and text formats for the current language.
void setDefaultLanguage();

bool cheatsOn();
bool cheatsOnForMedals();
bool challengesOn();
bool allChallenges();
bool customEnabled();
bool threeOrLessPlayers();

// Turns every cheat and challenge off.
void clearCheats();

// Turns every custom mode off.
void clearCustomOptions();

// Mutes the effects or the music, or brings back the level they had.
void toggleSound();
void toggleMusic();

// Hands the two levels to the mixer. Effects follow `sound` by themselves, so clips need not set a volume.
void muteGlobally();

// Flips between low and medium quality.
void toggleQuality();

// Applies `quality` to the renderer.
void setStageQuality();

// What the six window sizes stand for; full-screen modes 1 to 6 are the same sizes.
struct Resolution {
    int width;
    int height;
};
inline constexpr Resolution kResolutions[] = {{1280, 720},  {1366, 768},  {1600, 900},
                                              {1920, 1080}, {2560, 1440}, {1680, 720}};
inline constexpr int kDesktopResolution = 7;

// Gives the window the size and the screen mode that the settings ask for.
void applyWindow();

// Chooses one of the six window sizes and resizes the window.
void setWindowSize(int size);

// Chooses one of the seven full-screen modes.
void setFullscreenResolution(int mode);

// Enters or leaves full screen.
void toggleFullscreen();

// Chinese, Japanese or Korean.
inline bool isCJK() {
    return language >= CHIN_SIMP && language <= KOREAN;
}

// Simplified or traditional Chinese.
inline bool isCJ() {
    return language == CHIN_SIMP || language == CHIN_TRAD;
}

// Stops a clip with one frame per language on the frame of the current one.
void translate(Clip& artwork);

void flipOrientation();
void exitGame();

}  // namespace vm::Options
