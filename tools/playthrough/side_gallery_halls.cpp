// The cabinets of the gallery's two side halls, each locked with a gold key, which the thorough road opens with the
// keys it has found once the Gullet is behind it.
#include "overworld/world_state.h"
#include "playthrough/route.h"

namespace vm::dev {
namespace {

constexpr int kWestGarden = 37, kMansionGarden = 38, kEastGarden = 39, kWestHall = 40, kEastHall = 42;
constexpr int kCardCabinet = 2;

// The Catwalk's first cat sets the party down in the mansion's garden, whose side gardens lead into the halls.
const SideLeg kGalleryHalls{
    238,
    "gallery halls",
    {},
    {},
    {{"reward arrived: the card in the west hall's cabinet",
      [] { return WorldState::entry(WorldState::chestData, kWestHall, kCardCabinet) == WorldState::kDone; }}},
    [](Journey& trip) {
        trip.pass({141});
        fromTheGullet(trip, "cat0", [&trip] {
            for (const auto& [garden, hall] : {std::pair{kWestGarden, kWestHall}, std::pair{kEastGarden, kEastHall}}) {
                trip.pass({garden, hall});
                trip.walker.explore();
                trip.pass({garden, kMansionGarden});
            }
        });
        trip.pass({142});
    }};

}  // namespace
}  // namespace vm::dev
