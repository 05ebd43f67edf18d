// The glitch behind the market street's glitch door, which the thorough road meets once it is strong enough.
#include "playthrough/route.h"
#include "playthrough/walker.h"
#include "progress/medals.h"
#include "shell/flags.h"

namespace vm::dev {
namespace {

// Behind the door that the four glitch zones open on the town's market street, past the cultists' screen, the glitch
// and its clones: every element mends them and every blow of theirs fells whoever it lands on, so the row gives
// itself second lives, mends no health and raises no guard, wakes its fallen, and strikes the glitch itself with
// blows of no element, leaving be the clones that it calls back into every empty place. As every blow fells, the
// fight may go either way: if it holds out, the party comes back for it after the hall of mirrors.
void meetTheGlitch(Journey& trip) {
    fromTheShelfToTown(trip, [&trip] {
        trip.pass({112, 147, 148});
        // Whiskett's and Dravik's blades and Lirien's staff carry no element.
        trip.field({"Whiskett", "Dravik", "Lirien"});
        if (trip.riskyFight("foe0", kCampTries))
            trip.expectOptionalBoss("glitch", "as the glitch, whose every blow fells, may fall before it lands one");
        trip.walker.explore({"foe0"});
        trip.pass({147, 112, 113});
    });
}

const SideLeg kTheGlitch{235,
                         "market glitch",
                         {},
                         {},
                         {{"the cultists' screen behind the market street's glitch door reached",
                           [] { return Flags::EVIL_REACHED.quantity != 0; }},
                          {"boss beaten: the glitch", [] { return Flags::GLITCH_DEFEATED.quantity != 0; }},
                          {"medal won: the glitch beaten", [] { return Medals::reformat.unlocked; }}},
                         meetTheGlitch,
                         {243, meetTheGlitch}};

}  // namespace
}  // namespace vm::dev
