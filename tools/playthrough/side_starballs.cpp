// Maya of the blossom reach, Canela of the graveyard and Roku of the powder row, whose seven starballs are the rewards
// of seven quests, two of them Maya's and Canela's, played by the thorough road.
#include <fmt/format.h>

#include "items/items.h"
#include "overworld/npcs/npcs.h"
#include "playthrough/quest_proofs.h"
#include "playthrough/route.h"
#include "progress/medals.h"
#include "shell/flags.h"

namespace vm::dev {
namespace {

// The stands of the gate's old riddle: three heads left on every other stand.
constexpr int kRiddleStands[] = {1, 3, 5};

void useStands(Journey& trip) {
    for (const int stand : kRiddleStands) trip.walker.use(fmt::format("ped{}", stand));
}

// Maya wants three stone heads, and gives them back. The river cannot be walked back up, and every head stands on the
// gate by now: so the party comes to the gate from the valley, takes the heads off every other stand, which answers
// the gate's old riddle, and leaves by the cold reach, whose ice the gate's opening cleared, through the valley to
// the town. On the way Canela at the graveyard wants the seven passes that the obsidian boulders there swallow. The
// Catwalk sets the party down at the river landing, above Maya, and the river carries it back down to the gate, where
// the heads go home; and Roku, at the powder row once Albrecht's house has gone up, wants the seven starballs that the
// quests give, Maya's and Canela's the last of them.
void gatherTheStarballs(Journey& trip) {
    trip.pass({141, 140, 125});
    trip.walker.warpBy("cat9");
    trip.walker.warpBy("cat5");
    trip.pass({105, 102, 91});
    useStands(trip);
    trip.expect(Items::stonehead.quantity == 3, "three stone heads taken off the gate");
    trip.walker.use("chest4");
    trip.pass({90, 89, 100, 103, 106, 107, 108, 115, 112, 113});
    trip.walker.use("npc0");
    for (const char* camp : {"foe2", "foe3", "foe4"}) trip.riskyFight(camp, kCampTries);
    handIn(trip, "npc0", NPCs::canela);
    trip.pass({114, 123, 124, 125});
    trip.walker.warpBy("cat9");
    trip.walker.warpBy("cat8");
    trip.pass({98});
    handIn(trip, "npc0", NPCs::maya);
    trip.pass({97, 96, 95, 94, 93, 92, 91});
    useStands(trip);
    trip.expect(Flags::TUNDRA_REACHED.quantity == 1 && Items::stonehead.quantity == 0, "the heads home on the gate");
    trip.pass({102, 105, 104, 101, 100, 103, 106, 107, 108, 115, 112, 113, 116});
    handIn(trip, "npc0", NPCs::roku);
    trip.pass({113, 114, 123, 124, 125});
    // The lift down to the Gullet's road is worked from its stand, as on the way in.
    for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
    trip.pass({140, 141, 142});
}

const SideLeg kTheSevenStarballs{
    225,
    "the seven starballs",
    {},
    {},
    both(both({{"reward arrived: the medal for the gate's riddle", [] { return Medals::codeBreaker.unlocked; }}},
              questProofs(NPCs::maya, "Maya's heads")),
         both(questProofs(NPCs::canela, "Canela's passes"), questProofs(NPCs::roku, "Roku's starballs"))),
    gatherTheStarballs};

}  // namespace
}  // namespace vm::dev
