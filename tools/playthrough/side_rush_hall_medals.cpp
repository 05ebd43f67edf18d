// The rush hall of the Temple of Trials come back to at the end of the side roads, for the medals that its battles give
// only under a mode: a boss's fall with every challenge of the cheats page on, and each rush won on "epic". A thorough
// player turns the mode on for the battle and off after.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/battle.h"
#include "battle/player.h"
#include "overworld/map_data.h"
#include "playthrough/challenges.h"
#include "playthrough/epic.h"
#include "playthrough/fight.h"
#include "playthrough/housekeeping.h"
#include "playthrough/route.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "shell/flags.h"
#include "shell/game.h"

namespace vm::dev {
namespace {

constexpr int kHallOfMirrors = 197, kRushHall = 198;
constexpr int kTries = 5;

// The boss rush of the temple's rush hall opens on the desert cyclops between two gem idols, at the party's own level,
// and comes back whenever the party does. It is met on a save, the thirteen turned on only after the save, and run
// from as soon as the cyclops has fallen, for the rest of the rush wins nothing more; then the save is loaded again,
// won, run from or lost, which turns them all off as the save has them, so the road goes on as it stood.
void meetTheCyclopsUnderEveryChallenge(Journey& trip) {
    asForABoss = true;
    for (int go = 0; go < kTries && !Medals::extremeDifficulty.unlocked; ++go) {
        saveAndReload(trip.pilot, 3);
        trip.walker.settle();
        turnChallenges(trip.pilot, everyChallenge(), true);
        leaveOnceHeld = [] { return Medals::extremeDifficulty.unlocked; };
        trip.walker.wayBack = [&trip] { loadGame(trip.pilot, 3); };
        trip.walker.use("foe2");
        trip.walker.wayBack = nullptr;
        leaveOnceHeld = nullptr;
        const FightReport& fought = trip.walker.fights.back();
        trip.pilot.run.say(fmt::format("  the boss rush under every challenge: {}{}", describe(fought),
                                       Medals::extremeDifficulty.unlocked ? ", the cyclops felled" : ""));
        if (!fought.reloaded) loadAgain(trip.pilot, 3);
        trip.walker.settle();
    }
    asForABoss = false;
    for (const auto& [key, on] : everyChallenge()) {
        if (on) throw Fault(fmt::format("the challenge {} stayed on once the save was loaded", key));
    }
}

// The foe, mini-boss and boss rushes, each one battle at the party's own level, wave after wave, are each met on "epic"
// on a save, up to a few goes, for the medal that only "epic" gives for it, and the save is loaded again once one is
// won, so that its spent hoard costs the road nothing. The mini-boss rush ends on the paladin, who drinks fire,
// thunder, ice, water and holy and fears darkness and bio, and where it holds out against the row that the
// friendships bring, it is met as often again by Whiskett, Mireth and Tovrek, whose dark slashes, bow and gas bring
// those two. The super boss rush is not met: on "epic" its second wave, the giga tank's, felled the row at every go.
struct RushOnEpic {
    std::string_view marker;
    Medal& medal;
    std::vector<std::string> thenBy = {};
};

const std::vector<RushOnEpic>& theRushesOnEpic() {
    static const std::vector<RushOnEpic> rushes = {{"foe0", Medals::deathbringer},
                                                   {"foe1", Medals::minibossSlayer, {"Whiskett", "Mireth", "Tovrek"}},
                                                   {"foe2", Medals::bossSlayer}};
    return rushes;
}

// Each rush comes back to the hall whenever the party does, so fewer goes are given than to a boss met once: six in
// place of three won none more on the seeds where three did not.
constexpr int kRushTries = 3;

void meetTheRushesOnEpic(Journey& trip) {
    asForABoss = true;
    for (const auto& [marker, medal, thenBy] : theRushesOnEpic()) {
        if (medal.unlocked) continue;
        bool won = fightOnEpic(trip, std::string(marker), kRushTries);
        if (!won && !thenBy.empty()) {
            trip.field(thenBy);
            won = fightOnEpic(trip, std::string(marker), kRushTries);
            trip.endLeg();
        }
        if (won) loadAgain(trip.pilot, 3);
        trip.walker.settle();
    }
    asForABoss = false;
}

// Late, at the end of the side roads, so that the dice of no other leg's fights move for it: from the shelf down
// through the rift and across the mere into the hall of mirrors, through the crumbled slab into the rush hall, and
// back.
const SideLeg kRushHallMedals{
    294,
    "the rush hall's medals",
    {},
    {"the fifth double beaten", [] { return Flags::EVIL_WHISKETT_DEFEATED.quantity != 0; }},
    {{"medal won: a boss beaten with all thirteen challenges on", [] { return Medals::extremeDifficulty.unlocked; }}},
    [](Journey& trip) {
        if (MapData::mapNo != 141) trip.pass({141});
        trip.pass({140, 125, 120, 121, 122, kHallOfMirrors, kRushHall});
        meetTheCyclopsUnderEveryChallenge(trip);
        meetTheRushesOnEpic(trip);
        trip.pass({kHallOfMirrors, 122, 121, 120, 125});
        upThroughTheRift(trip);
    }};

// A limit break still to use at the end of the side roads is spent in the black stone's battle, where the waves of
// foes that come on and on fill every gauge and no boss stands: whoever carries one stands in the row, and the party
// runs as soon as nobody there carries one. Each go is met on a save, for a go that fells the party takes back what it
// spent; up to a few goes, while one is left.
constexpr int kGoesForTheLastLimits = 3;

std::string namesOf(const std::vector<Player*>& heroes) {
    std::vector<std::string> names;
    for (const Player* hero : heroes) names.push_back(hero->name);
    return fmt::format("{}", fmt::join(names, ", "));
}

void spendTheLimitBreaksLeft(Journey& trip) {
    if (carryingLimitBreaksStillToUse().empty()) return;
    trip.pilot.run.say("  limit breaks still to use, carried by " + namesOf(carryingLimitBreaksStillToUse()));
    if (MapData::mapNo != 141) trip.pass({141});
    trip.pass({140, 125, 120, 121, 122, kHallOfMirrors, kRushHall});
    leaveOnceHeld = [] {
        return std::ranges::none_of(Battle::players, [](const Player* hero) {
            return std::ranges::any_of(std::span(hero->skillsLimit).subspan(1), stillToUse);
        });
    };
    for (int go = 0; go < kGoesForTheLastLimits; ++go) {
        std::vector<Player*> row = carryingLimitBreaksStillToUse();
        if (row.empty()) break;
        for (Player* hero : Game::party) {
            if (std::ranges::count(row, hero) == 0) row.push_back(hero);
        }
        row.resize(std::min<std::size_t>(row.size(), 3));
        std::vector<std::string> names;
        for (const Player* hero : row) names.push_back(hero->name);
        trip.field(names);
        trip.riskyFight("foe4", 1, [](const FightReport&) { return true; });
        trip.pilot.run.say("    the black stone: " + describe(trip.walker.fights.back()));
    }
    leaveOnceHeld = nullptr;
    const std::vector<Player*> left = carryingLimitBreaksStillToUse();
    trip.pilot.run.say(left.empty() ? "  every limit break found is used"
                                    : "  limit breaks still to use, carried by " + namesOf(left));
    trip.pass({kHallOfMirrors, 122, 121, 120, 125});
    upThroughTheRift(trip);
}

// At the very end of the side roads, so that it moves the dice of nothing but the last battle, and only where a limit
// break is still to use.
const SideLeg kTheLimitBreaksLeft{
    300.8, "the limit breaks left",
    {},    {"the fifth double beaten", [] { return Flags::EVIL_WHISKETT_DEFEATED.quantity != 0; }},
    {},    spendTheLimitBreaksLeft};

}  // namespace
}  // namespace vm::dev
