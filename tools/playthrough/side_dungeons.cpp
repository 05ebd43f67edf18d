// The optional dungeons beside the road, whose bosses fight at the party's own level, played by the thorough road.
#include "playthrough/route.h"
#include "shell/flags.h"

namespace vm::dev {
namespace {

// The caves behind the town's cliffs ring with crystal: west of their mouth, past the bell gallery, the ember forge,
// where the fire golem keeps its rock bits about it. It fears water and ice, which Dravik's geysers and frost, Lirien's
// storms and Mireth's arrows bring, and is met on a save, by them.
const SideLeg kEmberForge{
    187,
    "ember forge",
    {},
    {},
    {{"boss beaten: the fire golem of the ember forge", [] { return Flags::SUPER_GOLEM_DEFEATED.quantity != 0; }}},
    [](Journey& trip) {
        trip.pass({216});
        trip.tour({215});
        trip.pass({212});
        trip.walker.explore({"foe1"});
        trip.field({"Dravik", "Lirien", "Mireth"});
        if (trip.riskyFight("foe1", kCampTries)) trip.expectOptionalBoss("superboss4");
        trip.walker.explore();
        trip.pass({215, 216, 117});
    }};

}  // namespace
}  // namespace vm::dev
