// The harbour's back rooms and cellars, and the fortress's corridor under its walls, which the story never sends the
// party into, played by the thorough road.
#include "items/items.h"
#include "overworld/world_state.h"
#include "playthrough/route.h"

namespace vm::dev {
namespace {

Proof chestsTaken(const std::string& what, int map, std::initializer_list<int> chests) {
    return {"reward arrived: " + what, [map, chests = std::vector(chests)] {
                return std::ranges::all_of(chests, [map](int chest) {
                    return WorldState::entry(WorldState::chestData, map, chest) == WorldState::kDone;
                });
            }};
}

// The corridor under the walls runs from the far cells, and keeps the only magnetic boots in the land.
const SideLeg kFortressCorridor{
    75,
    "fortress corridor",
    {},
    {},
    {chestsTaken("the corridor's chests", 59, {1, 2}),
     {"reward arrived: the magnetic boots", [] { return Items::magneticboots.quantity > 0; }}},
    [](Journey& trip) {
        trip.pass({53, 52, 51});
        trip.tour({59});
        trip.pass({51, 52, 53, 57});
    }};

// The angler's house opens once the tank is beaten, and his cellar keeps his sunglasses and his rod behind stacked
// crates; the hammer breaks the stone that fell before the grocer's hatch. The wall walk's warp cat and the ferry
// landing's take the party from the fortress gate to the harbour, where the consoles of Dravik's house and the
// chandler's are played on the way.
const SideLeg kHarbourHouses{76,
                             "harbour houses",
                             {},
                             {},
                             {chestsTaken("the angler's chests", 150, {0, 1}),
                              chestsTaken("the sunglasses and the rod in the angler's cellar", 151, {1, 2}),
                              chestsTaken("the grocer's cold store's chest", 155, {0})},
                             [](Journey& trip) {
                                 trip.pass({49, 48, 47});
                                 trip.byCat("cat3", "cat1", [&trip] {
                                     // Dravik plays his own console on the way.
                                     trip.pass({152});
                                     trip.walker.use("sign0");
                                     trip.pass({22, 21});
                                     trip.tour({150, 151});
                                     trip.pass({150, 21, 22, 23, 27, 153});
                                     trip.walker.use("sign0");
                                     trip.pass({27, 154});
                                     trip.tour({155});
                                     trip.pass({154, 27, 23, 22});
                                 });
                                 trip.pass({48, 49, 57});
                             }};

// Once the axe has come from Mireth's loft, it fells the tree that has grown over the outfitter's back yard, whose
// chest keeps a card, and his yard door leads into the stockroom, where a crate stands over the hatch down to the
// Friends of the Stone. The stone hollow's warp cat and the salt camp's take the party there and back, once the raft
// is won.
const SideLeg kCultCellar{
    127,
    "cult cellar",
    {},
    {},
    {chestsTaken("the back yard's chest", 35, {1}), chestsTaken("the chests of the Friends of the Stone", 158, {0, 1})},
    [](Journey& trip) {
        trip.byCat("cat4", "cat2", [&trip] {
            trip.pass({36, 35});
            if (WorldState::entry(WorldState::chestData, 35, 1) != WorldState::kDone) trip.walker.use("chest1");
            trip.walker.goThrough("door2");
            trip.pass({158});
            for (const char* camp : {"foe0", "foe1"}) trip.riskyFight(camp, kCampTries);
            trip.walker.explore();
            trip.pass({157, 35, 36, 32});
        });
    }};

}  // namespace
}  // namespace vm::dev
