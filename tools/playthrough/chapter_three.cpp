// From the Iron Fortress to the raft: the river landing, the village of Elmstead where Mireth grew up, and the Mystic
// Woods, whose floor the axe opens and whose swamp the leafy boots cross, to the raftwright's yard and its cat nest.
#include "items/items.h"
#include "playthrough/route.h"
#include "shell/game.h"

namespace vm::dev {
namespace {

// Out past the last camp, where the hammer breaks the rocks on the way to the river.
const Leg kRiverLanding{80, "river landing", [](Journey& trip) {
                            trip.pass({49});
                            trip.tour({50, 60});
                        }};

// Elmstead, toured as a newcomer would: every house, shop and garden, up to Mireth's house, whose loft keeps the axe.
const Leg kVillage{90, "village", [](Journey& trip) {
                       trip.tour({62, 63, 175, 176});
                       trip.pass({175, 63, 62});
                       trip.tour({64, 65, 169});
                       trip.pass({65, 64});
                       trip.tour({66, 67, 177});
                       trip.pass({67, 66});
                       trip.tour({68, 173, 174});
                       trip.expect(Items::axe.quantity == 1, "the axe");
                       trip.pass({173, 68});
                       trip.tour({69});
                   }};

}  // namespace
}  // namespace vm::dev
