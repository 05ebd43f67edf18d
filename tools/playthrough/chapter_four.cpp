// From the raft down the Opal River from the landing, gathering the six stone heads that open its gate, and through
// the gate into Rimedale, whose palace keeps the spiked boots that cross the ice before the water golem's ford.
#include <fmt/format.h>

#include "battle/player.h"
#include "items/items.h"
#include "playthrough/route.h"
#include "playthrough/tactics.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

const std::vector<std::string> kRiverScreens{"map 90", "map 91", "map 92", "map 93", "map 94",
                                             "map 95", "map 96", "map 97", "map 98", "map 99"};

std::vector<std::string> valleyNeeds() {
    std::vector<std::string> needs = kRiverScreens;
    for (const int map : {89, 100, 101, 102, 103, 104, 105, 106, 107, 108}) needs.push_back(fmt::format("map {}", map));
    return needs;
}

// Afloat from the landing's jetty onto the river, up to the lagoon under the glade and back, and then downstream with
// the current, screen by screen, to the cold reach at its west end. Six of its screens keep a stone head on a stand.
const Leg kRiver{140, "river", kRiverScreens, [](Journey& trip) {
                     // Past the village the camps can fell a party that meets them unready, so a player saves first.
                     trip.meetCampsOnASave();
                     trip.pass({64, 62, 60, 98});
                     // The river's strongest camps stand off the way, with the chests behind them: a match for a
                     // party that has been to the stones, not yet for one that has come down from the woods. Each is
                     // met on a save, and left be if it fells the party every time.
                     trip.walker.explore();
                     trip.tour({99});
                     trip.pass({98});
                     trip.tour({97, 96, 95, 94, 93, 92, 91, 90});
                     trip.expect(Items::stonehead.quantity == 6, "the six stone heads");
                 }};

// Back up the bank to the gate, whose six stands take the heads and open it on the valley.
const Leg kOpalGate{150, "opal gate", kRiverScreens, [](Journey& trip) {
                        trip.pass({91});
                        for (int stand = 0; stand < 6; ++stand) trip.walker.use(fmt::format("ped{}", stand));
                        trip.expect(Flags::TUNDRA_REACHED.quantity == 1, "the gate to have opened");
                    }};

// Rimedale, from the fallen stone below the gate by the king's camp and the palace of ice to the lakes and the
// fishers' fields of the west, then south over the runestones and the cairns to the palace's undercroft, where the
// spiked boots are kept.
const Leg kValley{160, "valley", valleyNeeds(), [](Journey& trip) {
                      trip.tour({102});
                      // The camp by the king's fire comes back, and is stronger than anything else below the gate.
                      trip.tour({105});
                      trip.tour({104});
                      // The bowl on the lake's far shore is left for now: the walker finds no stride over the ice to
                      // its side.
                      trip.pass({101});
                      trip.walker.explore({"ped0"});
                      // The field's pearl golem and its knight are the strongest camp of the lakes, and the monoliths'
                      // three waves by the fishers' huts come close: both are met on a save, before the wolves that
                      // come back on the field, who fight in the snow, which freezes the row as they strike.
                      trip.pass({100});
                      trip.riskyFight("foe1", kCampTries);
                      trip.riskyFight("foe5", kCampTries);
                      trip.walker.explore();
                      // North of the field, under the crags, the sisters skate on the frozen pond.
                      trip.tour({89});
                      trip.pass({100});
                      trip.tour({103, 106});
                      // The guards of the undercroft's way east are a match for a party that has been to the stones.
                      trip.pass({107});
                      // The fallen who haunt the hall come back, and are as strong as the guards; the defenders by the
                      // far stair are stronger still.
                      trip.walker.explore({"foe0"});
                      trip.riskyFight("foe0", kCampTries);
                      trip.expect(Items::spikedboots.quantity == 1, "the spiked boots");
                  }};

// Over the undercroft's ice to the ford, where the water golem blocks the way east into the pines.
const Leg kGolem{170, "golem", valleyNeeds(), [](Journey& trip) {
                     // The AP that the valley paid goes on the guards that the row raises against a boss.
                     for (int level = 0; level < 5; ++level)
                         trip.syllabus.insert(trip.syllabus.end(), {&Spells::barrier, &Spells::protect});
                     trip.pass({108});
                     trip.walker.explore({"foe4"});
                     // The golem is the first foe worth all that the party has kept.
                     spendTheHoard = true;
                     // He fears ice, which Lirien's storms, Dravik's glaive and Mireth's frost arrows all bring: a row
                     // that strikes at his weakness with every hand ends the fight before his spells on the whole row
                     // wear it down, while the hoard's burgers and pizzas mend it.
                     trip.field({"Dravik", "Lirien", "Mireth"});
                     // He stands across the road: he is met on a save, and again if he fells the row.
                     if (!trip.riskyFight("foe4", kCampTries)) throw Fault("the party fell to the golem three times");
                     trip.expectRealFight("boss4");
                     trip.expect(Flags::GOLEM_DEFEATED.quantity != 0, "the golem to have been beaten");
                 }};

}  // namespace
}  // namespace vm::dev
