// From the raft down the Opal River from the landing, gathering the six stone heads that open its gate on Rimedale.
#include <fmt/format.h>

#include "items/items.h"
#include "playthrough/route.h"
#include "shell/flags.h"

namespace vm::dev {
namespace {

const std::vector<std::string> kRiverScreens{"map 90", "map 91", "map 92", "map 93", "map 94",
                                             "map 95", "map 96", "map 97", "map 98", "map 99"};

// Afloat from the landing's jetty onto the river, up to the lagoon under the glade and back, and then downstream with
// the current, screen by screen, to the cold reach at its west end. Six of its screens keep a stone head on a stand.
const Leg kRiver{140, "river", kRiverScreens, [](Journey& trip) {
                     trip.pass({64, 62, 60, 98});
                     // The river's strongest camps are a match for a party that has been to the stones, not for one
                     // that has come down from the woods: they stand off the way, and are left be.
                     trip.walker.explore({"foe0", "chest3"});  // the chest lies behind the camp
                     trip.pass({99});
                     trip.walker.explore({"foe1"});
                     trip.pass({98, 97});
                     trip.walker.explore({"foe0", "foe2"});
                     trip.pass({96});
                     trip.walker.explore({"foe2"});
                     trip.pass({95});
                     trip.walker.explore({"foe2", "ped0", "chest1", "chest4"});
                     trip.tour({94, 93, 92, 91, 90});
                     trip.expect(Items::stonehead.quantity == 6, "the six stone heads");
                 }};

// Back up the bank to the gate, whose six stands take the heads and open it on the valley.
const Leg kOpalGate{150, "opal gate", kRiverScreens, [](Journey& trip) {
                        trip.pass({91});
                        for (int stand = 0; stand < 6; ++stand) trip.walker.use(fmt::format("ped{}", stand));
                        trip.expect(Flags::TUNDRA_REACHED.quantity == 1, "the gate to have opened");
                    }};

}  // namespace
}  // namespace vm::dev
