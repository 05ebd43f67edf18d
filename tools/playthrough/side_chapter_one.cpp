// The side legs of the harbour and the jungle around it, played by the thorough road.
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "overworld/npcs/npcs.h"
#include "overworld/world_state.h"
#include "playthrough/pastimes.h"
#include "playthrough/quest_proofs.h"
#include "playthrough/route.h"
#include "progress/medals.h"
#include "registry.h"
#include "shell/flags.h"

namespace vm::dev {
namespace {

// Molly of the pottery asks for five pots, and the harbour's and the jungle's pedestals hold five between them: the
// last stands on the whalebones, which a newcomer sees on his way to the cyclops. So she is seen again once he has
// fallen, back the way that he came and down through the jungle, before the Ice Cave.
const SideLeg kMollysPots{45, "molly's pots", {}, {}, questProofs(NPCs::molly, "Molly's pots"), [](Journey& trip) {
                              trip.pass({28, 32, 36, 35, 34, 30, 26, 25});
                              trip.walker.use("npc0");
                              trip.pass({26, 30, 34, 35, 36, 32, 28, 24});
                          }};

// Moody of the ice works wants a coffee, an energy drink and a bru for his breakfast, which the party holds once it has
// come through the desert; his screen is the one above the cyclops's door.
const SideLeg kMoodysBreakfast{
    46, "moody's breakfast", {}, {}, questProofs(NPCs::moody, "Moody's breakfast"), [](Journey& trip) {
        trip.pass({28});
        trip.walker.use("npc0");
        trip.pass({24});
    }};

// The salt camp's warp cat wakes once the whalebones have been seen, and the Catwalk's first cat always leads to the
// garden before the Grand Gallery: its three screens, with their chests and camps, are open to anyone, the mansion
// above them only to one with medals enough.
const SideLeg kGalleryGardens{47,
                              "gallery gardens",
                              {},
                              {},
                              {{"reward arrived: the chests of the gallery's gardens",
                                [] {
                                    return WorldState::entry(WorldState::chestData, 38, 1) == WorldState::kDone &&
                                           WorldState::entry(WorldState::chestData, 38, 2) == WorldState::kDone;
                                }}},
                              [](Journey& trip) {
                                  trip.pass({28, 32});
                                  trip.byCat("cat2", "cat0", [&trip] {
                                      trip.tour({38, 37});
                                      trip.pass({38});
                                      trip.tour({39});
                                      trip.pass({38});
                                  });
                                  trip.pass({28, 24});
                              }};

// Once a visitor has ten medals, the stewards stand aside from the mansion's doors: the entrance hall hangs the
// collector's favourite pictures, and the halls beside it, reached from the side gardens, the rest that are open to so
// few medals.
const SideLeg kGalleryMansion{
    49,
    "gallery mansion",
    {},
    {"ten medals won", [] { return Medals::countMedals() >= 10; }},
    {{"medal won: a painting of the mansion viewed", [] { return Medals::artConnoisseur.unlocked; }}},
    [](Journey& trip) {
        trip.pass({28, 32});
        trip.byCat("cat2", "cat0", [&trip] {
            trip.tour({41});
            viewPainting(trip.pilot, trip.walker, "painting0");
            trip.pass({38, 37});
            trip.tour({40});
            trip.pass({37, 38, 39});
            trip.tour({42});
            trip.pass({39, 38});
        });
        trip.pass({28, 24});
    }};

// The rooms off the mansion's two halls open one by one as the medals mount up, each with its chests, but for the one
// hidden among them: back up from the Gullet, a player tours those that his medals open, by the last camp's warp cat
// and the Catwalk's first.
struct GalleryRoom {
    int map, medals, hall;
    std::vector<int> chests;
};
const GalleryRoom kRoomsOffTheHalls[] = {{159, 20, 40, {0, 1, 2, 3, 5}},
                                         {161, 30, 40, {0, 1, 2, 3, 4}},
                                         {160, 40, 42, {0, 1, 2, 3, 4}},
                                         {162, 50, 42, {0, 1, 2, 3, 4}}};

// The medals counted as the party came back to the gallery, which chose the rooms.
int medalsAtTheGallery = 0;

const SideLeg kGalleryRooms{
    211,
    "gallery rooms",
    {},
    {"twenty medals won", [] { return Medals::countMedals() >= kRoomsOffTheHalls[0].medals; }},
    {{"reward arrived: the chests of the rooms that the medals opened",
      [] {
          return std::ranges::all_of(kRoomsOffTheHalls, [](const GalleryRoom& room) {
              return room.medals > medalsAtTheGallery || std::ranges::all_of(room.chests, [&](int chest) {
                         return WorldState::entry(WorldState::chestData, room.map, chest) == WorldState::kDone;
                     });
          });
      }}},
    [](Journey& trip) {
        trip.pass({140, 125});
        trip.byCat("cat9", "cat0", [&trip] {
            medalsAtTheGallery = Flags::MEDAL_COUNT.quantity;
            trip.pilot.run.say(fmt::format("  the gallery counts {} medals", medalsAtTheGallery));
            for (const int hall : {40, 42}) {
                const int garden = hall == 40 ? 37 : 39;
                trip.pass({garden, hall});
                for (const GalleryRoom& room : kRoomsOffTheHalls) {
                    if (room.hall != hall || room.medals > medalsAtTheGallery) continue;
                    trip.tour({room.map});
                    trip.pass({hall});
                }
                trip.pass({garden, 38});
            }
        });
        // The lift down to the Gullet's road is worked from its stand.
        for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
        trip.pass({140, 141});
    }};

}  // namespace
}  // namespace vm::dev
