/*
 * Builds the five heroes, keeps the rows of look codes their figures are dressed from, and runs
 * the story events that change Game::party. Players::init has to run first, since it fills the
 * hero pointers that the events dereference. Newcomers pass through join, which dresses them and
 * says whether starting skills, gear and levels are due; Dravik and a returning Lirien are added
 * directly. Levels are given as EXP through Debug::setLevel, so the ordinary levelUp does the
 * work.
 */
#include "battle/players.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "battle/heroes.h"
#include "battle/map_link.h"
#include "items/equip.h"
#include "progress/save_data.h"
#include "runtime/numbers.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/set_strings.h"

namespace vm::Players {
namespace {

constexpr int kHeroCount = 5;
constexpr int kFigureCodes[kHeroCount] = {3, 1, 2, 4, 1};
constexpr std::size_t kFirstBonusPlace = 13, kLastBonusPlace = 20;
constexpr int kApPerScaledLevel = 600;

bool firstQuest() {
    return SaveData::questNo == 1;
}

// In these modes a newcomer arrives at Dravik's level.
bool scalesToDravik() {
    return Options::alwaysScaleFoes || Options::instantHealing;
}

void catchUp(Player& hero, int levels, int levelsWithAltFoes) {
    // The numbers are levels to gain, not to reach: Dravik at 20 and a newcomer at 1 make 19, and
    // a negative difference gains none. EXP is copied last, because setLevel adds to it.
    if (scalesToDravik()) {
        Debug::setLevel(toInt(player1->level - hero.level), hero);
        hero.EXP = player1->EXP;
    } else {
        Debug::setLevel(Options::altFoes ? levelsWithAltFoes : levels, hero);
    }
}

// The two who come, or come back, in the second half of the story.
void arriveSeasoned(Player& hero) {
    catchUp(hero, 19, 21);
    // The scaled AP depends on the level catchUp has just given: level 20 makes 12000.
    hero.AP = scalesToDravik() ? toInt(kApPerScaledLevel * hero.level) : Options::altFoes ? 12000 : 7000;
}

// Returns whether the hero has yet to be given a start: not if already there, and not on a later quest.
bool join(Player& hero) {
    if (hero.inParty()) return false;
    Game::party.push_back(&hero);
    hero.dead = false;
    hero.hat->owned = hero.armor->owned = hero.weapon->owned = true;
    hero.setEquipGraphics();
    playerJustUnlocked = hero.playerNo;
    return firstQuest();
}

// The level is assigned, not raised, so a skill already at a higher level would drop back. Callers
// run this only when join says the hero needs a start.
void teach(int level, std::initializer_list<Spell*> skills) {
    for (Spell* skill : skills) {
        skill->owned = true;
        skill->level = level;
    }
}

void forgeGear(Player& hero, int level) {
    hero.weapon->level = hero.armor->level = hero.hat->level = level;
}

}  // namespace

void init() {
    // Never deleted, so pointers to heroes hold to the end of the program. Each emplace rebuilds a
    // hero at the old address, which is why the saved party can be put back below.
    static auto* const heroes = new std::array<std::optional<Player>, kHeroCount>;
    // A hero under construction asks for the party's level and the others' flairs.
    PLAYERS.clear();
    std::vector<Player*> made;
    const std::vector<Player*> travelling = std::exchange(Game::party, {});
    for (int number = 1; number <= kHeroCount; ++number) {
        (*equips[number]).back() = kFigureCodes[number - 1];
        made.push_back(&(*heroes)[number - 1].emplace(number));
    }
    Game::party = travelling;
    PLAYERS = made;
    player1 = made[0];
    player2 = made[1];
    player3 = made[2];
    player4 = made[3];
    player5 = made[4];
    PLAYERS_ORDER = {player3, player4, player2, player5, player1};
}

Ptr<Player> byNumber(int heroNumber) {
    return heroNumber >= 1 && heroNumber <= std::ssize(PLAYERS) ? PLAYERS[heroNumber - 1] : nullptr;
}

int numberOfFigure(std::string_view graphicType) {
    for (int number = 1; number <= kHeroCount; ++number) {
        if (heroRecord(number).graphicType == graphicType) return number;
    }
    return 0;
}

double getAverageLevel() {
    if (Game::party.empty()) return 0;
    double sum = 0;
    for (const Player* hero : Game::party) sum += hero->level;
    // Levels 10 and 11 average 10.5 and give 11.
    return std::ceil(sum / Game::party.size());
}

LookRow& ownLook(int heroNumber) {
    const std::array<LookRow*, kHeroCount> own{&P1equips, &P2equips, &P3equips, &P4equips, &P5equips};
    return *own.at(heroNumber - 1);
}

void replaceLook(int heroNumber, const Appearance& codes) {
    std::array<Appearance, 2>& pair = rows::kept.at(heroNumber);
    // The spare is whichever row the hero's own handle does not use, so the hero's own codes
    // survive repeated calls.
    Appearance& spare = ownLook(heroNumber).refersTo(pair[0]) ? pair[1] : pair[0];
    spare = codes;
    equips.at(heroNumber) = LookRow(spare);
}

bool hasItem(int code, int heroNumber) {
    if (heroNumber < 1 || heroNumber > kHeroCount) return false;
    const Appearance& look = equips[heroNumber];
    // Reads the entry in equips, so after replaceLook the replacement's flairs answer. Code 2
    // matches a hero with an empty flair place.
    return look[3] == code || look[4] == code || look[5] == code;
}

void getDravik() {
    if (player1->inParty()) return;
    Game::party.push_back(player1);
    Spells::protect.owned = true;
    if (firstQuest()) Debug::setLevel(1, *player1);
}

void getWhiskett() {
    if (!join(*player5)) return;
    teach(1, {&Spells::barrier});
    catchUp(*player5, 1, 1);
}

void getLirien() {
    if (!join(*player2)) return;
    teach(1, {&Spells::heal});
    player2->weapon->level = 2;
    catchUp(*player2, 6, 8);
}

void getMireth() {
    using namespace Spells;
    if (!join(*player4)) return;
    teach(1, {&dispel, &comboshot, &motherearth, &mightyoak});
    teach(2, {&piercingshot, &gust, &renew, &razorleaf, &Spells::log, &arrowcut});
    forgeGear(*player4, 2);
    player4->AP = 300;
    catchUp(*player4, 13, 14);
}

void getTovrek() {
    using namespace Spells;
    if (!join(*player3)) return;
    teach(1, {&unloadd, &ion, &debilitate});
    teach(2, {&pistolwhip, &doubleshot, &snipe, &flameshot, &plasma, &darkblast, &medipack, &oblivion, &nuke});
    forgeGear(*player3, 3);
    arriveSeasoned(*player3);
}

void loseLirien() {
    if (Flags::LIRZ_KIDNAPPED.quantity != 0 || !player2->inParty()) return;
    Flags::LIRZ_KIDNAPPED.quantity = 1;
    std::vector<Spell*>& skills = player2->skillsMain;
    // Places 13 to 20, both included, are set to null and not erased, so the other skills keep
    // their places.
    for (std::size_t place = kFirstBonusPlace; place <= kLastBonusPlace && place < skills.size(); ++place) {
        skills[place] = nullptr;
    }
    std::erase(Game::party, player2.get());
}

void getLirienAgain() {
    Player& lirien = *player2;
    if (lirien.inParty()) return;
    Game::party.push_back(&lirien);
    lirien.dead = false;
    Flags::LIRZ_KIDNAPPED.quantity = 0;
    if (firstQuest()) {
        // Starting from 0 makes the scaled gain equal to Dravik's whole level.
        lirien.level = 0;
        lirien.EXP = 0;
        arriveSeasoned(lirien);
        // Has to follow arriveSeasoned, which adds to EXP.
        if (!scalesToDravik() && !Options::altFoes) lirien.EXP = lirien.EXPnext / 2;
    } else {
        lirien.levelUp();
    }
    if (Options::altEquipLocations) lirien.setEquipGraphics();
    if (MapLink::map) MapLink::map->reskin();
}

}  // namespace vm::Players

namespace vm {

void Game::init() {
    static const std::vector<std::vector<int>> kParties{
        {1}, {1, 5}, {1, 2, 5}, {1, 2, 4, 5}, {1, 2, 3, 4, 5}, {1, 5, 4, 2}, {1, 5, 4}, {1, 3, 5, 2, 4}};
    // Debug::players counts from 1: 3 gives heroes 1, 2 and 5. A value outside the list leaves the
    // party alone. Players::init must have run, since the result of byNumber is dereferenced.
    if (Debug::players < 1 || Debug::players > std::ssize(kParties)) return;
    party.clear();
    for (int number : kParties[Debug::players - 1]) party.push_back(&*Players::byNumber(number));
}

}  // namespace vm

namespace vm::Debug {

void setLevel(int levels, Player& hero) {
    for (int gained = 0; gained < levels; ++gained) {
        // EXPnext is read anew in each pass, since levelUp can change it. Zero or fewer levels do
        // nothing.
        hero.EXP += hero.EXPnext;
        hero.levelUp();
    }
}

}  // namespace vm::Debug
