#pragma once

#include <array>
#include <string>

namespace vm {

// An achievement. Its state belongs to the installation, not to a saved game.
struct Medal {
    std::string SID;  // key of its texts, its icon and its store achievement
    int icon = 0;
    int value = 0;      // the count that earns it, where one does
    bool epic = false;  // earned only on epic difficulty without cheats
    bool unlocked = false;
    bool aced = false;  // earned on epic with every challenge on
    std::string name;
    std::string desc;
};

}  // namespace vm

namespace vm::Medals {

extern Medal whatGame, wanderingOut, slipNSlide, overTheWall, partySoftly, swamped, riverRapids, arcticExpedition,
    alienLandscape, worldSaved, secretSoundboard, skilledLearner, skilledCustomisation, roidRage, coolingOff,
    upgradeComplete, conductiveStatus, secondChance, sometimesInvincible, over100Percent, confusion,
    uncontrollableHunger, disarmed, fogOfWar, berzerkersRage, backAttack, ripInPeace, favourableWeather,
    unfavourableWeather, expPipeline, limitsBroken, nuclearHolocaust, unlimitedBladeWorks, showMercy, showCruelty,
    unusualTorture, slaveTrader, beastTamer, bosssBoss, notPets, noneAreSafe, noneAreFree, xrayGoggles, familyRoots,
    secretFarm, videoGames, bookWorm, artConnoisseur, pervert, wheresSatan, codeBreaker, glitch, dimDepths, secretWorld,
    cartographer, catPerson, niceGuy, childMinder, baitAndSwitch, helpingHand, publicServant, questCuck, genericHoliday,
    treasureHunter, chestGrabber, professionalBurglar, likeABird, eagleEye, damage1, damage2, damage3, damage4, damage5,
    popEye, firewood, bashTheFash, barkAndBite, forgottenMyths, goldenGod, tripleDead, determination, reformat,
    ultimateHero, masterOfGods, tunnelVision, dungeonCrawler, realDeal, doubleTrouble, drillBreaker, catastrophe,
    fryyoufools, noRespawns, burningSoul, dustToDust, burnTheWitch, twistedMetal, demonHunter, superSaiyan, bossSlayer,
    megaBossSlayer, deathbringer, endgame, minibossSlayer, sixthSense, criticalCondition, gottaCatchEmAll, newStrats,
    extremeDifficulty, outOfBounds, gameCollector, retroGamer, historyLessons, qtx1, qtx2, qtx3, qtx4, epicDuo,
    epicTrio, gladiators, soloSwordsman, wizardBattle, shootingRange, bowMaster, catAttack, paperShredder,
    unchartedIslands, adventureRemix, questCompletionist, tradingCards, cardShark, epidemic, bestCustomer, retaliation,
    watchCredits;

inline constexpr int MAX_MEDAL_COUNT = 133;

// The order of the medals file. Position 103 is reserved and null.
extern const std::array<Medal*, 135> MEDALS;

// The medals that are shown and counted, in the order of the medal pages.
extern const std::array<Medal*, MAX_MEDAL_COUNT> MEDALS_DISPLAY_PREMIUM;

// The medal whose pop-up was started last.
inline Medal* current = nullptr;

// Awards a medal if its conditions hold. Safe to call at any time, any number of times.
void unlock(Medal& medal);

// Tells whether an award would count as an ace now.
bool isAce();

// Counts the unlocked medals of the medal pages.
int countMedals();

// Awards dungeonCrawler once the five optional dungeon bosses are beaten.
void checkDungeons();

// Locks every medal, clears the endless score and writes the file.
void reset();

// Writes the medals file; a failure is logged and gives false.
bool saveMisc();

// Takes the medals from their file, if it is there and sound.
void loadMisc();

// Sends the store the unlocks that waited for the pop-up.
void delayedUnlock();

// Sends the store one medal, or all unlocked ones, again.
void resendMedal(const Medal& medal);
void resendMedals();

// Locks every medal and forgets what waits for the store, as at a launch. Writes nothing.
void forget();

// Signs in to the store service.
void initMobileMedals();

}  // namespace vm::Medals
