#pragma once

#include <span>

#include <array>
#include <string>

#include "runtime/catalogue.h"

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

    Enrolled<Medal> enrolled{this};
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

// The order of the medals file. Position 103 is reserved and null.
extern const Catalogue<Medal, &Medal::SID> MEDALS;

// The medals that are shown and counted, in the order of the medal pages.
extern const Catalogue<Medal, &Medal::SID> MEDALS_DISPLAY_PREMIUM;

// How many medals there are to earn: those of the medal pages.
int maxMedalCount();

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

// Writes the medals file; a failure is logged and gives false. Without a keeper nothing is written, and it gives false.
bool saveMisc();

// Where an award goes beyond this table. The front end keeps the medals file and shows the pop-up, and sets these as
// the game starts; a program that has no front end leaves them empty and its awards are only remembered. Loading,
// resetting and the store are the front end's own: front_end/medal_keeping.h.
struct Keeper {
    bool (*save)() = nullptr;            // writes the medals file
    void (*announce)(Medal&) = nullptr;  // shows the pop-up of a medal just unlocked
};
inline Keeper keeper;

}  // namespace vm::Medals
