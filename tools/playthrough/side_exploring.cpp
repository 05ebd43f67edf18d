// The side legs of a player who looks into every corner: the books of the library and the last screen of the map,
// played by the thorough road. Each one's medal is its proof.
#include <fmt/format.h>

#include "overworld/world_matrix.h"
#include "overworld/world_state.h"
#include "playthrough/housekeeping.h"
#include "playthrough/route.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "registry.h"

namespace vm::dev {
namespace {

// The reading hall's twenty-three cases and lectern, and the eight shelf books of the quill room below: a player who
// has been through the library comes back from the orb shrine's hollow to read them all.
const SideLeg kTheLibrarysBooks{132,
                                "the library's books",
                                {},
                                {},
                                {{"medal won: every book read", [] { return Medals::bookWorm.unlocked; }}},
                                [](Journey& trip) {
                                    constexpr int kHallBooks = 23, kFirstShelf = 13, kShelves = 8;
                                    trip.pass({64, 170});
                                    for (int book = 0; book < kHallBooks; ++book)
                                        trip.walker.use(fmt::format("sign{}", book));
                                    trip.pass({338});
                                    for (int shelf = kFirstShelf; shelf < kFirstShelf + kShelves; ++shelf)
                                        trip.walker.use(fmt::format("sign{}", shelf));
                                    trip.pass({170, 64, 66});
                                }};

// The fallen steps below the temple are the one screen of the map that the road never walks by: back up from the
// Gullet, by the salt camp's warp cat and the whalebones, a player who fills his map climbs the sunken court to them,
// meets their camps on a save, and looks at his map.
const SideLeg kTheFallenSteps{
    233,
    "the fallen steps",
    {},
    {},
    {{"medal won: every screen of the map seen", [] { return Medals::cartographer.unlocked; }}},
    [](Journey& trip) {
        trip.pass({141});
        fromTheGullet(trip, "cat2", [&trip] {
            trip.pass({36, 86});
            trip.meetCampsOnASave([&trip] { trip.tour({76}); });
            openMenu(trip.pilot, "collectibles", "map");
            trip.pilot.glance("map");
            closeMenu(trip.pilot);
            trip.pass({86, 36, 32});
        });
        trip.pass({142});
    }};

// Before the last battle, which starts the next quest over and its counts with it, how far the explorer's medals have
// come: the chests and secrets of this quest, the books read, and the places of the map not yet seen.
void tellTheExplorersCounts(Run& run) {
    std::string unseen;
    for (int row = 0; row < World::kMinimapRows; ++row) {
        for (int column = 0; column < World::kMinimapColumns; ++column) {
            if (!WorldState::wasVisited({column, row})) unseen += fmt::format(" {}", World::mapAt({column, row}));
        }
    }
    run.say(fmt::format("chests opened {}, secrets found {}, books read {}; screens of the map not seen:{}",
                        SaveData::chestsOpened, SaveData::secretsFound, SaveData::books.size(),
                        unseen.empty() ? " none" : unseen));
}

const SideLeg kTheExplorersCounts{
    297, "the explorer's counts", {}, {}, {}, [](Journey& trip) { tellTheExplorersCounts(trip.pilot.run); }};

}  // namespace
}  // namespace vm::dev
