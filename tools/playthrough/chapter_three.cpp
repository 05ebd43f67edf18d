// From the Iron Fortress into the Mystic Woods: the river landing, the village of Elmstead where Mireth grew up, and
// the woods floor that the axe opens, with the hollow trees that people live in.
#include "items/items.h"
#include "playthrough/route.h"

namespace vm::dev {
namespace {

// Out past the last camp to the river landing, whose lane runs north into the village.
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

// The old road west of the green, grown shut by a young tree that the axe fells, into the swamp's edge; above it the
// forest floor, from the Great Beech west to the Humming Stump, whose great trees are hollow and lived in.
const Leg kWoodsFloor{100, "woods floor", [](Journey& trip) {
                          trip.pass({68, 66, 85});
                          trip.walker.explore();
                          trip.tour({80, 180});
                          trip.pass({80});
                          trip.tour({79, 182});
                          trip.pass({79});
                          trip.tour({78, 77, 178});
                          trip.pass({77});
                      }};

}  // namespace
}  // namespace vm::dev
