// The Stonefall's puzzles as the levers, the orbs and the torches leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "items/items.h"
#include "overworld/arrival.h"
#include "overworld/map_data.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/scenery.h"
#include "overworld/objects/treasure.h"
#include "shell/flags.h"

namespace vm {
namespace {

constexpr int kSpearField = 130, kBloodCave = 189, kLastCamp = 125;
constexpr int kFirstSpearLever = 100, kEarthOrbStand = 60, kCaveLever = 98, kFirstCampPedestal = 91;

// The spikes of a screen that stand down, by number.
std::vector<int> lowered(const Maps& screen) {
    std::vector<int> down;
    for (const Ref<MapObject>& each : screen.objects()) {
        if (each->plan.kind == "spikes" && screen.grid.at(each->cell) != Tile::WALL) down.push_back(each->plan.index);
    }
    std::ranges::sort(down);
    return down;
}

bool shown(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(), [name](const Ref<MapObject>& each) {
        return each->name == name && each->active() && each->visible;
    });
}

// Each pair of spears answers its own sum of the five levers.
TEST(TheRapture, TheSpearsAnswerTheirSumsOfTheLevers) {
    dev::GameSession session;
    const struct {
        std::vector<int> leversOn;
        std::vector<int> down;
    } cases[] = {
        {{}, {}},
        {{101, 103}, {2, 3, 4, 5, 10, 11, 14, 15, 16, 17}},
        {{101}, {4, 5, 12, 13, 14, 15, 16, 17}},
        {{101, 104}, {0, 1, 4, 5, 12, 13, 14, 15}},
        {{100, 102}, {8, 9, 16, 17}},
        {{103, 104}, {0, 1, 6, 7, 12, 13}},
        {{100, 101, 102, 103, 104}, {0, 1, 6, 7, 8, 9, 14, 15}},
    };
    for (const auto& each : cases) {
        for (int lever = 0; lever < 5; ++lever) Maps::switchData[kFirstSpearLever + lever] = false;
        for (int id : each.leversOn) Maps::switchData[id] = true;
        const Maps& field = dev::showScreen(session, kSpearField, Cell{1, 5});
        EXPECT_EQ(lowered(field), each.down) << each.leversOn.size() << " levers on";
    }
    for (int lever = 0; lever < 5; ++lever) Maps::switchData[kFirstSpearLever + lever] = false;
}

// The cave's torch lowers the spears to the stair; lifting the orb by the west wall takes the light away again, and
// lighting it once more drops the topaz key.
TEST(TheRapture, TheBloodCaveForgetsItsTorchWhenTheOrbIsLiftedByTheWestWall) {
    dev::GameSession session;
    Maps::switchData[kEarthOrbStand] = true;
    Maps::switchData[kCaveLever] = false;
    Maps::torchData[kBloodCave][0] = Maps::kDone;
    Maps& cave = dev::showScreen(session, kBloodCave, Cell{11, 10});
    EXPECT_EQ(cave.lightness, 1);
    EXPECT_EQ(lowered(cave), (std::vector{2, 3, 4}));
    EXPECT_FALSE(shown(cave, "chest5")) << "the orb still stands";

    // Taken out by the stair, the orb leaves the light and the spears as they are.
    Maps::switchData[kEarthOrbStand] = false;
    cave.switchEvent();
    dev::settleScreen(session);
    EXPECT_EQ(cave.lightness, 1);

    // By the west wall with the cave's lever thrown, so that the way back to the torch is open: a save there keeps him
    // there, where a hero shut in with no way to the torch would be moved.
    Maps::switchData[kCaveLever] = true;
    Maps& dark = dev::showScreen(session, kBloodCave, Cell{2, 5});
    ASSERT_EQ(dark.heroCell(), (Cell{2, 5}));
    dark.switchEvent();
    dev::settleScreen(session);
    EXPECT_EQ(dark.lightness, 0);
    EXPECT_FALSE(Maps::torchData.contains(kBloodCave));
    EXPECT_EQ(lowered(dark), (std::vector{0, 1})) << "only the lever's spikes stay down";
    Maps::switchData[kCaveLever] = false;

    Maps::torchData[kBloodCave][0] = Maps::kDone;
    Maps& relit = dev::showScreen(session, kBloodCave, Cell{11, 10});
    dev::settleScreen(session);
    EXPECT_EQ(relit.lightness, 1);
    EXPECT_EQ(lowered(relit), (std::vector{2, 3, 4}));
    EXPECT_EQ(Maps::chestData[kBloodCave][5], Maps::kDropped);

    Maps::switchData[kEarthOrbStand] = true;
    Maps::torchData.erase(kBloodCave);
    Maps::chestData.erase(kBloodCave);
}

// Come up through the hole with the lever thrown back, as a game saved there may hold it, the hero lifts the orb and
// the torch goes out: the lever's spikes must still let him back to the torch and the stair. In the south hall they
// answer the lever alone.
TEST(TheRapture, TheBloodCaveNeverShutsAHeroAwayFromItsTorch) {
    dev::GameSession session;
    Maps::switchData[kEarthOrbStand] = true;
    Maps::switchData[kCaveLever] = false;
    Maps::torchData[kBloodCave][0] = Maps::kDone;
    Maps::foeData[kBloodCave][0] = Maps::foeData[kBloodCave][1] = Maps::kDone;  // the hydras before the orb
    Maps& cave = dev::showScreen(session, kBloodCave, Cell{17, 2});
    ASSERT_EQ(cave.heroCell(), (Cell{17, 2}));
    EXPECT_EQ(lowered(cave), (std::vector{0, 1, 2, 3, 4}));

    Pedestal& stand = *cave.objectsOf<Pedestal>().front();
    stage().run([&] {
        cave.player->cell = stand.cell + Dir::RIGHT;
        cave.player->facing = Dir::LEFT;
        stand.use();
    });
    dev::settleScreen(session);
    ASSERT_FALSE(Maps::entry(Maps::switchData, kEarthOrbStand)) << "the orb is lifted";
    EXPECT_EQ(cave.lightness, 0);
    EXPECT_EQ(lowered(cave), (std::vector{0, 1}));
    EXPECT_TRUE(canGoOnFrom(cave, cave.heroCell()));

    Maps& hall = dev::showScreen(session, kBloodCave, Cell{11, 10});
    EXPECT_EQ(lowered(hall), (std::vector{2, 3, 4})) << "the orb gone, the light kept";
    Maps::switchData[kCaveLever] = true;
    hall.switchEvent();
    dev::settleScreen(session);
    EXPECT_EQ(lowered(hall), (std::vector{0, 1, 2, 3, 4}));

    Maps::switchData[kEarthOrbStand] = true;
    Maps::switchData[kCaveLever] = false;
    Maps::torchData.erase(kBloodCave);
    Maps::foeData.erase(kBloodCave);
    Maps::chestData.erase(kBloodCave);
}

// With all four orbs on their stands the gate waits for a stand to change as the party walks in, after a battle too,
// and the orbs show it: their light is spent until one is lifted and set again.
TEST(TheRapture, TheCampGateWaitsForAStandToChangeAndTheOrbsShowIt) {
    dev::GameSession session;
    const auto expectBeams = [](bool lit, std::string_view when) {
        for (int beam = 0; beam < 8; ++beam) {
            EXPECT_EQ(MapData::special(beam).shownFrame(), 1) << when << ", beam " << beam;
            EXPECT_EQ(MapData::special(beam).shownTag(), lit ? "" : "spent") << when << ", beam " << beam;
        }
    };
    for (int stand = 0; stand < 4; ++stand) Maps::switchData[kFirstCampPedestal + stand] = true;
    Maps& camp = dev::showScreen(session, kLastCamp, Cell{10, 5});
    const Cell gate{10, 4}, fromTheGullet{10, 5};
    EXPECT_EQ(camp.grid.at(gate), Tile::WALL);
    EXPECT_EQ(camp.grid.at(fromTheGullet), Tile::FLOOR) << "whoever comes back waits by the stands, not in the gate";
    expectBeams(false, "walking in");

    camp.switchEvent();
    dev::settleScreen(session);
    EXPECT_NE(camp.grid.at(gate), Tile::WALL);
    expectBeams(true, "with the gate open");

    Maps::switchData[kFirstCampPedestal + 2] = false;
    camp.switchEvent();
    dev::settleScreen(session);
    EXPECT_EQ(camp.grid.at(gate), Tile::WALL);
    EXPECT_EQ(MapData::special(4).shownFrame(), 2) << "the fire orb's beam";
    EXPECT_EQ(MapData::special(0).shownTag(), "") << "three orbs and a shut gate are only waiting for the fourth";

    // Back from a battle on the camp, the gate stands shut again and the light is spent once more.
    Maps::switchData[kFirstCampPedestal + 2] = true;
    dev::showScreen(session, kLastCamp, Cell{10, 5});
    expectBeams(false, "back from a battle");
    for (int stand = 0; stand < 4; ++stand) Maps::switchData[kFirstCampPedestal + stand] = false;
}

// The shipwright's palisade closes both wings of the landing and leaves the road from the west as it was.
TEST(TheRapture, ThePalisadeLeavesTheRoadFromTheWestOpen) {
    dev::GameSession session;
    constexpr Cell kWings[] = {{1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 8}, {2, 9}, {2, 10}, {3, 8}, {3, 9}};
    constexpr Cell kRoad[] = {{0, 5}, {1, 5}, {1, 6}, {1, 7}, {2, 5}, {2, 6}, {3, 6}};
    for (const bool built : {false, true}) {
        Flags::PALISADE_BUILT.quantity = built;
        const Maps& landing = dev::showScreen(session, 123, Cell{0, 5});
        for (Cell cell : kWings) EXPECT_EQ(landing.grid.at(cell) == Tile::WALL, built) << cell.x << "," << cell.y;
        for (Cell cell : kRoad) EXPECT_EQ(landing.grid.at(cell), Tile::FLOOR) << cell.x << "," << cell.y;
        EXPECT_EQ(MapData::special(0).visible, built);
    }
    Flags::PALISADE_BUILT.quantity = 0;
}

// The weather scholar waits at the camp until the big hammer is found.
TEST(TheRapture, TheScholarLeavesOnceTheHammerIsFound) {
    dev::GameSession session;
    for (const int hammers : {0, 1}) {
        Items::bighammer.quantity = hammers;
        const Maps& camp = dev::showScreen(session, kLastCamp, Cell{10, 5});
        EXPECT_EQ(shown(camp, "npc0"), hammers == 0);
    }
    Items::bighammer.quantity = 0;
}

}  // namespace
}  // namespace vm
