// Every challenge of the cheats page at once, for the medal that a boss's fall gives under all of them: a thorough
// player after it turns them on for one boss that he can meet again, and off once it has fallen.
#include <fmt/format.h>

#include "overworld/map_data.h"
#include "playthrough/challenges.h"
#include "playthrough/fight.h"
#include "playthrough/housekeeping.h"
#include "playthrough/route.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "shell/flags.h"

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

// Late, at the end of the side roads, so that the dice of no other leg's fights move for it: from the shelf down
// through the rift and across the mere into the hall of mirrors, through the crumbled slab into the rush hall, and
// back.
const SideLeg kEveryChallenge{
    294,
    "the thirteen challenges",
    {},
    {"the fifth double beaten", [] { return Flags::EVIL_WHISKETT_DEFEATED.quantity != 0; }},
    {{"medal won: a boss beaten with all thirteen challenges on", [] { return Medals::extremeDifficulty.unlocked; }}},
    [](Journey& trip) {
        if (MapData::mapNo != 141) trip.pass({141});
        trip.pass({140, 125, 120, 121, 122, kHallOfMirrors, kRushHall});
        meetTheCyclopsUnderEveryChallenge(trip);
        trip.pass({kHallOfMirrors, 122, 121, 120, 125});
        upThroughTheRift(trip);
    }};

}  // namespace
}  // namespace vm::dev
