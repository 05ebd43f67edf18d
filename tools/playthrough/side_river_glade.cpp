// The river glade's ledges, behind the camp of the pink shore that fells a party fresh from the woods, played by the
// thorough road once the Gullet is behind it.
#include "overworld/world_state.h"
#include "playthrough/route.h"

namespace vm::dev {
namespace {

constexpr int kGlade = 61;
constexpr int kCardChest = 1;

// The glade's camp stands before the ledge whose chest keeps a card. A party back from the Gullet comes down on the
// village green by the Catwalk, walks down to the glade, meets the camp on a save and takes what the ledges keep,
// and goes back up by the river landing's cat.
const SideLeg kRiverGladeLedges{
    237,
    "the river glade",
    {},
    {},
    {{"reward arrived: the card on the glade's ledge",
      [] { return WorldState::entry(WorldState::chestData, kGlade, kCardChest) == WorldState::kDone; }}},
    [](Journey& trip) {
        trip.pass({141});
        fromTheGullet(trip, "cat7", "cat8", [&trip] {
            trip.pass({85, 66, 64, 62, 60, 61});
            if (trip.riskyFight("foe1", kCampTries)) trip.walker.explore();
            trip.pass({60});
        });
        trip.pass({142});
    }};

}  // namespace
}  // namespace vm::dev
