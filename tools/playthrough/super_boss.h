// A super boss that its room keeps, met on a save by the three that it fears.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/element.h"
#include "playthrough/route.h"

namespace vm::dev {

// A super boss is worth more tries than a camp: a player who has come this far goes in again.
inline constexpr int kSuperBossTries = 5;

// The end of the side roads is the last chance the road gives a great foe that held out, and each go there wins only
// about one time in four to six: the party goes in three times as often as for a super boss.
inline constexpr int kLastVisitTries = 3 * kSuperBossTries;

// The marker that starts a super boss's battle, the others of its room that start the same one, the row that meets
// it, and the elements of its harm that the row dresses against, each by its share, if it is worth the flairs.
struct SuperBoss {
    std::string marker;
    std::vector<std::string> sameBattle;
    std::string formation;
    std::vector<std::string> row;
    std::vector<std::pair<Element, double>> harm = {};
    // Who of the row, dressed against its harm, wears the faithful crate as well: a hero who wears it rises whole from
    // a coffee, which is worth a flair where nothing else mends.
    std::string wearsTheCrate = {};
};

// Met on a save by its row, who sap it as they strike, up to a few times: a player who has come this far goes in
// again. Whether it fell; if it did not, how each try went is told and what else of its room starts the same battle is
// left be.
bool meetSuperBoss(Journey& trip, const SuperBoss& boss, int tries = kSuperBossTries);

// The same; and if it outlasts every try, the party readies itself as for the hall of mirrors, which waits on the five:
// it takes up the bonus skills that it has found, spends the AP that it has saved, and meets it so again, as many times
// as it is given.
bool meetSuperBossReadiedIfNeeded(Journey& trip, const SuperBoss& boss, int readiedTries = kSuperBossTries);

}  // namespace vm::dev
