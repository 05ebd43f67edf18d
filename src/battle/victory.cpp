// What a won battle means for the rest of the game.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe_record.h"
#include "battle/players.h"
#include "capture/catching.h"
#include "formations/formation.h"
#include "items/equip.h"
#include "items/item.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/random.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/links.h"
#include "shell/options.h"
#include "text/text.h"

namespace vm::Battle {
namespace {

using namespace Flags;

// Carries the result of a won battle over to the saved game, the medals and the party. winBattle()
// ends the fight, clears it on the map, counts the challenge options and records the event, then
// looks up the formation by name for linked battles and party changes. The tables are matched
// against the current battleEvent or formation, so a battle without a row simply changes nothing
// there. Item drops and the flags for a beaten boss are handled by separate functions.
struct StoryBattle {
    std::string_view formation;
    std::vector<int> linkedBattles;  // the other foes of the map that go with it
    void (*changeParty)() = nullptr;
};

// The name must match that of the foe waves exactly. Beating "lirien" also clears battles 2 to 5
// and then calls getLirien; rows without a function leave the party alone.
const StoryBattle kStoryBattles[] = {
    {"pier4", {}, Players::getWhiskett},
    {"lirien", {2, 3, 4, 5}, Players::getLirien},
    {"tovrek1", {}, Players::loseLirien},
    {"mireth", {2, 3}, Players::getMireth},
    {"boss2", {3, 4}, Players::getTovrek},
    {"superboss1", {0, 1}},
    {"superboss2", {1, 2, 3, 4}},
    {"superboss5", {0, 1, 2}},
    {"rapture39", {2, 3}},
    {"rapture59", {0, 1}},
    {"space6", {3, 4, 5}},
};

// reach() skips a null flag or medal. The arcade and retro tables are also read without that
// check, so each arcade row needs a flag and each retro row needs both.
struct Milestone {
    int event;
    Flag* flag = nullptr;
    Medal* medal = nullptr;
};

constexpr Milestone kChallenges[] = {
    {FOE_RUSH, &BOSS_RUSH_1, &Medals::deathbringer}, {MINIBOSS_RUSH, &BOSS_RUSH_2, &Medals::minibossSlayer},
    {BOSS_RUSH, &BOSS_RUSH_3, &Medals::bossSlayer},  {SUPER_BOSS_RUSH, &BOSS_RUSH_4, &Medals::megaBossSlayer},
    {ARCADE_RUSH, nullptr, &Medals::retroGamer},     {TWO_PLAYER_RUSH, nullptr, &Medals::epicDuo},
    {THREE_PLAYER_RUSH, nullptr, &Medals::epicTrio}, {PAPER_BATTLE, &PAPER_DEFEATED, &Medals::paperShredder},
};

// These rows carry no medal of their own; once all twelve flags are set, recordBattleEvent()
// unlocks a shared one.
constexpr Milestone kArcadeBosses[] = {
    {BOSH, &BOSH_DEFEATED},   {SNEK, &SNEK_DEFEATED},       {ROBO, &ROBO_DEFEATED},
    {GLOB, &GLOB_DEFEATED},   {TOTOM, &TOTOM_DEFEATED},     {GUOYE, &GUEYE_DEFEATED},
    {MAW, &MAW_DEFEATED},     {PHOENIX, &PHOENIX_DEFEATED}, {MERMAID, &MERMAID_DEFEATED},
    {CHAIR, &CHAIR_DEFEATED}, {PUMPKUS, &PUMPKUS_DEFEATED}, {TREAGURE, &TRAEGURE_DEFEATED},
};

// In pairs, which share a medal.
constexpr Milestone kRetroBattles[] = {
    {QTX1A, &QTX1A_DONE, &Medals::qtx1}, {QTX1B, &QTX1B_DONE, &Medals::qtx1}, {QTX2A, &QTX2A_DONE, &Medals::qtx2},
    {QTX2B, &QTX2B_DONE, &Medals::qtx2}, {QTX3A, &QTX3A_DONE, &Medals::qtx3}, {QTX3B, &QTX3B_DONE, &Medals::qtx3},
    {QTX4A, &QTX4A_DONE, &Medals::qtx4}, {QTX4B, &QTX4B_DONE, &Medals::qtx4},
};

// Indexed by playerNo - 1, so the order must follow the players' numbers.
constexpr Flag* kEpicArenaWins[] = {&P1_ARENA_EPIC, &P2_ARENA_EPIC, &P3_ARENA_EPIC, &P4_ARENA_EPIC, &P5_ARENA_EPIC};

bool honestlyEpic() {
    return Options::difficulty == Options::EPIC && !Options::cheatsOnForMedals();
}

void countChallenges() {
    if (Options::counterAttacks) ++SaveData::battlesWithCounter;
    // Counts only when both resistance options are on.
    if (Options::extraFoeResistance && Options::lessPlayerResistance) ++SaveData::battlesWithResistance;
    // Checked after every win, so a total reached earlier still unlocks the medal when the option
    // is now off.
    if (SaveData::battlesWithCounter >= Medals::retaliation.value) Medals::unlock(Medals::retaliation);
    if (SaveData::battlesWithResistance >= Medals::newStrats.value) Medals::unlock(Medals::newStrats);
}

void reach(std::span<const Milestone> milestones) {
    for (const auto& [event, flag, medal] : milestones) {
        if (event != battleEvent) continue;
        // Sets the flag rather than adding to it, so winning again changes nothing.
        if (flag) flag->quantity = 1;
        if (medal) Medals::unlock(*medal);
    }
}

void recordRetroBattle() {
    for (std::size_t index = 0; index < std::size(kRetroBattles); ++index) {
        const auto& [event, flag, medal] = kRetroBattles[index];
        if (event != battleEvent) continue;
        // 1 stands for a win and 2 for one on epic difficulty without cheats. The maximum keeps a
        // 2 when the battle is won again on an easier setting.
        flag->quantity = std::max(flag->quantity, honestlyEpic() ? 2 : 1);
        // Flipping the lowest bit finds the partner: 4 pairs with 5 and 5 with 4. Each pair must
        // therefore start at an even index.
        if (flag->quantity == 2 && kRetroBattles[index ^ 1].flag->quantity == 2) Medals::unlock(*medal);
    }
}

void recordBattleEvent() {
    reach(kChallenges);
    reach(kArcadeBosses);
    recordRetroBattle();
    if (battleEvent == ARENA_BATTLE && honestlyEpic()) ++kEpicArenaWins[player(0)->playerNo - 1]->quantity;
    const auto beaten = [](const Milestone& boss) { return boss.flag->quantity != 0; };
    // Runs after reach(kArcadeBosses), so the boss just beaten already counts.
    if (isArcadeBattle() && std::ranges::all_of(kArcadeBosses, beaten)) Medals::unlock(Medals::gameCollector);
}

}  // namespace

void winBattle() {
    if (Debug::trailerMode) menu->visible = true;
    // From here on runBattle() returns early and starts no more actions.
    end = true;
    menu->showVictory();
    Text::victory();
    Game::clearBattle();
    countChallenges();
    recordBattleEvent();
    for (Player* hero : players) {
        if (!hero->dead && !hero->has(Status::FREEZE)) hero->animate("cheer");
    }
    for (const StoryBattle& story : kStoryBattles) {
        if (story.formation != foeWaves->name) continue;
        for (int battle : story.linkedBattles) Game::clearBattle(battle);
        if (story.changeParty) story.changeParty();
    }
}

// Rolls each drop on its own, adds the won items to the stock at once and returns their icons.
// Calling it twice would hand out drops twice.
std::vector<int> addDrops(const std::vector<Drop>& dropList) {
    double factor = 1;
    for (const Player* hero : Game::party) {
        for (const Equip* piece : hero->equips()) {
            // Only a piece's first special is looked at. A piece at level 9 doubles the chances,
            // and two of them multiply to four times.
            if (piece->specials[0].code == Equip::MORE_ITEMS) factor *= 1 + piece->level / 9.0;
        }
    }
    std::vector<int> icons;
    for (const auto& [item, chance] : dropList) {
        // The chance is a percentage: 30 with a factor of 2 gives 0.6, so a roll below 0.6 wins. A
        // chance of 0 never drops.
        if (chance * factor / 100 <= random01()) continue;
        ++item->quantity;
        icons.push_back(item->icon);
    }
    return icons;
}

void bossDefeated() {
    // The three boss rushes leave fleeing and the catching flag as they were; the medal check and
    // the rating flag below apply to them too.
    if (battleEvent != MINIBOSS_RUSH && battleEvent != BOSS_RUSH && battleEvent != SUPER_BOSS_RUSH) {
        Game::fleeable = false;
        Catching::bossDefeated = true;
    }
    extremeMedal();
    RateApplication::bossBeaten = true;
}

void extremeMedal() {
    using namespace Options;
    // All thirteen options must be on at the moment the boss falls; the difficulty level itself
    // isn't tested.
    if (lessPlayerResistance && extraFoeResistance && counterAttacks && offensiveFoes && evasiveFoes && bulkyFoes &&
        turnTimeLimit && noFoeHPbars && noReviveTurn && surpriseAttack && noRareFood && comboBreaker &&
        statusAntibody) {
        Medals::unlock(Medals::extremeDifficulty);
    }
}

}  // namespace vm::Battle
