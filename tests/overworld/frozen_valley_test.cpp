// Rimedale's screens as the golem, the boots and the options leave them.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "items/items.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/scenery.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm {
namespace {

bool present(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(),
                               [name](const Ref<MapObject>& each) { return each->name == name && each->active(); });
}

// Before the golem falls both cracks in the air are plain ground; after him, the cairn field's opens in a game with a
// custom mode and the palace court's in one without, never both.
TEST(FrozenValley, OneGlitchDoorOpensAfterTheGolemAndTheModesChooseWhich) {
    dev::GameSession session;
    const struct {
        bool golem, custom, onCairns, onCourt;
    } cases[] = {{false, false, false, false},
                 {false, true, false, false},
                 {true, false, false, true},
                 {true, true, true, false}};
    for (const auto& each : cases) {
        Flags::GOLEM_DEFEATED.quantity = each.golem;
        Options::altFoes = each.custom;
        const std::string what = fmt::format("golem {}, custom {}", each.golem, each.custom);
        Maps& cairns = dev::showScreen(session, 106, Cell{19, 8});
        EXPECT_EQ(present(cairns, "door0"), each.onCairns) << what;
        EXPECT_EQ(MapData::special(0).visible, each.onCairns) << what;
        if (!each.onCairns) {
            EXPECT_EQ(cairns.grid.at(Cell{12, 3}), Tile::FLOOR) << what;
        }
        Maps& court = dev::showScreen(session, 107, Cell{0, 8});
        EXPECT_EQ(present(court, "door0"), each.onCourt) << what;
        EXPECT_EQ(MapData::special(0).visible, each.onCourt) << what;
        if (!each.onCourt) {
            EXPECT_EQ(court.grid.at(Cell{6, 10}), Tile::FLOOR) << what;
        }
    }
    Flags::GOLEM_DEFEATED.quantity = 0;
    Options::altFoes = false;
}

// Died or caught, the golem is gone from the ford for good, even in a save that has no foe record for it yet.
TEST(FrozenValley, TheGolemStaysBeatenEvenWithoutAFoeRecord) {
    dev::GameSession session;
    for (const int fall : {1, 2}) {
        Maps::foeData.erase(108);
        Flags::GOLEM_DEFEATED.quantity = fall;
        Maps& ford = dev::showScreen(session, 108, Cell{0, 3});
        EXPECT_EQ(Maps::foeData[108][4], Maps::kDone) << fall;
        EXPECT_FALSE(present(ford, "foe4")) << fall;
        EXPECT_TRUE(present(ford, "foe0")) << fall;
    }
    Flags::GOLEM_DEFEATED.quantity = 0;
    Maps::foeData.erase(108);
}

// The eye over the runestones' ladders shows only to a party in spiked boots that has not come up them from its
// room, and never once its owner has fallen.
TEST(FrozenValley, TheEyeWatchesForAPartyThatCouldGoDown) {
    dev::GameSession session;
    const struct {
        bool boots, beaten;
        Cell arrival;
        bool shown;
    } cases[] = {{true, false, {3, 1}, true},
                 {false, false, {3, 1}, false},
                 {true, false, {9, 5}, false},
                 {true, true, {3, 1}, false}};
    for (const auto& each : cases) {
        Items::spikedboots.quantity = each.boots;
        Flags::GUEYE_DEFEATED.quantity = each.beaten;
        dev::showScreen(session, 103, each.arrival);
        EXPECT_EQ(MapData::special(0).visible, each.shown)
            << fmt::format("boots {}, beaten {}, row {}", each.boots, each.beaten, each.arrival.y);
    }
    Items::spikedboots.quantity = 0;
    Flags::GUEYE_DEFEATED.quantity = 0;
}

}  // namespace
}  // namespace vm
