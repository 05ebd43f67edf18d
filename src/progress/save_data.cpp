#include "progress/save_data.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/players.h"
#include "capture/summons.h"
#include "progress/medals.h"
#include "runtime/random.h"
#include "shell/constants.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "text/banter_lists.h"

namespace vm::SaveData {
namespace {

bool inRow(int hero) {
    return std::ranges::count(Battle::players, hero, &Player::playerNo) > 0;
}

}  // namespace

void init() {
    questNo = 1;
    money = toInt(Constants::STARTING_MONEY);
    for (const Pair& pair : kPairs) *pair.points = 0;
    endingThreshhold = 400;
    seed = randomInt(1'000'000'000);
    limitsList = {};
    consoles = {};
    books.clear();
    battlesWithCounter = battlesWithResistance = 0;
    initForNewgamePlus();
    equipSets = {};
    stepsWalked = -3;
    foesDefeated = foesExecuted = foesSpared = playersWounded = maxDamage = playTime = playTimeAtLoad = 0;
    summonPower = Constants::defaultSummonPower;
}

void initForNewgamePlus() {
    markerData.clear();
    chestsOpened = secretsFound = 0;
}

void addMoney(double amount) {
    money = std::clamp(toInt(money + amount), 0, moneyMax);
}

void calculateEndingTheshold() {
    int threshold = 3000 - 6 * Medals::countMedals();
    threshold = toInt(threshold - 200.0 * foesSpared / (1.0 + foesExecuted + foesSpared));
    threshold = toInt(threshold - chestsOpened / 3.0);
    threshold += 600 - static_cast<int>(Summons::OWNED_SUMMONS.size());
    if (Medals::ultimateHero.unlocked || Options::onePlayerMode || Options::twoPlayerMode) threshold -= 5000;
    endingThreshhold = threshold;
}

int relationshipWeight() {
    return inRow(5) ? 3 : 1;
}

void buildRelationships() {
    if (!Flags::TANK_DEFEATED.quantity) return;
    for (const Pair& pair : kPairs) {
        if (inRow(pair.hero) && inRow(pair.other)) *pair.points += relationshipWeight();
    }
}

void resetText() {
    for (const BanterList* list : Text::listOfLists) {
        for (BanterLine& line : list->lines()) line.spoken = false;
    }
}

}  // namespace vm::SaveData
