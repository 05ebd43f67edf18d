/*
 * Derives the ending threshold from scratch out of the save counters on each call, and adds points
 * to the bonds of hero pairs that stand together in Battle::players, which accumulate from call to
 * call.
 */
#include "battle/relationships.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/player.h"
#include "capture/summons.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/numbers.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm::SaveData {
namespace {

bool inRow(int hero) {
    return std::ranges::count(Battle::players, hero, &Player::playerNo) > 0;
}

}  // namespace

void calculateEndingTheshold() {
    // With 50 medals, 9 foes spared, 10 executed, 30 chests and 20 summons, the value goes 2700,
    // 2610, 2600, then 3180.
    int threshold = 3000 - 6 * Medals::countMedals();
    // The added 1 keeps the divisor above zero before any foe is counted.
    threshold = toInt(threshold - 200.0 * foesSpared / (1.0 + foesExecuted + foesSpared));
    threshold = toInt(threshold - chestsOpened / 3.0);
    threshold += 600 - static_cast<int>(Summons::OWNED_SUMMONS.size());
    if (Medals::ultimateHero.unlocked || Options::onePlayerMode || Options::twoPlayerMode) threshold -= 5000;
    endingThreshhold = threshold;
}

int relationshipWeight() {
    return !Battle::players.empty() && Battle::players.front()->playerNo == 5 ? 1 : 3;
}

void buildRelationships() {
    if (!Flags::TANK_DEFEATED.quantity) return;
    for (const Pair& pair : kPairs) {
        if (inRow(pair.hero) && inRow(pair.other)) *pair.points += relationshipWeight();
    }
}

}  // namespace vm::SaveData
