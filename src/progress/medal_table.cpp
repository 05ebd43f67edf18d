/*
 * Defines the game's medals and puts them into two orders, one for the medals file and one for the
 * medal pages. Each medal is a global object, and both tables hold pointers to it, so the
 * catalogues built from them share the same medals instead of copies. The file's order is fixed by
 * what has already been saved, while the order of the pages is a separate choice. A new medal
 * needs a definition here and a place at the end of the tables.
 */
#include "progress/medals.h"

namespace vm::Medals {

// The definitions follow the order of kMedals, so this one has index 0 there. Each SID repeats the
// name of its variable, and the catalogues use SID as their key, so two medals must not share one.
// A field that is left out takes the default that Medal gives it, and those given must keep the
// order SID, icon, value, epic, or the code does not compile.
Medal whatGame{.SID = "whatGame", .icon = 1, .value = 100};
Medal wanderingOut{.SID = "wanderingOut", .icon = 68};
Medal slipNSlide{.SID = "slipNSlide", .icon = 55};
Medal overTheWall{.SID = "overTheWall", .icon = 69};
Medal partySoftly{.SID = "partySoftly", .icon = 53};
Medal swamped{.SID = "swamped", .icon = 70};
Medal riverRapids{.SID = "riverRapids", .icon = 56};
Medal arcticExpedition{.SID = "arcticExpedition", .icon = 71};
Medal alienLandscape{.SID = "alienLandscape", .icon = 72};
Medal worldSaved{.SID = "worldSaved", .icon = 73};
// Icon numbers are independent of a medal's place in either table: this one has icon 101 but index
// 10 in kMedals. No two medals here share an icon, so a new one needs a number that is still free.
Medal secretSoundboard{.SID = "secretSoundboard", .icon = 101, .value = 5};
Medal skilledLearner{.SID = "skilledLearner", .icon = 17};
Medal skilledCustomisation{.SID = "skilledCustomisation", .icon = 16};
Medal roidRage{.SID = "roidRage", .icon = 22};
Medal coolingOff{.SID = "coolingOff", .icon = 37, .value = 9};
Medal upgradeComplete{.SID = "upgradeComplete", .icon = 5};
Medal conductiveStatus{.SID = "conductiveStatus", .icon = 18};
Medal secondChance{.SID = "secondChance", .icon = 44};
Medal sometimesInvincible{.SID = "sometimesInvincible", .icon = 64};
Medal over100Percent{.SID = "over100Percent", .icon = 43, .value = 100};
Medal confusion{.SID = "confusion", .icon = 47};
Medal uncontrollableHunger{.SID = "uncontrollableHunger", .icon = 51};
Medal disarmed{.SID = "disarmed", .icon = 50};
Medal fogOfWar{.SID = "fogOfWar", .icon = 48};
Medal berzerkersRage{.SID = "berzerkersRage", .icon = 49};
Medal backAttack{.SID = "backAttack", .icon = 2};
Medal ripInPeace{.SID = "ripInPeace", .icon = 15};
Medal favourableWeather{.SID = "favourableWeather", .icon = 46};
Medal unfavourableWeather{.SID = "unfavourableWeather", .icon = 45};
Medal expPipeline{.SID = "expPipeline", .icon = 3, .value = 1337};
Medal limitsBroken{.SID = "limitsBroken", .icon = 11};
Medal nuclearHolocaust{.SID = "nuclearHolocaust", .icon = 12};
Medal unlimitedBladeWorks{.SID = "unlimitedBladeWorks", .icon = 4, .value = 151};
Medal showMercy{.SID = "showMercy", .icon = 19};
Medal showCruelty{.SID = "showCruelty", .icon = 20};
Medal unusualTorture{.SID = "unusualTorture", .icon = 21};
Medal slaveTrader{.SID = "slaveTrader", .icon = 7};
Medal beastTamer{.SID = "beastTamer", .icon = 8};
// The spelling with three s is the same in the variable and the SID. Changing only the string
// would change the key of the catalogues.
Medal bosssBoss{.SID = "bosssBoss", .icon = 9, .value = 4};
Medal notPets{.SID = "notPets", .icon = 6};
Medal noneAreSafe{.SID = "noneAreSafe", .icon = 13, .value = 50};
Medal noneAreFree{.SID = "noneAreFree", .icon = 14, .value = 100};
Medal xrayGoggles{.SID = "xrayGoggles", .icon = 30, .value = 125};
Medal familyRoots{.SID = "familyRoots", .icon = 63};
Medal secretFarm{.SID = "secretFarm", .icon = 65};
Medal videoGames{.SID = "videoGames", .icon = 62};
Medal bookWorm{.SID = "bookWorm", .icon = 61};
Medal artConnoisseur{.SID = "artConnoisseur", .icon = 36};
Medal pervert{.SID = "pervert", .icon = 52};
Medal wheresSatan{.SID = "wheresSatan", .icon = 60};
Medal codeBreaker{.SID = "codeBreaker", .icon = 57};
Medal glitch{.SID = "glitch", .icon = 54};
Medal dimDepths{.SID = "dimDepths", .icon = 58};
Medal secretWorld{.SID = "secretWorld", .icon = 59};
Medal cartographer{.SID = "cartographer", .icon = 66};
Medal catPerson{.SID = "catPerson", .icon = 23};
Medal niceGuy{.SID = "niceGuy", .icon = 24};
Medal childMinder{.SID = "childMinder", .icon = 25};
Medal baitAndSwitch{.SID = "baitAndSwitch", .icon = 26};
// The first of a series that rises in steps of 10: 10 here, then 20 and 30 in the next two. The
// fourth step, 40, is questCompletionist, which is defined much further down because kMedals only
// grows at its end. The pages bring it closer, with just genericHoliday between it and questCuck.
Medal helpingHand{.SID = "helpingHand", .icon = 27, .value = 10};
Medal publicServant{.SID = "publicServant", .icon = 28, .value = 20};
Medal questCuck{.SID = "questCuck", .icon = 29, .value = 30};
Medal genericHoliday{.SID = "genericHoliday", .icon = 67};
// Another series, with 200, 400 and 600. The three stand next to each other in both tables.
Medal treasureHunter{.SID = "treasureHunter", .icon = 33, .value = 200};
Medal chestGrabber{.SID = "chestGrabber", .icon = 34, .value = 400};
Medal professionalBurglar{.SID = "professionalBurglar", .icon = 35, .value = 600};
Medal likeABird{.SID = "likeABird", .icon = 31, .value = 50};
Medal eagleEye{.SID = "eagleEye", .icon = 32, .value = 100};
// Each of the five damage medals has ten times the value of the one before, from 1000 to 10000000.
// The last still fits easily into 32 bits.
Medal damage1{.SID = "damage1", .icon = 38, .value = 1000};
Medal damage2{.SID = "damage2", .icon = 39, .value = 10000};
Medal damage3{.SID = "damage3", .icon = 40, .value = 100000};
Medal damage4{.SID = "damage4", .icon = 41, .value = 1000000};
Medal damage5{.SID = "damage5", .icon = 42, .value = 10000000};
// The first medal marked epic. None of the epic ones sets a value. In the file's order they are
// mixed with others, but the pages show all 37 in one run that begins with this medal and ends
// with megaBossSlayer.
Medal popEye{.SID = "popEye", .icon = 75, .epic = true};
Medal firewood{.SID = "firewood", .icon = 79, .epic = true};
Medal bashTheFash{.SID = "bashTheFash", .icon = 76, .epic = true};
Medal barkAndBite{.SID = "barkAndBite", .icon = 77, .epic = true};
Medal forgottenMyths{.SID = "forgottenMyths", .icon = 78, .epic = true};
Medal goldenGod{.SID = "goldenGod", .icon = 80, .epic = true};
Medal tripleDead{.SID = "tripleDead", .icon = 81, .epic = true};
Medal determination{.SID = "determination", .icon = 83, .epic = true};
Medal reformat{.SID = "reformat", .icon = 84};
Medal ultimateHero{.SID = "ultimateHero", .icon = 82, .epic = true};
// The only medal missing from the order of the pages. It keeps index 83 in kMedals, since taking
// it out would move each later medal up by one and old files would be read wrongly. The predicate
// of MEDALS_DISPLAY_PREMIUM rejects it as well.
Medal masterOfGods{.SID = "masterOfGods", .icon = 10, .value = 2};
Medal tunnelVision{.SID = "tunnelVision", .icon = 74};
Medal dungeonCrawler{.SID = "dungeonCrawler", .icon = 90};
Medal realDeal{.SID = "realDeal", .icon = 96};
Medal doubleTrouble{.SID = "doubleTrouble", .icon = 85, .epic = true};
Medal drillBreaker{.SID = "drillBreaker", .icon = 86, .epic = true};
Medal catastrophe{.SID = "catastrophe", .icon = 87, .epic = true};
Medal fryyoufools{.SID = "fryyoufools", .icon = 88, .epic = true};
Medal noRespawns{.SID = "noRespawns", .icon = 89, .epic = true};
Medal burningSoul{.SID = "burningSoul", .icon = 102, .epic = true};
Medal dustToDust{.SID = "dustToDust", .icon = 91, .epic = true};
Medal burnTheWitch{.SID = "burnTheWitch", .icon = 92, .epic = true};
Medal twistedMetal{.SID = "twistedMetal", .icon = 93, .epic = true};
Medal demonHunter{.SID = "demonHunter", .icon = 94, .epic = true};
Medal superSaiyan{.SID = "superSaiyan", .icon = 95, .epic = true};
Medal bossSlayer{.SID = "bossSlayer", .icon = 97, .epic = true};
Medal megaBossSlayer{.SID = "megaBossSlayer", .icon = 98, .epic = true};
Medal deathbringer{.SID = "deathbringer", .icon = 99, .epic = true};
// Not epic, yet the pages place it after the run of epic medals, as the last one listed.
Medal endgame{.SID = "endgame", .icon = 100, .value = 30};
// This has index 102 in kMedals, and the entry after it is a null pointer that belongs to no
// medal.
Medal minibossSlayer{.SID = "minibossSlayer", .icon = 103, .epic = true};
// The null entry at index 103 keeps this medal at 104. Without it, this one and all that follow
// would move up by one and no longer match the files already written. Code that walks the raw
// table has to expect the null.
Medal sixthSense{.SID = "sixthSense", .icon = 104, .value = 200};
Medal criticalCondition{.SID = "criticalCondition", .icon = 111};
Medal gottaCatchEmAll{.SID = "gottaCatchEmAll", .icon = 105, .value = 151};
Medal newStrats{.SID = "newStrats", .icon = 107, .value = 30};
Medal extremeDifficulty{.SID = "extremeDifficulty", .icon = 136};
Medal outOfBounds{.SID = "outOfBounds", .icon = 112};
Medal gameCollector{.SID = "gameCollector", .icon = 114};
Medal retroGamer{.SID = "retroGamer", .icon = 113, .epic = true};
Medal historyLessons{.SID = "historyLessons", .icon = 124};
Medal qtx1{.SID = "qtx1", .icon = 115, .epic = true};
Medal qtx2{.SID = "qtx2", .icon = 116, .epic = true};
Medal qtx3{.SID = "qtx3", .icon = 117, .epic = true};
// The icons jump from 117 to 121 here. The numbers 118 to 120 belong to no medal in this table,
// and they are the only gap between 1 and 137.
Medal qtx4{.SID = "qtx4", .icon = 121, .epic = true};
Medal epicDuo{.SID = "epicDuo", .icon = 122, .epic = true};
Medal epicTrio{.SID = "epicTrio", .icon = 123, .epic = true};
Medal gladiators{.SID = "gladiators", .icon = 125};
Medal soloSwordsman{.SID = "soloSwordsman", .icon = 126, .epic = true};
Medal wizardBattle{.SID = "wizardBattle", .icon = 127, .epic = true};
Medal shootingRange{.SID = "shootingRange", .icon = 128, .epic = true};
Medal bowMaster{.SID = "bowMaster", .icon = 129, .epic = true};
Medal catAttack{.SID = "catAttack", .icon = 130, .epic = true};
Medal paperShredder{.SID = "paperShredder", .icon = 131, .epic = true};
Medal unchartedIslands{.SID = "unchartedIslands", .icon = 109};
Medal adventureRemix{.SID = "adventureRemix", .icon = 135};
Medal questCompletionist{.SID = "questCompletionist", .icon = 110, .value = 40};
Medal tradingCards{.SID = "tradingCards", .icon = 132, .value = 25};
Medal cardShark{.SID = "cardShark", .icon = 133, .value = 50};
Medal epidemic{.SID = "epidemic", .icon = 106};
Medal bestCustomer{.SID = "bestCustomer", .icon = 134};
Medal retaliation{.SID = "retaliation", .icon = 108, .value = 30};
// The last entry of kMedals, at index 134: 134 medals and one null make 135 entries. The next
// medal goes behind it, at 135.
Medal watchCredits{.SID = "watchCredits", .icon = 137};

namespace {

// The order of the medals file, as every file ever written holds it: this table never changes but to grow at its end,
// and a medal that it does not hold yet comes after it (runtime/catalogue.h).
// clang-format off
constexpr Medal* const kMedals[] = {
    &whatGame, &wanderingOut, &slipNSlide, &overTheWall, &partySoftly, &swamped, &riverRapids, &arcticExpedition,
    &alienLandscape, &worldSaved, &secretSoundboard, &skilledLearner, &skilledCustomisation, &roidRage, &coolingOff,
    &upgradeComplete, &conductiveStatus, &secondChance, &sometimesInvincible, &over100Percent, &confusion,
    &uncontrollableHunger, &disarmed, &fogOfWar, &berzerkersRage, &backAttack, &ripInPeace, &favourableWeather,
    &unfavourableWeather, &expPipeline, &limitsBroken, &nuclearHolocaust, &unlimitedBladeWorks, &showMercy,
    &showCruelty, &unusualTorture, &slaveTrader, &beastTamer, &bosssBoss, &notPets, &noneAreSafe, &noneAreFree,
    &xrayGoggles, &familyRoots, &secretFarm, &videoGames, &bookWorm, &artConnoisseur, &pervert, &wheresSatan,
    &codeBreaker, &glitch, &dimDepths, &secretWorld, &cartographer, &catPerson, &niceGuy, &childMinder, &baitAndSwitch,
    &helpingHand, &publicServant, &questCuck, &genericHoliday, &treasureHunter, &chestGrabber, &professionalBurglar,
    &likeABird, &eagleEye, &damage1, &damage2, &damage3, &damage4, &damage5, &popEye, &firewood, &bashTheFash,
    &barkAndBite, &forgottenMyths, &goldenGod, &tripleDead, &determination, &reformat, &ultimateHero, &masterOfGods,
    &tunnelVision, &dungeonCrawler, &realDeal, &doubleTrouble, &drillBreaker, &catastrophe, &fryyoufools, &noRespawns,
    &burningSoul, &dustToDust, &burnTheWitch, &twistedMetal, &demonHunter, &superSaiyan, &bossSlayer, &megaBossSlayer,
    &deathbringer, &endgame, &minibossSlayer, nullptr, &sixthSense, &criticalCondition, &gottaCatchEmAll, &newStrats,
    &extremeDifficulty, &outOfBounds, &gameCollector, &retroGamer, &historyLessons, &qtx1, &qtx2, &qtx3, &qtx4,
    &epicDuo, &epicTrio, &gladiators, &soloSwordsman, &wizardBattle, &shootingRange, &bowMaster, &catAttack,
    &paperShredder, &unchartedIslands, &adventureRemix, &questCompletionist, &tradingCards, &cardShark, &epidemic,
    &bestCustomer, &retaliation, &watchCredits,
};


// The order of the medal pages; a new medal goes after these.
constexpr Medal* const kMedalsDisplayPremium[] = {
    &whatGame, &wanderingOut, &slipNSlide, &overTheWall, &partySoftly, &swamped, &riverRapids, &arcticExpedition,
    &familyRoots, &alienLandscape, &unchartedIslands, &worldSaved, &skilledLearner, &skilledCustomisation, &roidRage,
    &coolingOff, &upgradeComplete, &bestCustomer, &conductiveStatus, &criticalCondition, &secondChance, &epidemic,
    &sometimesInvincible, &berzerkersRage, &disarmed, &fogOfWar, &uncontrollableHunger, &confusion, &backAttack,
    &ripInPeace, &favourableWeather, &unfavourableWeather, &expPipeline, &limitsBroken, &nuclearHolocaust,
    &unlimitedBladeWorks, &showMercy, &showCruelty, &unusualTorture, &slaveTrader, &beastTamer, &notPets, &noneAreSafe,
    &noneAreFree, &bosssBoss, &gottaCatchEmAll, &xrayGoggles, &secretFarm, &videoGames, &bookWorm, &artConnoisseur,
    &pervert, &wheresSatan, &codeBreaker, &cartographer, &secretSoundboard, &adventureRemix, &over100Percent,
    &catPerson, &niceGuy, &childMinder, &baitAndSwitch, &helpingHand, &publicServant, &questCuck, &genericHoliday,
    &questCompletionist, &dimDepths, &secretWorld, &treasureHunter, &chestGrabber, &professionalBurglar, &tunnelVision,
    &likeABird, &eagleEye, &sixthSense, &glitch, &damage1, &damage2, &damage3, &damage4, &damage5, &tradingCards,
    &cardShark, &watchCredits, &retaliation, &newStrats, &extremeDifficulty, &outOfBounds, &gameCollector,
    &historyLessons, &gladiators, &dungeonCrawler, &realDeal, &reformat, &popEye, &firewood, &bashTheFash, &barkAndBite,
    &forgottenMyths, &goldenGod, &tripleDead, &burningSoul, &determination, &doubleTrouble, &drillBreaker, &catastrophe,
    &fryyoufools, &noRespawns, &paperShredder, &qtx1, &qtx2, &qtx3, &qtx4, &soloSwordsman, &wizardBattle,
    &shootingRange, &bowMaster, &catAttack, &dustToDust, &burnTheWitch, &twistedMetal, &demonHunter, &superSaiyan,
    &ultimateHero, &epicDuo, &epicTrio, &retroGamer, &deathbringer, &minibossSlayer, &bossSlayer, &megaBossSlayer,
    &endgame,
};
// clang-format on

}  // namespace

// constinit makes the compiler refuse a catalogue that would need code to run at startup, so other
// globals can use it while they are being set up. This works because the table holds only
// addresses, which are constants whatever the medals contain. The catalogue is const, but the
// medals it points to are not. The second one differs in its order and in its predicate, which
// compares addresses and so does not depend on any SID.
constinit const Catalogue<Medal, &Medal::SID> MEDALS{kMedals};
// Every medal but one that the game never awards.
constinit const Catalogue<Medal, &Medal::SID> MEDALS_DISPLAY_PREMIUM{
    kMedalsDisplayPremium, [](const Medal& medal) { return &medal != &masterOfGods; }};

// Counts by the pages rather than by the file, so neither masterOfGods nor the null entry adds to
// the total. The list of the pages names 133 medals, against 134 defined above. Using MEDALS here
// would ask players for a medal that they cannot get.
int maxMedalCount() {
    return static_cast<int>(MEDALS_DISPLAY_PREMIUM.size());
}

}  // namespace vm::Medals
