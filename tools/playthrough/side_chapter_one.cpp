// The side legs of the harbour and the jungle around it, played by the thorough road.
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "overworld/map_data.h"
#include "overworld/npcs/npcs.h"
#include "overworld/world_state.h"
#include "playthrough/cabinets.h"
#include "playthrough/pastimes.h"
#include "playthrough/quest_proofs.h"
#include "playthrough/route.h"
#include "playthrough/super_boss.h"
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
                                  // The gardens' camps stand a little above the party, whatever its level, and
                                  // are met on a save.
                                  trip.byCat("cat2", "cat0", [&trip] {
                                      trip.meetCampsOnASave([&trip] {
                                          trip.tour({38, 37});
                                          trip.pass({38});
                                          trip.tour({39});
                                          trip.pass({38});
                                      });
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

// The rooms off the mansion's halls open one by one as the medals mount up, each with its chests, but for the one
// hidden among them: back up from the Gullet, a player tours those that his medals open, by the last camp's warp cat
// and the Catwalk's first, and comes back once more before the last battle for those that the medals since have
// opened.
// The print room up the east hall's last stair, which opens at 80, keeps a card among its plan chests, and its
// folded paper comes back to life whenever the party comes back, a little above the party's level: it is met on a save,
// as the gardens' camps are.
struct GalleryRoom {
    int map, medals, hall;
    std::vector<int> chests;
    bool crates = false;  // whose last chest is the thanks for its crates set in their bays
    bool camp = false;    // where a camp stands
};
const GalleryRoom kRoomsOffTheHalls[] = {{159, 20, 40, {0, 1, 2, 3, 5}},          {161, 30, 40, {0, 1, 2, 3, 4}},
                                         {160, 40, 42, {0, 1, 2, 3, 4}},          {162, 50, 42, {0, 1, 2, 3, 4}},
                                         {165, 60, 41, {0, 1, 3, 4}, true},       {164, 70, 41, {0, 1, 2, 4, 5}},
                                         {336, 80, 42, {0, 1, 2, 3}, false, true}};

// The medals counted as the party last came to the gallery, which chose the rooms.
int medalsAtTheGallery = 0;

bool opened(const GalleryRoom& room) {
    return room.medals <= medalsAtTheGallery;
}

bool emptied(const GalleryRoom& room) {
    return std::ranges::all_of(room.chests, [&](int chest) {
        return WorldState::entry(WorldState::chestData, room.map, chest) == WorldState::kDone;
    });
}

// Each hall's rooms that the medals have opened and that are not emptied yet. The side halls are reached through
// their gardens, the entrance hall from the mansion's own garden.
void tourTheRooms(Journey& trip) {
    medalsAtTheGallery = Flags::MEDAL_COUNT.quantity;
    trip.pilot.run.say(fmt::format("  the gallery counts {} medals", medalsAtTheGallery));
    for (const int hall : {40, 42, 41}) {
        const auto waiting = [&](const GalleryRoom& room) {
            return room.hall == hall && opened(room) && !emptied(room);
        };
        if (std::ranges::none_of(kRoomsOffTheHalls, waiting)) continue;
        const int garden = hall == 40 ? 37 : 39;
        if (hall != 41) trip.pass({garden});
        trip.pass({hall});
        for (const GalleryRoom& room : kRoomsOffTheHalls) {
            if (!waiting(room)) continue;
            if (room.camp)
                trip.meetCampsOnASave([&] { trip.tour({room.map}); });
            else
                trip.tour({room.map});
            if (room.crates) {
                trip.walker.solvePuzzle();
                trip.walker.explore();
            }
            trip.pass({hall});
        }
        if (hall != 41) trip.pass({garden});
        trip.pass({38});
    }
}

const Proof kRoomsEmptied{"reward arrived: the chests of the rooms that the medals opened", [] {
                              return std::ranges::all_of(kRoomsOffTheHalls, [](const GalleryRoom& room) {
                                  return !opened(room) || emptied(room);
                              });
                          }};

// Up the west hall's last barred stair, whose grille stands aside at ninety medals, the lumber room, where a treasure
// chest has got out of its gold cabinet: it is met as every cabinet is, and as often as at every last visit, since the
// door opens so late that this is the one chance the road gives it, and its prize chest holds the one card that no
// chest of the world does. A thorough game comes to the door with the medals that the epic difficulty and the
// challenges win, and so with ninety and more: one whose door stays barred has fallen short.
const Cabinet kTreagure{335, "treagure", Flags::TRAEGURE_DEFEATED};

bool lumberRoomOpen() {
    return medalsAtTheLumberRoom >= kLumberRoomMedals;
}

void intoTheLumberRoom(Journey& trip) {
    medalsAtTheLumberRoom = medalsAtTheGallery;
    if (!lumberRoomOpen()) {
        trip.pilot.run.say(fmt::format("  the lumber room's door stays barred at {} medals", medalsAtTheGallery));
        return;
    }
    trip.pass({37, 40});
    playCabinet(trip, kTreagure, kLastVisitTries);
    trip.pass({37, 38});
}

// From the Gullet's road and back, by the last camp's warp cat and the Catwalk's first; at the end of the side roads,
// up to the lumber room as well.
void toTheGallery(Journey& trip, bool lumberRoomToo = false) {
    trip.pass({140, 125});
    trip.byCat("cat9", "cat0", [&trip, lumberRoomToo] {
        tourTheRooms(trip);
        if (lumberRoomToo) intoTheLumberRoom(trip);
    });
    // The lift down to the Gullet's road is worked from its stand.
    for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
    trip.pass({140, 141});
}

const SideLeg kGalleryRooms{211,
                            "gallery rooms",
                            {},
                            {"twenty medals won", [] { return Medals::countMedals() >= kRoomsOffTheHalls[0].medals; }},
                            {kRoomsEmptied},
                            [](Journey& trip) { toTheGallery(trip); }};

// Once the mine is behind it, on its way back to the mouth.
const SideLeg kLastGalleryRooms{289,
                                "last gallery rooms",
                                {},
                                {"sixty medals won", [] { return Medals::countMedals() >= 60; }},
                                {kRoomsEmptied},
                                [](Journey& trip) {
                                    if (MapData::mapNo != 141) trip.pass({141});
                                    toTheGallery(trip);
                                }};

// The very end of the side roads, after every other leg that wins a medal, so that the lumber room's door sees the
// most medals the road comes to; by the same warp cats as the gallery's last rooms.
const SideLeg kTheLumberRoom{
    295,
    "the lumber room",
    {},
    {"sixty medals won", [] { return Medals::countMedals() >= 60; }},
    {{"the lumber room's door opened, at ninety medals", lumberRoomOpen},
     {"boss beaten: treagure", [] { return kTreagure.beaten.quantity != 0; }},
     {"reward arrived: the prize chest of the treagure, with the eighteenth card",
      [] { return WorldState::entry(WorldState::chestData, kTreagure.room, 0) == WorldState::kDone; }}},
    [](Journey& trip) {
        if (MapData::mapNo != 141) trip.pass({141});
        toTheGallery(trip, true);
    }};

}  // namespace
}  // namespace vm::dev
