// The Sump's screens as the nest and the options leave them.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "harness/game_session.h"
#include "harness/maps/story.h"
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

// Before the nest falls both doorways out of the world are plain ground; after her, the Outfall's opens in a plain
// game and Stone Hollow's in one with a custom mode, never both.
TEST(MysticSwamp, OneGlitchDoorwayOpensAfterTheNestAndTheModesChooseWhich) {
    dev::GameSession session;
    const struct {
        bool nest, custom, onOutfall, onHollow;
    } cases[] = {{false, false, false, false},
                 {false, true, false, false},
                 {true, false, true, false},
                 {true, true, false, true}};
    for (const auto& each : cases) {
        Flags::NEST_DEFEATED.quantity = each.nest;
        Options::altFoes = each.custom;
        const std::string what = fmt::format("nest {}, custom {}", each.nest, each.custom);
        Maps& outfall = dev::showScreen(session, 84, Cell{19, 8});
        EXPECT_EQ(present(outfall, "door0"), each.onOutfall) << what;
        EXPECT_EQ(MapData::special(0).visible, each.onOutfall) << what;
        if (!each.onOutfall) {
            EXPECT_EQ(outfall.grid.at(Cell{7, 5}), Tile::FLOOR) << what;
        }
        Maps& hollow = dev::showScreen(session, 83, Cell{19, 4});
        EXPECT_EQ(present(hollow, "door0"), each.onHollow) << what;
        EXPECT_EQ(MapData::special(0).visible, each.onHollow) << what;
        if (!each.onHollow) {
            EXPECT_EQ(hollow.grid.at(Cell{8, 3}), Tile::FLOOR) << what;
        }
    }
    Flags::NEST_DEFEATED.quantity = 0;
    Options::altFoes = false;
}

// A save in which the nest has fallen but the yard has no foe record yet still finds her gone for good, and her gate
// open.
TEST(MysticSwamp, TheNestStaysBeatenEvenWithoutAFoeRecord) {
    dev::GameSession session;
    Maps::foeData.erase(81);
    Flags::NEST_DEFEATED.quantity = 1;
    Maps& yard = dev::showScreen(session, 81, Cell{19, 6});
    EXPECT_EQ(Maps::foeData[81][0], Maps::kDone);
    EXPECT_FALSE(present(yard, "foe0"));
    EXPECT_TRUE(present(yard, "foe1"));
    Flags::NEST_DEFEATED.quantity = 0;
    Maps::foeData.erase(81);
}

}  // namespace
}  // namespace vm
