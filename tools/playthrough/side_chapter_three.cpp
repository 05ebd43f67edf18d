// The side legs of Elmstead and the woods, played by the thorough road.
#include "items/items.h"
#include "overworld/npcs/npcs.h"
#include "playthrough/housekeeping.h"
#include "playthrough/quest_proofs.h"
#include "playthrough/route.h"

namespace vm::dev {
namespace {

// Pablo of the farmhouse wants twenty wool and a pair of socks, and Randy of the smithy row ten planks and a coffee:
// the village's own screens hold them, so once it has been toured the party goes round again from the far end. What
// they pay opens the barn and the new house, and each keeps a bottle of milk in a chest, which the town wants later.
// The fights since the harbour may have drunk every cup, so one who has none left buys Randy's at the general store.
const SideLeg kVillageErrands{
    95,
    "village errands",
    {},
    {},
    both(questProofs(NPCs::randy, "Randy's planks"), questProofs(NPCs::pablo, "Pablo's wool")),
    [](Journey& trip) {
        if (Items::coffee.quantity == 0) {
            trip.pass({68, 66, 67, 177});
            trip.walker.use("shop1");
            stockUp(trip.pilot, {{&Items::coffee, 1}});
            trip.pass({67, 66, 64, 65});
        } else {
            trip.pass({68, 66, 64, 65});
        }
        trip.walker.use("npc0");
        trip.pass({64, 62, 63});
        trip.walker.use("npc0");
        trip.pass({62});
        trip.tour({172});
        trip.pass({62, 64, 65});
        trip.tour({171});
        trip.pass({65, 64, 66, 68, 69});
        // Izumi at the orb shrine beyond wants three slimes caught, which the woods and the valley have.
        trip.pass({71});
        trip.walker.use("npc0");
        trip.pass({69});
    }};

// The Humming Stump's goth wants three chocolates, a headband and three spikes, which the woods floor has given by the
// time that the party comes to her screen at its end.
const SideLeg kGothsCharms{
    105, "the goth's charms", {}, {}, questProofs(NPCs::goth, "the goth's charms"), [](Journey& trip) {
        trip.walker.use("npc0");
    }};

// Lenk of Mireth's house wants an ocarina and a headband: the ocarina lies in the upper hollow of the crowns, which
// the stepladder from the canopy's west end reaches, so the party climbs back through the loft once it has it. The
// rebel and the goth have had the headbands found so far, and Lenk waits for the next.
const SideLeg kUpperHollow{
    111,
    "the upper hollow",
    {},
    {},
    {{"reward arrived: the ocarina of the upper hollow", [] { return Items::ocarina.quantity == 1; }}},
    [](Journey& trip) {
        trip.pass({68, 173, 174, 70, 75, 74, 73, 72});
        trip.tour({179});
        trip.pass({72, 73, 74, 75, 70, 174, 173, 68, 66});
    }};

}  // namespace
}  // namespace vm::dev
