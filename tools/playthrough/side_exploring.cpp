// The side legs of a player who looks into every corner: the books of the library and the last screen of the map,
// played by the thorough road. Each one's medal is its proof.
#include <algorithm>

#include <fmt/format.h>

#include "items/items.h"
#include "overworld/layout/layout.h"
#include "overworld/map_data.h"
#include "overworld/maps/flower_terrace.h"
#include "overworld/world_matrix.h"
#include "overworld/world_state.h"
#include "playthrough/housekeeping.h"
#include "playthrough/route.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "registry.h"
#include "shell/flags.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

using MapData::FlowerCode;
using MapData::kFirstFlowerStand;
using MapData::kFlowerCodes;

// The reading hall's twenty-three cases and lectern, and the eight shelf books of the quill room below: a player who
// has been through the library comes back from the orb shrine's hollow to read them all.
const SideLeg kTheLibrarysBooks{
    132,
    "the library's books",
    {},
    {},
    {{"medal won: every book read", [] { return Medals::bookWorm.unlocked; }},
     {"reward arrived: the sage's art attack, once the drawing is back in its book",
      [] { return !tryEveryLimitBreak || Flags::PAPER_DEFEATED.quantity == 0 || Spells::artattack.owned; }}},
    [](Journey& trip) {
        constexpr int kHallBooks = 23, kFirstShelf = 13, kShelves = 8;
        trip.pass({64, 170});
        for (int book = 0; book < kHallBooks; ++book) trip.walker.use(fmt::format("sign{}", book));
        trip.pass({338});
        for (int shelf = kFirstShelf; shelf < kFirstShelf + kShelves; ++shelf)
            trip.walker.use(fmt::format("sign{}", shelf));
        // Once the drawing is beaten, the sage beside the first hands over a limit break.
        if (tryEveryLimitBreak && Flags::PAPER_DEFEATED.quantity != 0) trip.walker.use("npc2");
        trip.pass({170, 64, 66});
    }};

bool holdsAFlower(int stand) {
    return WorldState::entry(WorldState::switchData, kFirstFlowerStand + stand);
}

// Sets flowers on the stands of each code in turn, or takes them off, and opens the chest that it brings down; the
// flowers come back off the stands at the end.
void answerTheFlowerCodes(Journey& trip) {
    for (const FlowerCode& code : kFlowerCodes) {
        if (WorldState::entry(WorldState::chestData, MapData::mapNo, code.chest) == WorldState::kDone) continue;
        int held = Items::flower.quantity;
        for (int stand = 0; stand < 9; ++stand) held += holdsAFlower(stand);
        if (held < std::ranges::count(code.flowers, true)) continue;
        for (int stand = 0; stand < 9; ++stand) {
            if (holdsAFlower(stand) != code.flowers[stand]) trip.walker.use(fmt::format("ped{}", stand));
        }
        trip.walker.settle();
        trip.walker.use(fmt::format("chest{}", code.chest));
    }
    for (int stand = 0; stand < 9; ++stand) {
        if (holdsAFlower(stand)) trip.walker.use(fmt::format("ped{}", stand));
    }
}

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

// With the rest of the road's side legs done, a player who counts his chests goes back up to the ruins once more, by
// the same way, to answer the flower terrace's codes and look round the temple steps; their camps are met on a save.
const SideLeg kTheFlowerTerrace{291,
                                "the flower terrace",
                                {},
                                {},
                                {{"reward arrived: the chests of the flower terrace's codes",
                                  [] {
                                      return std::ranges::all_of(kFlowerCodes, [](const FlowerCode& code) {
                                          return WorldState::entry(WorldState::chestData, 87, code.chest) ==
                                                 WorldState::kDone;
                                      });
                                  }}},
                                [](Journey& trip) {
                                    if (MapData::mapNo != 141) trip.pass({141});
                                    fromTheGullet(trip, "cat2", [&trip] {
                                        trip.pass({36, 86});
                                        trip.meetCampsOnASave([&trip] {
                                            trip.tour({87});
                                            answerTheFlowerCodes(trip);
                                            trip.tour({88});
                                            trip.pass({87, 86});
                                        });
                                        trip.pass({36, 32});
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
    // The screens that still keep chests, with how many, and how many chests the world holds in all.
    int chests = 0, secrets = 0;
    std::string unopened;
    for (const int map : World::allMaps()) {
        const Layout* layout = findLayout(map);
        if (!layout) continue;
        int closed = 0;
        for (const Placement& object : layout->objects) {
            if (object.kind != "chest") continue;
            const bool secret = object.options.has("secret");
            (secret ? secrets : chests) += 1;
            closed += !secret && WorldState::entry(WorldState::chestData, map, object.index) != WorldState::kDone;
        }
        if (closed > 0) unopened += fmt::format(" {}:{}", map, closed);
    }
    run.say(fmt::format("chests opened {} of {}, secrets found {} of {}, books read {}; screens of the map not seen:{}",
                        SaveData::chestsOpened, chests, SaveData::secretsFound, secrets, SaveData::books.size(),
                        unseen.empty() ? " none" : unseen));
    run.say("screens with chests not opened:" + unopened);
}

const SideLeg kTheExplorersCounts{
    298, "the explorer's counts", {}, {}, {}, [](Journey& trip) { tellTheExplorersCounts(trip.pilot.run); }};

}  // namespace
}  // namespace vm::dev
