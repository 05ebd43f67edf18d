#include "playthrough/cabinets.h"

#include "overworld/map_data.h"
#include "overworld/world_state.h"
#include "playthrough/housekeeping.h"
#include "shell/flags.h"

namespace vm::dev {

std::vector<Proof> beaten(std::initializer_list<const Cabinet*> cabinets) {
    std::vector<Proof> proofs;
    for (const Cabinet* cabinet : cabinets) {
        proofs.push_back({"boss beaten: " + cabinet->boss, [cabinet] { return cabinet->beaten.quantity != 0; }});
        proofs.push_back({"reward arrived: the prize chest of " + cabinet->boss, [cabinet] {
                              return WorldState::entry(WorldState::chestData, cabinet->room, 0) == WorldState::kDone;
                          }});
    }
    return proofs;
}

void playCabinet(Journey& trip, const Cabinet& cabinet, int tries) {
    const int outside = MapData::mapNo;
    trip.pass({cabinet.room});
    bool won = false;
    for (int tried = 0; tried < tries && !won; ++tried) {
        won = trip.riskyFight("foe0", 1);
        // A lost go only sends the party back into the room, fallen, with its stores spent and whoever came off the
        // bench in the row: a player loads the save that he made before it, in the row that he chose.
        if (!won) loadAgain(trip.pilot, 3);
    }
    if (won) trip.expectOptionalBoss(cabinet.boss, cabinet.mildWhen);
    if (!won) trip.tellUnbeaten(cabinet.boss);
    trip.walker.explore({"foe0"});
    trip.pass({outside});
}

}  // namespace vm::dev
