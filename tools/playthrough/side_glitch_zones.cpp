// The glitch zones, the misprinted copies of four places behind doorways out of the world, played by the thorough
// road.
#include "overworld/npcs/npcs.h"
#include "playthrough/quest_proofs.h"
#include "playthrough/route.h"
#include "progress/medals.h"
#include "shell/flags.h"

namespace vm::dev {
namespace {

std::vector<Proof> zoneProofs() {
    return {{"reward arrived: the medal for the glitch zones", [] { return Medals::glitch.unlocked; }},
            {"all four glitch zones reached", [] {
                 return Flags::GLITCH_1_REACHED.quantity && Flags::GLITCH_2_REACHED.quantity &&
                        Flags::GLITCH_3_REACHED.quantity && Flags::GLITCH_4_REACHED.quantity;
             }}};
}

// Through a doorway out of the world into its zone, round the zone, and down its ladder into another place.
void throughTheZone(Journey& trip, int zone, int ladderTo) {
    trip.tour({zone});
    trip.pass({ladderTo});
}

// Once the nest, the golem and the mere are behind it, the party has woken every doorway of a game played in no
// custom mode: the outfall's in the woods, the stumps' in the wastelands, the observatory road's by the harbour and
// the palace undercroft's in the valley, past the pond where Gina has waited for her panties, burgers and coffee. The
// Catwalk sets it down by each, and each zone's ladder comes out a walk from a warp cat, the two of the village from
// the river landing's, or in the town, a walk from the Stonefall.
void roundTheZones(Journey& trip) {
    trip.pass({120, 125});
    trip.walker.warpBy("cat9");
    trip.walker.warpBy("cat4");
    trip.pass({84});
    throughTheZone(trip, 145, 71);
    trip.pass({69, 67, 66, 64, 62, 60});
    trip.walker.warpBy("cat8");
    trip.walker.warpBy("cat3");
    trip.pass({48});
    throughTheZone(trip, 144, 66);
    trip.pass({64, 62, 60});
    trip.walker.warpBy("cat8");
    trip.walker.warpBy("cat2");
    trip.pass({36, 35, 34});
    throughTheZone(trip, 146, 28);
    trip.pass({32});
    trip.walker.warpBy("cat2");
    trip.walker.warpBy("cat5");
    trip.pass({101, 100, 89});
    handIn(trip, "npc0", NPCs::gina);
    trip.pass({100, 103, 106, 107});
    throughTheZone(trip, 143, 116);
    trip.pass({113, 114, 123, 124, 125, 120, 189});
}

const SideLeg kGlitchZones{
    201, "the glitch zones", {}, {}, both(zoneProofs(), questProofs(NPCs::gina, "Gina's pond")), roundTheZones};

}  // namespace
}  // namespace vm::dev
