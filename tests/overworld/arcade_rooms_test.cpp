// The hidden arcade rooms: how each is entered, what a beaten boss leaves behind, the fortress room's lever, and the
// secret ways in from the road screens and back out to them.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "battle/foe_record.h"
#include "battle_screen/backgrounds.h"
#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/maps/arcade_rooms.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/scenery.h"
#include "progress/medals.h"
#include "progress/place.h"
#include "shell/bgm.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"

namespace vm {
namespace {

using namespace MapData;

constexpr int kMermaidGrotto = 320, kSnakeHollow = 321, kPunishmentBlock = 323, kPhoenixOven = 324, kTheMaw = 326,
              kFerryStore = 331, kPumpkinCave = 333, kLumberRoom = 335, kPrintRoom = 336;

bool shown(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(), [name](const Ref<MapObject>& each) {
        return each->name == name && each->active() && each->visible;
    });
}

Cell cellOf(const Maps& screen, std::string_view name) {
    const MapObject* object = screen.object(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? object->cell : Cell{};
}

bool touching(Cell a, Cell b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1 && a != b;
}

// Each room enters its area, marks the minimap, plays its own music where it has one, and counts as out of bounds;
// the river's cave counts as the wastelands until the tank has fallen.
TEST(ArcadeRooms, EachRoomIsEnteredAsItsRowSays) {
    dev::GameSession session;
    const struct {
        int map;
        bool tankDown;
        std::string_view area, music;
        int areaNumber;
        Cell mark;
        bool outOfBounds = true;
        int expStyle = Flags::SCALE_TO_LEVEL;
    } cases[] = {
        {kMermaidGrotto, true, THE_SEA, BGM::CAVE_AMBIENCE, 30, {-1, -1}},
        {kSnakeHollow, true, REDPINE_TOWN, BGM::EVIL_AMBIENCE, 13, {-1, -1}},
        {kPunishmentBlock, true, IRON_FORTRESS, BGM::FORTRESS_THEME, 7, {7, 5}},
        {kPhoenixOven, true, WILD_TROPICS, BGM::CAVE_AMBIENCE, 3, {2, 3}},
        {kTheMaw, true, THE_RAPTURE, BGM::WALKING_BONES, 14, {8, 7}},
        {kFerryStore, true, HOPE_HARBOR, BGM::SUNSET_HARBOR, 2, {2, 2}},
        {kPumpkinCave, true, RAINBOW_RIVER, BGM::SUNSET_HARBOR, 11, {-1, -1}},
        {kPumpkinCave, false, THE_WASTELANDS, BGM::FORTRESS_THEME, 6, {-1, -1}},
        // The gallery's two rooms are the house's own, up its stairs: finding them is no trespass.
        {kLumberRoom, true, GRAND_GALLERY, BGM::PLAISANTERIE_SAVANTE, 4, {0, 0}, false},
        {kPrintRoom, true, GRAND_GALLERY, BGM::PLAISANTERIE_SAVANTE, 4, {2, 0}, false, Flags::NO_EXP},
    };
    for (const auto& each : cases) {
        const std::string what = fmt::format("map {}, tank down {}", each.map, each.tankDown);
        Flags::TANK_DEFEATED.quantity = each.tankDown;
        Medals::outOfBounds.unlocked = false;
        Flags::expStyle = Flags::NORMAL;
        MapData::area = GLITCH_ZONE;
        dev::showScreen(session, each.map);
        EXPECT_EQ(MapData::area, each.area) << what;
        EXPECT_EQ(MapData::areaNo, each.areaNumber) << what;
        EXPECT_EQ(BGM::currentTrack, each.music) << what;
        EXPECT_EQ(Maps::minimapCoords, each.mark) << what;
        EXPECT_EQ(Medals::outOfBounds.unlocked, each.outOfBounds) << what;
        EXPECT_EQ(Flags::expStyle, each.expStyle) << what;
    }
    Flags::TANK_DEFEATED.quantity = 0;
}

// Unbeaten, a room keeps its reward chests out of reach and its cabinet's glass empty. Beaten, it is rebuilt with the
// chests fallen in, the boss back in its game and its place walled; once the boss has come back out, only the wall
// and the glass change back.
TEST(ArcadeRooms, ABeatenBossLeavesItsChestsAndComesBackToItsPlace) {
    dev::GameSession session;
    const struct {
        int map;
        std::vector<int> rewards, others;
    } cases[] = {
        {kSnakeHollow, {0, 1}, {}}, {kPunishmentBlock, {0}, {2, 3}}, {kPhoenixOven, {0}, {1}},
        {kTheMaw, {0, 2}, {1, 3}},  {kFerryStore, {0}, {1}},         {kPumpkinCave, {0, 1}, {2}},
        {kLumberRoom, {0, 1}, {2}}, {kMermaidGrotto, {0}, {1, 2}},
    };
    for (const auto& each : cases) {
        const MapData::ArcadeBoss& boss = *MapData::arcadeBoss(each.map);
        bool built = false;
        const auto expectRoom = [&](const Maps& room, bool beaten, bool away, std::string_view when) {
            const std::string what = fmt::format("map {} {}", each.map, when);
            for (int chest : each.rewards) EXPECT_EQ(shown(room, fmt::format("chest{}", chest)), beaten) << what;
            for (int chest : each.others) EXPECT_TRUE(shown(room, fmt::format("chest{}", chest))) << what;
            EXPECT_EQ(room.grid.at(boss.wallCell) == Tile::WALL, away) << what;
            EXPECT_EQ(MapData::special(0).shownFrame(), away ? 2 : 1) << what;
            EXPECT_EQ(shown(room, "foe0"), built && !away) << what;
        };
        boss.defeated->quantity = 0;
        Maps::foeData.erase(each.map);
        Maps::chestData.erase(each.map);
        const Maps& unbeaten = dev::showScreen(session, each.map);
        const MapBattle& fight = *MapData::battle(0);
        built = findFoeRecord(fight.icon) != nullptr;
        expectRoom(unbeaten, false, false, "unbeaten");
        EXPECT_NE(fight.event, Flags::NONE);
        EXPECT_TRUE(fight.respawn);

        boss.defeated->quantity = 1;
        Maps::foeData[each.map][0] = Maps::kRespawns;
        expectRoom(dev::showScreen(session, each.map), true, true, "just beaten");
        Maps::foeData[each.map].erase(0);
        expectRoom(dev::showScreen(session, each.map), true, false, "come back");
        boss.defeated->quantity = 0;
    }
}

// The boss's second scene follows its first fall, whether it was beaten or caught, and not before.
TEST(ArcadeRooms, TheSecondSceneFollowsABossBeatenOrCaught) {
    dev::GameSession session;
    session.setParty({1, 2, 3, 4, 5}, 30);
    for (const int fall : {0, 1, 2}) {
        Flags::SNEK_DEFEATED.quantity = fall;
        Maps::sceneData.erase(kSnakeHollow);
        Debug::showCutscenes = Debug::showMinorCutscenes = true;
        session.enterMap(kSnakeHollow, 10, 7);
        EXPECT_EQ(Maps::sceneData[kSnakeHollow][1], fall != 0) << "fall " << fall;
        if (Game::maps->hub.textbox) stage().run([] { Game::mapMenu->closeDialogue(); });
    }
    Flags::SNEK_DEFEATED.quantity = 0;
}

// The reckoning engine in Dravik's house stays an engine until the last of the twelve bosses is beaten, and then opens
// as a cabinet with the rush inside it; its prize chest falls in once the rush is won.
TEST(ArcadeRooms, TheHouseCabinetOpensOnceAllTwelveAreBeaten) {
    constexpr int kDraviksHouse = 152;
    dev::GameSession session;
    for (const ArcadeBoss& boss : arcadeBosses()) boss.defeated->quantity = 1;
    Maps::foeData.erase(kDraviksHouse);
    Flags::MERMAID_DEFEATED.quantity = 0;
    const Maps& closed = dev::showScreen(session, kDraviksHouse, Cell{9, 6});
    EXPECT_FALSE(shown(closed, "foe0")) << "eleven beaten";
    EXPECT_EQ(MapData::special(6).shownFrame(), 2);

    Flags::MERMAID_DEFEATED.quantity = 1;
    const Maps& open = dev::showScreen(session, kDraviksHouse, Cell{9, 6});
    EXPECT_TRUE(shown(open, "foe0"));
    EXPECT_FALSE(shown(open, "chest4"));
    const MapBattle& rush = *MapData::battle(0);
    EXPECT_EQ(rush.formation, "arcadeRush");
    EXPECT_EQ(rush.event, Flags::ARCADE_RUSH);
    EXPECT_EQ(rush.background, Backgrounds::PUMPKUS);

    Maps::foeData[kDraviksHouse][0] = Maps::kRespawns;
    EXPECT_TRUE(shown(dev::showScreen(session, kDraviksHouse, Cell{9, 6}), "chest4")) << "the rush won";
    Maps::foeData.erase(kDraviksHouse);
    for (const ArcadeBoss& boss : arcadeBosses()) boss.defeated->quantity = 0;
}

// The lever at the foot of the fortress room's stair lowers the east spikes and the corridor's when thrown and the
// hall's two when back; the crates in the corridor, once on their marks, drop the second chest into the hall.
TEST(ArcadeRooms, ThePunishmentBlocksLeverTradesOneSetOfSpikesForTheOther) {
    constexpr int kLever = 1303;
    dev::GameSession session;
    const auto lowered = [](const Maps& screen) {
        std::vector<int> down;
        for (const Ref<MapObject>& each : screen.objects()) {
            if (each->plan.kind == "spikes" && screen.grid.at(each->cell) != Tile::WALL)
                down.push_back(each->plan.index);
        }
        std::ranges::sort(down);
        return down;
    };
    Maps::switchData[kLever] = false;
    Maps::chestData.erase(kPunishmentBlock);
    Maps& block = dev::showScreen(session, kPunishmentBlock);
    EXPECT_EQ(lowered(block), (std::vector{1, 3}));
    EXPECT_FALSE(shown(block, "chest1"));

    Maps::switchData[kLever] = true;
    block.switchEvent();
    dev::settleScreen(session);
    EXPECT_EQ(lowered(block), (std::vector{0, 2, 4, 5}));
    EXPECT_EQ(lowered(dev::showScreen(session, kPunishmentBlock)), (std::vector{0, 2, 4, 5})) << "on coming back";

    Maps& again = *Game::maps;
    again.success();
    dev::settleScreen(session);
    EXPECT_TRUE(shown(again, "chest1"));
    EXPECT_TRUE(shown(dev::showScreen(session, kPunishmentBlock), "chest1")) << "it stays fallen in";
    Maps::switchData[kLever] = false;
}

// Each secret way in leads from a road screen to a cell beside the room's way out, and that leads back to a cell
// beside the road screen's secret door, where the hint of the room does not play. Elsewhere the hint plays for a
// party that holds the room's tool and has not yet beaten its boss.
TEST(ArcadeRooms, TheSecretWaysInLeadThereAndBack) {
    dev::GameSession session;
    const struct {
        int road;
        std::string_view door;
        int room;
        Item* tool;  // none: the way has no hint
        int hint;
    } cases[] = {
        {117, "door2", kSnakeHollow, &Items::bighammer, 0}, {49, "door2", kPunishmentBlock, &Items::axe, 1},
        {166, "door1", kPhoenixOven, &Items::candle, 0},    {189, "door1", kTheMaw, nullptr, 0},
        {35, "door3", kFerryStore, &Items::raft, 0},        {61, "door0", kPumpkinCave, &Items::spikedboots, 0},
    };
    Items::axe.quantity = 1;  // the fortress room's way is open only to a party with the axe
    for (const auto& each : cases) {
        const std::string what = fmt::format("from {} to {}", each.road, each.room);
        Flag& beaten = *MapData::arcadeBoss(each.room)->defeated;
        beaten.quantity = 0;
        if (each.tool) each.tool->quantity = 1;

        const Maps& road = dev::showScreen(session, each.road);
        const Cell roadDoor = cellOf(road, each.door);
        if (each.tool) {
            EXPECT_TRUE(MapData::special(each.hint).visible) << what << ", arriving elsewhere";
        }
        const DoorLink in = *MapData::doorLink(road.object(each.door)->plan.index);
        ASSERT_EQ(in.map, each.room) << what;

        const Maps& room = dev::showScreen(session, each.room, in.cell);
        EXPECT_TRUE(touching(in.cell, cellOf(room, "door0"))) << what;
        const DoorLink out = *MapData::doorLink(0);
        ASSERT_EQ(out.map, each.road) << what;

        dev::showScreen(session, each.road, out.cell);
        EXPECT_TRUE(touching(out.cell, roadDoor)) << what;
        if (!each.tool) continue;
        EXPECT_FALSE(MapData::special(each.hint).visible) << what << ", coming back out";
        beaten.quantity = 1;
        dev::showScreen(session, each.road);
        EXPECT_FALSE(MapData::special(each.hint).visible) << what << ", once beaten";
        beaten.quantity = 0;
        if (each.tool != &Items::axe) {
            each.tool->quantity = 0;
            dev::showScreen(session, each.road);
            EXPECT_FALSE(MapData::special(each.hint).visible) << what << ", without the tool";
        }
    }

    // Without the axe the dead trunk stands across the fortress room's way.
    Items::axe.quantity = 0;
    const Maps& gate = dev::showScreen(session, 49);
    EXPECT_FALSE(shown(gate, "door1"));
    EXPECT_FALSE(shown(gate, "door2"));
    EXPECT_EQ(gate.grid.at({3, 4}), Tile::WALL);
    EXPECT_EQ(gate.grid.at({3, 5}), Tile::WALL);
}

}  // namespace
}  // namespace vm
