// The Old Archive under the point west of the last islands: eight old games in their cabinets, two chains of four
// that switch on one after another, and the two machines below that run each chain at once, played by the thorough
// road.
#include <array>

#include <fmt/format.h>

#include "overworld/world_state.h"
#include "playthrough/housekeeping.h"
#include "playthrough/readying.h"
#include "playthrough/sea.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm::dev {
namespace {

constexpr int kPoint = 312, kDoorRoom = 315, kGamesHall = 316, kRushRoom = 317;
// A game lost only sends the party back to the hall, and is tried again as often as a bout in the arena; a machine,
// which runs a whole chain of games at once, a few times fewer.
constexpr int kGameTries = 8, kMachineTries = 5;
// The markers of the protector's game, the rafflesia's and the last game of the second chain.
constexpr int kProtector = 6, kRafflesia = 7;

// The hall's games in the order that their chains open, each with its flag once won.
const std::array<const Flag*, 8> kGamesWon{&Flags::QTX1A_DONE, &Flags::QTX1B_DONE, &Flags::QTX2A_DONE,
                                           &Flags::QTX2B_DONE, &Flags::QTX3A_DONE, &Flags::QTX3B_DONE,
                                           &Flags::QTX4A_DONE, &Flags::QTX4B_DONE};

bool prizeTaken(int room, int chest) {
    return WorldState::entry(WorldState::chestData, room, chest) == WorldState::kDone;
}

// The first game of each chain, open from the start, is won on every seed so far; the later ones, whose giga golem,
// sandworm, jack, protector, rafflesia and praetorian stand at the party's own level, only on some, and are told.
std::vector<Proof> archiveProofs() {
    std::vector<Proof> proofs;
    for (int game : {1, 5}) {
        proofs.push_back({fmt::format("old game {} won, and its prize chest taken", game),
                          [game] { return kGamesWon[game - 1]->quantity != 0 && prizeTaken(kGamesHall, game); }});
    }
    return proofs;
}

// How the games and the machines stand once the party leaves.
std::string tally() {
    std::string games;
    for (int game = 1; game <= 8; ++game) {
        if (kGamesWon[game - 1]->quantity != 0) games += fmt::format("{}{}", games.empty() ? "" : ", ", game);
    }
    return fmt::format("  the old games won: {} of 8; the pair's machine {}, the three's {}",
                       games.empty() ? "none" : games, prizeTaken(kRushRoom, 2) ? "won" : "not won",
                       prizeTaken(kRushRoom, 3) ? "won" : "not won");
}

// Each game on a save, again if it is lost, as a player would: a game lost only sends the party back to the hall. Each
// ends in a boss of its own, and the whole game is fought as a boss is, with the hoard and the row's guards. A game
// of the hall that outlasts every go is met as often again once the party has readied itself, as a player stuck before
// it would: the bonus skills that it has found taken up and the AP that it has saved spent (on seed 12 the praetorian
// outlasted eight goes, left at 9 to 61 %); a machine, which only runs the games again, is not. A game left unbeaten
// keeps the rest of its chain dark, so one that holds out even then is met again with the difficulty turned down, a
// step at a time, and the difficulty put back after: the protector's last wave outlasted all sixteen goes on some
// seeds. Says whether the chain was won to its end.
bool playChain(Journey& trip, int first, int count, int tries = kGameTries, bool againReadied = true) {
    asForABoss = dispelTheRaised = true;
    bool won = true;
    for (int marker = first; won && marker < first + count; ++marker) {
        // The praetorian fears wind, bombs, thunder and water, and its sweeping blast fells outright as often as not;
        // the protector, half a million strong behind the clay folk that it calls back, fears water and darkness
        // and drinks thunder. Against both, Whiskett, whose slashes bring those elements and whose nine lives see
        // the row through the blasts, takes Dravik's place; between them, the rafflesia meets Dravik again.
        if (marker >= kProtector) trip.field({marker == kRafflesia ? "Dravik" : "Whiskett", "Mireth", "Tovrek"});
        const std::string game = fmt::format("foe{}", marker);
        won = trip.riskyFight(game, tries);
        if (!won && againReadied) {
            trip.pilot.run.say(fmt::format("  old game {} held out {} goes: the party readies itself and goes in again",
                                           marker, tries));
            takeUpTheBonusSkills(trip);
            spendTheAP(trip);
            won = trip.riskyFight(game, tries);
        }
        const bool turnedDown = !won && againReadied;
        if (turnedDown) {
            won = wonTurnedDown(trip.pilot, [&] {
                trip.pilot.run.say(fmt::format("  old game {} held out every go: on \"{}\" the party goes in again",
                                               marker, Options::difficultyName()));
                return trip.riskyFight(game, tries);
            });
        }
        if (won)
            trip.expectOptionalBoss(trip.walker.fights.back().formation,
                                    turnedDown ? "on a difficulty turned down" : "");
        if (!won) trip.tellUnbeaten(trip.walker.fights.back().formation);
    }
    asForABoss = dispelTheRaised = false;
    return won;
}

// From the islands, where the party first comes to the point: the old games stand at the party's own level, stronger
// the further it has passed the level of the islands.
const SideLeg kArchive{189, "the archive", {}, {}, archiveProofs(), [](Journey& trip) {
                           trip.pass({kPoint, kDoorRoom});
                           trip.walker.explore();
                           trip.pass({kGamesHall});
                           // The old games take only the first two or three of the party into their battles, and
                           // nobody stands by: Dravik leads, with Mireth and Tovrek, who mend, behind him.
                           trip.field({"Dravik", "Mireth", "Tovrek"});
                           // The first game of each chain is open from the start; each win switches on the next.
                           const bool pairsWon = playChain(trip, 1, 4);
                           const bool threesWon = playChain(trip, 5, 4);
                           trip.field({"Dravik", "Mireth", "Tovrek"});
                           trip.walker.explore();
                           // The end of each chain switches on its machine below. The three's runs the second
                           // chain's games one after another, whose protector and praetorian fell Dravik's row, and
                           // Whiskett takes his place there as in their games.
                           trip.pass({kRushRoom});
                           if (pairsWon) playChain(trip, 1, 1, kMachineTries, false);
                           if (threesWon) {
                               trip.field({"Whiskett", "Mireth", "Tovrek"});
                               playChain(trip, 2, 1, kMachineTries, false);
                               trip.field({"Dravik", "Mireth", "Tovrek"});
                           }
                           trip.walker.explore();
                           trip.pilot.run.say(tally());
                           trip.pass({kGamesHall, kDoorRoom, kPoint, 310});
                           sailHome(trip);
                       }};

}  // namespace
}  // namespace vm::dev
