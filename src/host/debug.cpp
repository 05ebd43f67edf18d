/*
 * Sets the debug switches and hands out progress by writing straight into the game's shared state:
 * quantities, owned flags, levels, medals and warps. Nothing here keeps data of its own, so each
 * function acts on whatever the running game holds at that moment. The defaults are restored once
 * per run, before the root clip is made, while the demo's settings are applied at the start of
 * each new game.
 */
#include "shell/debug.h"

#include "battle/players.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/world_state.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/stage.h"
#include "shell/options.h"
#include "skills/spells.h"

namespace vm::Debug {

void init() {
    // Without `expoDemo` this leaves every switch as it was, so switches set by hand survive a new
    // game.
    if (!expoDemo) return;
    stunFoes = instantKills = infiniteSP = bossDemo = false;
    dialogueEnabled = bestiary = true;
    Options::quality = Options::HIGH;
    Options::titties = Options::blood = Options::mature = Options::screenShake = false;
}

void resetToDefaults() {
    enablePasswords = showCutscenes = showMinorCutscenes = dialogueEnabled = true;
    skipIntros = false;
    players = boss = 1;
    skillSet = weaponSet = 0;
    limitedWaves = 7;
    expoDemo = bossDemo = trailerMode = mobileTest = noLanguage = SteamVersion = portalA = portalB = false;
    allMedals = allItems = allSpells = allSummons = bestiary = showAllQuests = wholeMap = showStatus = false;
    infiniteSP = stunFoes = instantKills = weakFoes = testStatusDisplay = false;
    alwaysCounter = moreAutoSkills = instantCapture = skipBattles = false;
    mappingMode = mappingMode2 = showRedraw = false;
}

void getLevel() {
    for (Player* hero : Players::PLAYERS) setLevel(1, *hero);
}

void getAP() {
    // The sum is made in floating point and then turned back by `toInt`, so the addition itself
    // cannot overflow an integer.
    for (Player* hero : Players::PLAYERS) hero->AP = toInt(hero->AP + 200000.0);
}

void getMoney() {
    SaveData::addMoney(100000);
}

void getItems() {
    using namespace Items;
    for (Item* item : ALL_ITEMS) item->quantity += 10;
    // Must follow the loop above: a tool is set to one, whatever was added to it there. A second
    // call gives ordinary items ten more, but still leaves one of each tool.
    for (Item* tool : {&shovel, &hammer, &axe, &bighammer, &candle, &stepladder, &wingedboots, &oldboots, &leafyboots,
                       &magneticboots, &rubberboots, &spikedboots, &thermalboots, &raft}) {
        tool->quantity = 1;
    }
    for (Equip* piece : Equips::ALL_EQUIPS) piece->owned = true;
    for (Card* card : Cards::ALL_CARDS) card->quantity = 1;
}

void getEquips() {
    for (Equip* piece : Equips::ALL_EQUIPS) {
        piece->level = 1;
        piece->owned = true;
    }
}

void maxEquips() {
    getEquips();
}

void maxSkills() {
    // The number of entries in `MP` is taken as the highest level: five entries give level 5, and
    // none give level 0.
    for (Spell* skill : Spells::ALL_SPELLS) skill->level = static_cast<int>(skill->MP.size());
}

void getSummons() {
    // The owned list is replaced, not added to, so a second call makes no duplicates. Summons that
    // do not exist are then dropped from it.
    Summons::OWNED_SUMMONS = Summons::ALL_SUMMONS;
    std::erase_if(Summons::OWNED_SUMMONS, [](const Summon* summon) { return !summon->exists(); });
}

void getMedals() {
    for (Medal* medal : Medals::MEDALS_DISPLAY_PREMIUM) medal->unlocked = true;
}

void getRandomEquip() {
    // A draw may come back null, and then nothing changes.
    if (Equip* hat = Equip::getRandomEquip(Equip::HAT_MALE)) hat->owned = true;
}

void getAllHats() {
    for (Equip* hat : Equips::MALE_HATS) hat->owned = false;
    // Drawing the same hat twice only sets its flag again, so 30 draws give at most 30 hats and
    // may give fewer.
    for (int draw = 0; draw < 30; ++draw) getRandomEquip();
}

void getWarps() {
    for (int warp = 0; warp < 12; ++warp) WorldState::warpData[warp] = true;
}

void incQuest() {
    // Goes round 1, 2, 3 and back: 1 % 3 + 1 is 2, and 3 % 3 + 1 is 1.
    SaveData::questNo = SaveData::questNo % 3 + 1;
}
void toggleWalkThrough() {
    Options::walkThroughWalls = !Options::walkThroughWalls;
}
void toggleBestiary() {
    bestiary = !bestiary;
}
void toggleWeakFoes() {
    weakFoes = !weakFoes;
}
void toggleSpeed() {
    // Any rate other than the normal one goes back to normal, not only the fast one.
    stage().frameRate = stage().frameRate == kTicksPerSecond ? kFastFrameRate : kTicksPerSecond;
}
void toggleRedraw() {
    stage().showRedrawRegions = showRedraw = !showRedraw;
}

void fullScreen() {
    if (!Options::fullscreenMode) Options::toggleFullscreen();
}

}  // namespace vm::Debug
