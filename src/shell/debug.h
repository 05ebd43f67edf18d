#pragma once

namespace vm {
class Player;
}

// Switches for development, recording and exhibitions, and the cheats of the developer panel. With these defaults none
// of them changes the game.
namespace vm::Debug {

inline bool enablePasswords = true;  // save codes are offered
inline bool showCutscenes = true;
inline bool showMinorCutscenes = true;
inline bool dialogueEnabled = true;  // off: no banter and no medals
inline bool skipIntros = false;      // set once the first intro has ended

// Presets: the starting party, skills and equipment, and the battles of the two demos.
inline int players = 1;
inline int skillSet = 0;
inline int weaponSet = 0;
inline int boss = 1;
inline int limitedWaves = 7;

// Special builds.
inline bool expoDemo = false;
inline bool bossDemo = false;
inline bool trailerMode = false;
inline bool mobileTest = false;  // no music
inline bool noLanguage = false;  // every text is empty
inline bool SteamVersion = false;
inline bool portalA = false;
inline bool portalB = false;

// Having and seeing everything.
inline bool allMedals = false;
inline bool allItems = false;
inline bool allSpells = false;
inline bool allSummons = false;
inline bool bestiary = false;
inline bool showAllQuests = false;
inline bool wholeMap = false;
inline bool showStatus = false;

// Battles.
inline bool infiniteSP = false;
inline bool stunFoes = false;
inline bool instantKills = false;
inline bool weakFoes = false;
inline bool testStatusDisplay = false;
inline bool alwaysCounter = false;
inline bool moreAutoSkills = false;
inline bool instantCapture = false;
inline bool skipBattles = false;

// Aids for map making and drawing.
inline bool mappingMode = false;
inline bool mappingMode2 = false;
inline bool showRedraw = false;

// What toggleSpeed() switches to.
inline constexpr int kFastFrameRate = 120;

// Fixes the settings of an exhibition build; runs at every new game.
void init();

// Puts every switch back to its default.
void resetToDefaults();

// Raises a hero by exactly `levels` levels, keeping the EXP left over.
void setLevel(int levels, Player& hero);

void getLevel();
void getAP();
void getMoney();
void getItems();
void getEquips();
void maxEquips();
void maxSkills();
void getSummons();
void getMedals();
void getRandomEquip();
void getAllHats();
void getWarps();
void incQuest();
void toggleWalkThrough();
void toggleBestiary();
void toggleWeakFoes();
void toggleSpeed();
void toggleRedraw();
void fullScreen();

}  // namespace vm::Debug
