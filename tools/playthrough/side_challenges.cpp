// The challenges on the cheats page, which make the foes harder and win medals for the battles won under them, taken
// up by the thorough road where the foes stand so far below the party that they are no match even so.
#include <string>

#include <fmt/format.h>

#include "overworld/map_data.h"
#include "playthrough/challenges.h"
#include "playthrough/housekeeping.h"
#include "playthrough/pilot.h"
#include "playthrough/route.h"
#include "progress/medals.h"
#include "progress/save_data.h"

namespace vm::dev {
namespace {

bool bothCounted() {
    return SaveData::battlesWithCounter >= Medals::retaliation.value &&
           SaveData::battlesWithResistance >= Medals::newStrats.value;
}

// The wastelands' camps that come back stand at 12 to 13, and the far cave's at 11: every time that the party goes from
// one part of the world into another, they are all back. A round from the wall walk to the end of the waste and down
// into the far cave meets six, each on the screen that the round comes to it. A few more rounds than the medals need,
// and then the road goes on without them.
struct Camp {
    int map;
    std::string marker;
};
const Camp kTheRound[] = {{48, "foe0"}, {46, "foe1"}, {45, "foe0"}, {45, "foe2"}, {44, "foe1"}, {20, "foe0"}};
constexpr int kMostRounds = 8;

// From the wall walk round the camps and back; the first screen of each part of the world brings them all back.
void goRound(Journey& trip) {
    for (const auto& [map, marker] : kTheRound) {
        if (MapData::mapNo == 48 && map != 48) trip.pass({47});
        if (MapData::mapNo != map) trip.pass({map});
        if (trip.walker.stands(marker)) trip.walker.use(marker);
    }
    trip.pass({44, 45, 46, 47});
}

const SideLeg kTheChallenges{
    224,
    "the challenges",
    {},
    {},
    {{"medal won: thirty battles with the foes' counter-attacks on", [] { return Medals::retaliation.unlocked; }},
     {"medal won: thirty battles with both resistance challenges on", [] { return Medals::newStrats.unlocked; }}},
    [](Journey& trip) {
        if (MapData::mapNo != 141) trip.pass({141});
        fromTheGullet(trip, "cat3", [&trip] {
            turnChallenges(trip.pilot, countedChallenges(), true);
            for (int round = 0; round < kMostRounds && !bothCounted(); ++round) goRound(trip);
            turnChallenges(trip.pilot, countedChallenges(), false);
            trip.pilot.run.say(fmt::format("  battles won with the counter-attacks on: {}; with both resistances: {}",
                                           SaveData::battlesWithCounter, SaveData::battlesWithResistance));
        });
    }};

}  // namespace
}  // namespace vm::dev
