// The side legs of the wastelands and the fortress, and of what their spoils open back at the harbour, played by the
// thorough road.
#include "overworld/npcs/npcs.h"
#include "overworld/world_state.h"
#include "playthrough/quest_proofs.h"
#include "playthrough/route.h"

namespace vm::dev {
namespace {

// Indy of the crater wants ten bombs and ten powders, which the wastelands' foes have dropped by the time that Mireth
// joins. The wall walk's warp cat takes the party up to the Catwalk, and the ferry landing's down by the harbour; the
// crater is two screens up from there, and the way back the same.
const SideLeg kIndysPowder{65, "indy's powder", {}, {}, questProofs(NPCs::indy, "Indy's powder"), [](Journey& trip) {
                               trip.pass({48, 47});
                               trip.byCat("cat3", "cat1", [&trip] {
                                   trip.pass({26, 30, 31});
                                   trip.walker.use("npc0");
                                   trip.pass({30, 26, 22});
                               });
                               trip.pass({48, 49});
                           }};

// The rebel in the fortress's entrance hall wants ten shuriken and a headband, which the river landing's camps have
// given by the time that the party stands at its lane. The landing's warp cat and the wall walk's bring it back to the
// fortress gate.
const SideLeg kRebelsBanner{
    85, "the rebel's banners", {}, {}, questProofs(NPCs::rebel, "the rebel's banners"), [](Journey& trip) {
        trip.byCat("cat8", "cat3", [&trip] {
            trip.pass({48, 49, 57});
            trip.walker.use("npc0");
            trip.pass({49, 48, 47});
        });
    }};

// Moved aside, Indy's monolith bares a hole down into the buried hall, and a second hole beside it leads to the
// dragon's bed; but cracked rocks stand before both, which only the fortress's hammer breaks. So the party comes back
// with it once the rebel's banners are down, by the ferry landing's warp cat.
const SideLeg kSandCave{86,
                        "sand cave",
                        {},
                        {},
                        {{"camp beaten: the buried hall's mimic",
                          [] { return WorldState::entry(WorldState::foeData, 167, 1) == WorldState::kDone; }},
                         {"reward arrived: the buried hall's open chest",
                          [] { return WorldState::entry(WorldState::chestData, 167, 2) == WorldState::kDone; }},
                         {"reward arrived: the two chests behind the buried hall's blocks",
                          [] {
                              return WorldState::entry(WorldState::chestData, 167, 0) == WorldState::kDone &&
                                     WorldState::entry(WorldState::chestData, 167, 1) == WorldState::kDone;
                          }}},
                        [](Journey& trip) {
                            trip.byCat("cat8", "cat1", [&trip] {
                                trip.pass({26, 30, 31});
                                trip.tour({167});
                                trip.pass({31});
                                trip.tour({166});
                                trip.pass({31, 30, 26, 22});
                            });
                        }};

// Wohehiv at the salt camp wants wood and a wooden idol caught, and Bessie at the pottery a friendly dog, which the
// gardens and the wastelands have given by the time that the party stands at the river landing: its warp cat and the
// salt camp's set it down by the one, and the ferry landing's cat takes it back up from near the other. Beside the
// ferry landing, Jerry on the point, there once the tank is beaten, wants his rod, his sunglasses and a beer: the rod
// is in his cellar, behind the crates that the party pushes aside.
const SideLeg kHarbourCatches{
    87,
    "the harbour's catches",
    {},
    {},
    both(both(questProofs(NPCs::wohehiv, "Wohehiv's totem"), questProofs(NPCs::bessie, "Bessie's dog")),
         questProofs(NPCs::jerryB, "Jerry's rod")),
    [](Journey& trip) {
        trip.byCats("cat8", "cat2", "cat1", [&trip] {
            handIn(trip, "npc0", NPCs::wohehiv);
            trip.pass({36, 35, 34, 30, 26, 25});
            handIn(trip, "npc1", NPCs::bessie);
            trip.pass({26, 22, 21, 150});
            trip.tour({151});
            trip.pass({150, 21});
            handIn(trip, "npc0", NPCs::jerryB);
            trip.pass({22});
        });
    }};

}  // namespace
}  // namespace vm::dev
