// The orb shrine's warm spring, where the slimes come out with endless health: nothing wears them down and they hit
// softly, so a thorough player sets up his hardest blow there at leisure, then a top critical, and runs once both have
// landed.
#include <fmt/format.h>

#include "capture/summon.h"
#include "capture/summons.h"
#include "overworld/map_data.h"
#include "playthrough/fight.h"
#include "playthrough/housekeeping.h"
#include "playthrough/route.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "progress/save_data.h"

namespace vm::dev {
namespace {

constexpr int kOrbShrine = 71;
// The mouse slimes feel earth most, which Dravik's cataclysmic cut deals; Whiskett's dark slash curses them, and
// Lirien's pulse leaves them heavy, which earth draws on. Once the blow of a million has landed, the row sets up a top
// critical there, with Dravik striking behind the one who staggers, as in the last battle.
void atTheSpring(Journey& trip) {
    if (!trip.walker.stands("foe5")) {
        trip.pilot.run.say("  the mouse slimes are not out");
        return;
    }
    trip.field({"Whiskett", "Dravik", "Lirien"});
    // The doll of Whiskett, called up, makes them unlucky for certain, for the top critical as in the last battle; the
    // summon that it displaces goes back after.
    const Summon* const doll = Summons::find("DollWhiskett");
    Summon* const setAside = doll ? carrySummon(trip.pilot, *doll) : nullptr;
    const int setUpBefore = blowsSetUpAtTheTireless, criticalBefore = blowsSetUpForATopCritical;
    leaveOnceHeld = [] { return Medals::damage4.unlocked && Medals::criticalCondition.unlocked; };
    strikeTheTireless = seekTheTopCritical = true;
    trip.riskyFight("foe5", 1, [](const FightReport&) { return true; });
    strikeTheTireless = seekTheTopCritical = false;
    leaveOnceHeld = nullptr;
    if (setAside) carrySummon(trip.pilot, *setAside, doll);
    trip.pilot.run.say(
        fmt::format("  {}; {} blows set up in full, the hardest blow so far {}; {} set up for a top "
                    "critical",
                    describe(trip.walker.fights.back()), blowsSetUpAtTheTireless - setUpBefore, SaveData::maxDamage,
                    blowsSetUpForATopCritical - criticalBefore));
}

// Late in the side roads, with the party at its strongest and before the lumber room's door counts the medals, down by
// the Catwalk's cat for the village green and back up by the river landing's.
const SideLeg kTheEndlessSlimes{294.5,
                                "the orb shrine's slimes",
                                {},
                                {},
                                {{"medal won: a blow of more than a million", [] { return Medals::damage4.unlocked; }}},
                                [](Journey& trip) {
                                    if (MapData::mapNo != 142) trip.pass({142});
                                    trip.pass({141});
                                    fromTheGullet(trip, "cat7", "cat8", [&trip] {
                                        trip.pass({68, 66, 67, 69, kOrbShrine});
                                        atTheSpring(trip);
                                        trip.pass({69, 67, 66, 64, 62, 60});
                                    });
                                }};

}  // namespace
}  // namespace vm::dev
