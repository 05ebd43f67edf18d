// The Misprint, the page of the world that was printed wrong, behind the temple of the Forgotten Ruins, played by the
// thorough road.
#include <functional>
#include <vector>

#include "items/items.h"
#include "overworld/npcs/npcs.h"
#include "playthrough/housekeeping.h"
#include "playthrough/quest_proofs.h"
#include "playthrough/readying.h"
#include "playthrough/route.h"
#include "playthrough/super_boss.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "shell/flags.h"

namespace vm::dev {
namespace {

// The jewels of the Friends lie in the three cellars of their houses, the harbour's, the village's and the town's,
// which the road has emptied by the time that it has come up from the Gullet. Up the desert stair from the whalebones
// to the ruins in the rain, the temple's sockets take them, its gate opens on a misprint, and whoever steps through it
// has found the world behind the world.
void throughTheTemple(Journey& trip) {
    trip.pass({140, 125});
    trip.byCat("cat9", "cat2", [&trip] {
        // Wakizashi's palisade wants twenty rolls of tape, which only foes drop along the way: the chandler off the
        // anchor square sells what they fell short of.
        if (Items::tape.quantity < wantedByQuests(Items::tape)) {
            trip.pass({28, 24, 23, 27, 153});
            trip.walker.use("shop0");
            stockUp(trip.pilot, {{&Items::tape, wantedByQuests(Items::tape)}});
            trip.pass({27, 23, 24, 28, 32});
        }
        trip.pass({36});
        trip.tour({86, 87});
        trip.pass({88, 137});
        for (int socket = 0; socket < 3; ++socket) trip.walker.use("ped" + std::to_string(socket));
        trip.tour({138});
        trip.pass({137, 88, 87, 86, 36, 32});
    });
    // The sunken court's chest held the third bottle of water that Wakizashi on the Stonefall's landing has wanted,
    // with his wood and tape.
    trip.pass({124, 123});
    handIn(trip, "npc0", NPCs::wakizashi);
    trip.pass({124, 125});
    // The lift down to the Gullet's road is worked from its stand, as on the way in.
    for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
    trip.pass({140, 141});
}

const SideLeg kMisprint{
    212,
    "the misprint",
    {},
    {},
    both({{"reward arrived: the medal for the world behind the world", [] { return Medals::secretWorld.unlocked; }}},
         questProofs(NPCs::wakizashi, "Wakizashi's palisade")),
    throughTheTemple};

// Beyond the misprinted meadow, past the two gates of spikes that its levers lower, the thing that lives in the
// Misprint waits between its pylons: it stands at the party's own level and acts twice a round. Up the desert stair as
// before, from the shelf before the mouth, to meet it on a save, and back.
void toTheMisprintsThing(Journey& trip, const std::function<void()>& meetIt) {
    trip.pass({141, 140, 125});
    trip.byCat("cat9", "cat2", [&] {
        trip.pass({36, 86, 87, 88, 137});
        // The temple's gate opens only to a change of its sockets: a jewel is taken out and set back.
        for (int turn = 0; turn < 2; ++turn) trip.walker.use("ped0");
        trip.pass({138, 139});
        trip.walker.explore({"foe0"});
        meetIt();
        trip.walker.explore();
        trip.pass({138, 137, 88, 87, 86, 36, 32});
    });
    // The lift down to the Gullet's road is worked from its stand, as on the way in.
    for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
    trip.pass({140, 141, 142});
}

// Met on a save as the super bosses are, the hoard spent on it and the row's guard raised, by Dravik and Tovrek, whose
// blades and shells curse and weaken it, with Whiskett; readied first, if asked, as for the hall of mirrors: the bonus
// skills found taken up by the row and the AP saved spent.
void meetTheMisprintsThing(Journey& trip, int tries, bool readied) {
    toTheMisprintsThing(trip, [&trip, tries, readied] {
        const SuperBoss thing{"foe0", {}, "snowflake", {"Dravik", "Tovrek", "Whiskett"}};
        if (readied) {
            trip.field(thing.row);
            takeUpTheBonusSkills(trip);
            spendTheAP(trip);
        }
        asForABoss = true;
        meetSuperBoss(trip, thing, tries);
        asForABoss = false;
    });
}

// It is met first once the hydra is beaten, by the strongest party the road has, as any foe is; it has felled that
// party every time. Nothing wards it from a curse or weakness, which wear its blows and its guard down turn by turn, so
// the party comes back for it as soon as the provisions are laid in and meets it as it met the super bosses. It may
// yet hold out, left at a few hundredths on seed 48, so the party comes back for it once more at the end of the side
// roads, readied as for the hall of mirrors (the bonus skills found taken up and the AP saved spent), as often as at
// every last visit.
const SideLeg kUnderlegs{
    226,
    "underlegs",
    {},
    {},
    {{"boss beaten: the thing in the Misprint", [] { return Flags::UNDERLEGS_DEFEATED.quantity != 0; }}},
    [](Journey& trip) {
        toTheMisprintsThing(trip, [&trip] {
            if (trip.riskyFight("foe0", kCampTries))
                trip.expectOptionalBoss("snowflake");
            else
                trip.tellUnbeaten("snowflake");
        });
    },
    std::vector<SecondGo>{{236, [](Journey& trip) { meetTheMisprintsThing(trip, kSuperBossTries, false); }},
                          {283, [](Journey& trip) { meetTheMisprintsThing(trip, kLastVisitTries, true); }}}};

}  // namespace
}  // namespace vm::dev
