// The side legs of Rimedale, played by the thorough road.
#include "overworld/npcs/npcs.h"
#include "playthrough/quest_proofs.h"
#include "playthrough/route.h"

namespace vm::dev {
namespace {

// The king by his camp fire wants eight popcorns, which the valley's camps have given by the time that the golem has
// fallen. No warp cat waits in the valley, so the party walks back up it from the ford, over the undercroft's ice in
// the spiked boots, and down again.
const SideLeg kKingsPopcorn{
    175, "the king's popcorn", {}, {}, questProofs(NPCs::king, "the king's popcorn"), [](Journey& trip) {
        trip.pass({107, 106, 103, 100, 101, 104, 105});
        trip.walker.use("npc0");
        trip.pass({104, 101, 100, 103, 106, 107, 108});
    }};

}  // namespace
}  // namespace vm::dev
