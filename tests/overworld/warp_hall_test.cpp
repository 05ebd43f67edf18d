// The Catwalk and the Misprint as their scripts leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "items/items.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/scenery.h"
#include "overworld/objects/teleporters.h"
#include "progress/medals.h"
#include "shell/bgm.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm {
namespace {

constexpr int kCatwalk = 17, kMeadow = 138, kChamber = 139, kFerryLanding = 22, kHallOfDoubles = 197,
              kLastIslands = 310, kGalleryGarden = 38;
constexpr int kWestLever = 143, kEastLever = 144;
const Cell kFromAnyCat{4, 5}, kFromTheMeadow{9, 11};

bool shown(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(), [name](const Ref<MapObject>& each) {
        return each->name == name && each->active() && each->visible;
    });
}

std::vector<int> lowered(const Maps& screen) {
    std::vector<int> down;
    for (const Ref<MapObject>& each : screen.objects()) {
        if (each->plan.kind == "spikes" && each->active() && screen.grid.at(each->cell) != Tile::WALL)
            down.push_back(each->plan.index);
    }
    std::ranges::sort(down);
    return down;
}

std::vector<int> standing(const Maps& screen) {
    std::vector<int> up;
    for (const Ref<MapObject>& each : screen.objects()) {
        if (each->plan.kind == "spikes" && each->active() && screen.grid.at(each->cell) == Tile::WALL)
            up.push_back(each->plan.index);
    }
    std::ranges::sort(up);
    return up;
}

struct OpenWarps {
    explicit OpenWarps(std::initializer_list<int> open) {
        Maps::warpData.clear();
        for (int warp : open) Maps::warpData[warp] = true;
    }
    ~OpenWarps() { Maps::warpData = {{0, true}}; }
};

// A beacon lights for each open warp; the temple's never does, open or not, and a closed warp leaves its own dark.
TEST(WarpHall, EachBeaconLightsOnlyForItsOpenWarp) {
    dev::GameSession session;
    const OpenWarps open{0, 3, 10, 11};
    dev::showScreen(session, kCatwalk, kFromAnyCat);
    for (int warp = 0; warp < 12; ++warp) {
        const bool lit = warp == 0 || warp == 3 || warp == 11;
        EXPECT_EQ(MapData::special(warp).shownFrame(), lit ? 2 : 1) << "beacon " << warp;
    }
}

// A cat on the Catwalk carries the hero to its place, and that place's cat carries him back beside it.
TEST(WarpHall, TheCatsCarryBetweenTheCatwalkAndTheWorld) {
    dev::GameSession session;
    const OpenWarps open{0, 1, 10, 11};
    const Maps& catwalk = dev::showScreen(session, kCatwalk, kFromAnyCat);
    const auto targetOf = [](const Maps& screen, std::string_view cat) {
        const auto* statue = dynamic_cast<const WarpCat*>(screen.object(cat));
        return statue ? statue->target() : std::nullopt;
    };
    const std::optional<World::Spot> toTheFerry = targetOf(catwalk, "cat1");
    ASSERT_TRUE(toTheFerry);
    EXPECT_EQ(toTheFerry->map, kFerryLanding);
    EXPECT_EQ(toTheFerry->cell, (Cell{7, 8}));
    const std::optional<World::Spot> toTheGallery = targetOf(catwalk, "cat0");
    ASSERT_TRUE(toTheGallery);
    EXPECT_EQ(toTheGallery->map, kGalleryGarden);
    EXPECT_EQ(toTheGallery->cell, (Cell{12, 5}));
    const std::optional<World::Spot> toTheIslands = targetOf(catwalk, "cat11");
    ASSERT_TRUE(toTheIslands);
    EXPECT_EQ(toTheIslands->map, kLastIslands);
    EXPECT_EQ(toTheIslands->cell, (Cell{4, 9}));
    // The temple's cat opens with the ferry's, and carries to the hall of the doubles.
    const std::optional<World::Spot> toTheDoubles = targetOf(catwalk, "cat10");
    ASSERT_TRUE(toTheDoubles);
    EXPECT_EQ(toTheDoubles->map, kHallOfDoubles);
    EXPECT_EQ(toTheDoubles->cell, (Cell{9, 8}));
    EXPECT_EQ(catwalk.grid.at({6, 4}), Tile::HELPER);
    EXPECT_EQ(catwalk.grid.at({8, 4}), Tile::WALL) << "a locked cat is a wall";

    const Maps& ferry = dev::showScreen(session, kFerryLanding, Cell{7, 8});
    const std::optional<World::Spot> home = targetOf(ferry, "cat1");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->map, kCatwalk);
    EXPECT_EQ(home->cell, (Cell{6, 5}));
}

// The bard needs the whole party to sing to, and a stepladder to reach his bench; the Catwalk always plays its own
// tune, whatever was playing before.
TEST(WarpHall, TheBardSingsOnlyToAFullPartyWithOneStepladder) {
    dev::GameSession session;
    const struct {
        bool onePlayer, twoPlayer;
        int stepladders;
        bool there;
    } cases[] = {{false, false, 1, true}, {false, false, 0, false}, {false, false, 2, false},
                 {true, false, 1, false}, {false, true, 1, false},  {true, true, 1, false}};
    for (const auto& each : cases) {
        Options::onePlayerMode = each.onePlayer;
        Options::twoPlayerMode = each.twoPlayer;
        Items::stepladder.quantity = each.stepladders;
        BGM::currentTrack = BGM::RAPTURE_THEME;
        const Maps& catwalk = dev::showScreen(session, kCatwalk, kFromAnyCat);
        EXPECT_EQ(shown(catwalk, "npc6"), each.there)
            << each.onePlayer << each.twoPlayer << " with " << each.stepladders << " stepladders";
        EXPECT_EQ(BGM::currentTrack, BGM::HOUSE_THEME);
    }
    Options::onePlayerMode = Options::twoPlayerMode = false;
    Items::stepladder.quantity = 0;
}

// Each lever lowers only its own gate of spikes, and the pylons stand beside the keeper until he is beaten or caught;
// then the spikes are gone whatever the levers say.
TEST(WarpHall, TheChamberLeversLowerTheirOwnSpikesUntilTheKeeperIsGone) {
    dev::GameSession session;
    const Cell westPylon{10, 2}, eastPylon{12, 2};
    const struct {
        bool west, east;
        int keeper;
        std::vector<int> down, up;
    } cases[] = {
        {false, false, 0, {}, {0, 1, 2, 3, 4, 5}},
        {true, false, 0, {0, 1, 2}, {3, 4, 5}},
        {false, true, 0, {3, 4, 5}, {0, 1, 2}},
        {true, true, 0, {0, 1, 2, 3, 4, 5}, {}},
        {false, false, 1, {}, {}},
        {false, true, 2, {}, {}},
    };
    for (const auto& each : cases) {
        Maps::switchData[kWestLever] = each.west;
        Maps::switchData[kEastLever] = each.east;
        Flags::UNDERLEGS_DEFEATED.quantity = each.keeper;
        const Maps& chamber = dev::showScreen(session, kChamber, kFromTheMeadow);
        const std::string when =
            std::to_string(each.west) + std::to_string(each.east) + " keeper " + std::to_string(each.keeper);
        EXPECT_EQ(lowered(chamber), each.down) << when;
        EXPECT_EQ(standing(chamber), each.up) << when;
        const bool pylons = each.keeper == 0;
        EXPECT_EQ(chamber.grid.at(westPylon) == Tile::WALL, pylons) << when;
        EXPECT_EQ(chamber.grid.at(eastPylon) == Tile::WALL, pylons) << when;
    }
    Maps::switchData.erase(kWestLever);
    Maps::switchData.erase(kEastLever);
    Flags::UNDERLEGS_DEFEATED.quantity = 0;
}

// Walking in from elsewhere, the page goes quiet once its keeper is beaten, not while he is only caught; the first
// step in is worth a medal.
TEST(WarpHall, TheMisprintGoesQuietOnlyOnceItsKeeperIsBeaten) {
    dev::GameSession session;
    Medals::secretWorld.unlocked = false;
    for (int keeper : {0, 1, 2}) {
        Flags::UNDERLEGS_DEFEATED.quantity = keeper;
        for (int room : {kMeadow, kChamber}) {
            dev::showScreen(session, kCatwalk, kFromAnyCat);
            dev::showScreen(session, room, room == kMeadow ? Cell{2, 8} : kFromTheMeadow);
            EXPECT_EQ(BGM::currentTrack, keeper == 1 ? BGM::SPACE_AMBIENCE : BGM::CAPTAIN_8BIT)
                << "map " << room << ", keeper " << keeper;
        }
    }
    EXPECT_TRUE(Medals::secretWorld.unlocked);
    Flags::UNDERLEGS_DEFEATED.quantity = 0;
}

}  // namespace
}  // namespace vm
