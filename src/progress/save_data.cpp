/*
 * Resets the saved state for a new game and keeps the money in range. A full reset includes the
 * smaller one that new game plus uses.
 */
#include "progress/save_data.h"

#include <algorithm>

#include "runtime/numbers.h"
#include "runtime/random.h"
#include "shell/constants.h"

namespace vm::SaveData {

// Leaves endlessBattlesScore alone, since it outlives a single game.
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
    // The sum is clamped, not refused: with 30 in hand, taking 50 leaves 0.
    money = std::clamp(toInt(money + amount), 0, moneyMax);
}

}  // namespace vm::SaveData
