// The Grand Gallery's doors, which open by the medals a visitor has won.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/players.h"
#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "items/items.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/scenery.h"
#include "progress/medals.h"
#include "shell/bgm.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"

namespace vm {
namespace {

constexpr int kWestGarden = 37, kGarden = 38, kEastGarden = 39, kWestHall = 40, kEntranceHall = 41, kEastHall = 42,
              kPortraitRoom = 159, kWorksRoom = 160, kGoldRoom = 163, kLumberRoom = 335, kPrintRoom = 336;

bool present(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(),
                               [name](const Ref<MapObject>& each) { return each->name == name && each->active(); });
}

void winMedals(int count) {
    for (int place = 0; place < Medals::maxMedalCount(); ++place)
        Medals::MEDALS_DISPLAY_PREMIUM[place]->unlocked = place < count;
}

// A doorway is barred while the medals are fewer than its count, and open from that count on: its cells are walls and
// its doors are gone until then.
TEST(GrandGallery, TheHallDoorwaysOpenAtTheirMedalCounts) {
    dev::GameSession session;
    const struct {
        int map, medals;
        const char *door, *otherDoor;
        Cell wall, otherWall;
        bool open;
    } cases[] = {
        {kWestHall, 19, "door2", "door3", {6, 2}, {6, 3}, false},
        {kWestHall, 20, "door2", "door3", {6, 2}, {6, 3}, true},
        {kWestHall, 29, "door4", "door5", {16, 3}, {16, 4}, false},
        {kEastHall, 39, "door0", "door1", {3, 3}, {3, 4}, false},
        {kEastHall, 40, "door0", "door1", {3, 3}, {3, 4}, true},
        {kEntranceHall, 59, "door6", "door7", {14, 3}, {14, 4}, false},
        {kEntranceHall, 60, "door6", "door7", {14, 3}, {14, 4}, true},
        {kEntranceHall, 69, "door4", "door5", {3, 3}, {3, 4}, false},
        {kEntranceHall, 70, "door4", "door5", {3, 3}, {3, 4}, true},
        {kWestHall, 89, "door6", "door7", {10, 2}, {10, 3}, false},
        {kWestHall, 90, "door6", "door7", {10, 2}, {10, 3}, true},
        {kEastHall, 79, "door6", "door7", {17, 2}, {17, 3}, false},
        {kEastHall, 80, "door6", "door7", {17, 2}, {17, 3}, true},
    };
    for (const auto& each : cases) {
        winMedals(each.medals);
        const Maps& hall = dev::showScreen(session, each.map, Cell{9, 6});
        const auto where = testing::Message() << "map " << each.map << " with " << each.medals << " medals";
        EXPECT_EQ(present(hall, each.door), each.open) << where;
        EXPECT_EQ(present(hall, each.otherDoor), each.open) << where;
        EXPECT_EQ(hall.grid.at(each.wall) == Tile::WALL, !each.open) << where;
        EXPECT_EQ(hall.grid.at(each.otherWall) == Tile::WALL, !each.open) << where;
    }
    winMedals(0);
}

// The stewards keep the garden door below ten medals, and the hall's pair keep the gold room until the last one.
TEST(GrandGallery, TheStewardsStandUntilTheirMedalsAreWon) {
    dev::GameSession session;
    for (const auto& [medals, atTheDoor, atTheStair] : {std::tuple{9, true, true},
                                                        {10, false, true},
                                                        {Medals::maxMedalCount() - 1, false, true},
                                                        {Medals::maxMedalCount(), false, false}}) {
        winMedals(medals);
        const Maps& garden = dev::showScreen(session, kGarden, Cell{12, 5});
        EXPECT_EQ(present(garden, "npc0") && present(garden, "npc1"), atTheDoor) << medals << " medals";
        const Maps& hall = dev::showScreen(session, kEntranceHall, Cell{8, 8});
        EXPECT_EQ(present(hall, "npc0") && present(hall, "npc1"), atTheStair) << medals << " medals";
    }
    winMedals(0);
}

// The gold room always turns the extra cheats on, and sends the collector's granddaughter down to the hall only once
// the tank is beaten; any screen after it takes both back while a medal is still missing.
TEST(GrandGallery, TheGoldRoomOpensTheCheatsAndMovesTheLadyOnlyAfterTheTank) {
    dev::GameSession session;
    for (const auto& [medals, tankBeaten, ladyComesDown, cheatsKept] :
         {std::tuple{Medals::maxMedalCount(), 0, false, true},
          {Medals::maxMedalCount(), 1, true, true},
          {Medals::maxMedalCount() - 1, 1, true, false}}) {
        winMedals(medals);
        Flags::TANK_DEFEATED.quantity = tankBeaten;
        Flags::GOLD_ENTERED.quantity = Flags::SUPER_CHEATS.quantity = 0;
        dev::showScreen(session, kGoldRoom, Cell{9, 9});
        const auto where = testing::Message() << medals << " medals, tank beaten: " << tankBeaten;
        EXPECT_EQ(Flags::SUPER_CHEATS.quantity, 1) << where;
        EXPECT_EQ(Flags::GOLD_ENTERED.quantity, ladyComesDown ? 1 : 0) << where;

        const Maps& hall = dev::showScreen(session, kEntranceHall, Cell{9, 8});
        EXPECT_EQ(present(hall, "npc2"), ladyComesDown && cheatsKept) << where;
        EXPECT_EQ(Flags::SUPER_CHEATS.quantity, cheatsKept ? 1 : 0) << where;
    }
    winMedals(0);
    Flags::TANK_DEFEATED.quantity = Flags::GOLD_ENTERED.quantity = Flags::SUPER_CHEATS.quantity = 0;
}

// With the fan-service option off the portrait room takes its three pictures down, walls off their niches and marks its
// scene seen for good; turned on again, the niches open at the next visit, though the scene stays seen.
TEST(GrandGallery, ThePortraitRoomCurtainsItsNichesWhileTheOptionIsOff) {
    dev::GameSession session;
    Maps::sceneData[kPortraitRoom].clear();
    const Cell niches[] = {{5, 7}, {5, 8}, {15, 7}, {15, 8}, {10, 1}, {10, 2}};
    for (const bool allowed : {false, true}) {
        Options::titties = allowed;
        const Maps& room = dev::showScreen(session, kPortraitRoom, Cell{10, 9});
        for (const char* painting : {"painting4", "painting7", "painting8"})
            EXPECT_EQ(present(room, painting), allowed) << painting << ", option on: " << allowed;
        for (Cell cell : niches)
            EXPECT_EQ(room.grid.at(cell) == Tile::WALL, !allowed)
                << cell.x << "," << cell.y << ", option on: " << allowed;
        EXPECT_TRUE(present(room, "painting5")) << "the blood option stays on";
        EXPECT_TRUE(Maps::sceneData[kPortraitRoom][0]) << "option on: " << allowed;
    }
    Maps::sceneData[kPortraitRoom].clear();
}

// The print room's two private prints share one niche: with the fan-service option off both come down, the niche is
// walled and curtained and its garland goes; on again, both hang at the next visit. The rest of the room is the same.
TEST(GrandGallery, ThePrintRoomCurtainsItsNicheWhileTheOptionIsOff) {
    dev::GameSession session;
    for (const bool allowed : {false, true}) {
        Options::titties = allowed;
        const Maps& room = dev::showScreen(session, kPrintRoom, Cell{9, 9});
        const auto where = testing::Message() << "option on: " << allowed;
        for (const char* painting : {"painting8", "painting9"}) EXPECT_EQ(present(room, painting), allowed) << where;
        for (Cell cell : {Cell{15, 7}, Cell{15, 8}, Cell{16, 7}, Cell{16, 8}})
            EXPECT_EQ(room.grid.at(cell) == Tile::WALL, !allowed) << cell.x << "," << cell.y << ", " << where;
        EXPECT_EQ(MapData::special(0).visible, allowed) << "the garland, " << where;
        EXPECT_EQ(MapData::special(1).visible, !allowed) << "a curtain, " << where;
        EXPECT_TRUE(present(room, "painting7") && present(room, "foe0")) << where;
    }
}

// The restorer's sister, the framer, comes up to the lumber room only with the whole party and while it carries the
// axe; the restorer herself is always there.
TEST(GrandGallery, TheFramerComesUpForTheWholePartyWithTheAxe) {
    dev::GameSession session;
    const std::vector<Player*> party = Game::party;
    for (const auto& [heroes, axe, visiting] : {std::tuple{5u, 1, true}, {4u, 1, false}, {5u, 0, false}}) {
        Game::party = {Players::player1, Players::player5, Players::player4, Players::player2, Players::player3};
        Game::party.resize(heroes);
        Items::axe.quantity = axe;
        const Maps& room = dev::showScreen(session, kLumberRoom, Cell{2, 9});
        EXPECT_TRUE(present(room, "npc0"));
        EXPECT_EQ(present(room, "npc1") && room.grid.at({12, 7}) != Tile::FLOOR, visiting)
            << heroes << " heroes, axe: " << axe;
    }
    Game::party = party;
    Items::axe.quantity = 0;
}

// The young mechanic visits the works room only with the whole party, and only once the tank is beaten.
TEST(GrandGallery, TheMechanicNeedsTheWholePartyAndTheTankBeaten) {
    dev::GameSession session;
    const std::vector<Player*> party = Game::party;
    for (const auto& [heroes, tankBeaten, visiting] : {std::tuple{5u, 1, true}, {4u, 1, false}, {5u, 0, false}}) {
        Game::party = {Players::player1, Players::player5, Players::player4, Players::player2, Players::player3};
        Game::party.resize(heroes);
        Flags::TANK_DEFEATED.quantity = tankBeaten;
        const Maps& room = dev::showScreen(session, kWorksRoom, Cell{9, 9});
        EXPECT_EQ(present(room, "npc0") && room.grid.at({14, 6}) != Tile::FLOOR, visiting)
            << heroes << " heroes, tank beaten: " << tankBeaten;
    }
    Game::party = party;
    Flags::TANK_DEFEATED.quantity = 0;
}

// Whoever comes up the road from the observatory can walk to the gallery's door, and to the two gardens beside it:
// nobody stands on the one walk through the hedges.
TEST(GrandGallery, TheRoadComesUpToTheDoor) {
    dev::GameSession session;
    winMedals(Medals::maxMedalCount());
    const Cell road{16, 11};
    const Maps& garden = dev::showScreen(session, kGarden, road);
    std::set<int> reached{road.index()};
    for (std::vector<Cell> open{road}; !open.empty();) {
        const Cell cell = open.back();
        open.pop_back();
        for (Dir dir : kDirections) {
            if (garden.grid.allowsStep(cell, dir, {}) && reached.insert((cell + dir).index()).second)
                open.push_back(cell + dir);
        }
    }
    for (const Cell goal : {Cell{8, 5}, Cell{0, 6}, Cell{19, 6}})
        EXPECT_TRUE(reached.contains(goal.index())) << goal.x << "," << goal.y;
    winMedals(0);
}

// A party of fewer than three that first walks into the hall never sees its welcome, even after the others join.
TEST(GrandGallery, TheHallsWelcomeIsSpentOnASmallParty) {
    dev::GameSession session;
    const std::vector<Player*> party = Game::party;
    for (const auto& [heroes, spent] : {std::pair{2u, true}, {3u, false}}) {
        Maps::sceneData[kEntranceHall].clear();
        Game::party = {Players::player1, Players::player5, Players::player2};
        Game::party.resize(heroes);
        dev::showScreen(session, kEntranceHall, Cell{8, 8});
        EXPECT_EQ(Maps::sceneData[kEntranceHall][0], spent) << heroes << " heroes";
    }
    Maps::sceneData[kEntranceHall].clear();
    Game::party = party;
}

// The east garden's gramophone plays for all three gardens; the halls go back to the gallery's own tune, and the
// painting rooms keep whatever was playing.
TEST(GrandGallery, TheGramophonePlaysForTheGardensOnly) {
    dev::GameSession session;
    constexpr int kGardenMusic = 204;
    for (const bool on : {true, false}) {
        Maps::switchData[kGardenMusic] = on;
        const auto tune = on ? BGM::WINGS : BGM::PLAISANTERIE_SAVANTE;
        for (const int garden : {kWestGarden, kGarden, kEastGarden}) {
            BGM::currentTrack = BGM::PLAISANTERIE_SAVANTE;
            dev::showScreen(session, garden, Cell{9, 6});
            EXPECT_EQ(BGM::currentTrack, tune) << "map " << garden << ", gramophone on: " << on;
        }
        dev::showScreen(session, kPortraitRoom, Cell{10, 9});
        EXPECT_EQ(BGM::currentTrack, tune) << "the portrait room, gramophone on: " << on;
        dev::showScreen(session, kWestHall, Cell{9, 6});
        EXPECT_EQ(BGM::currentTrack, BGM::PLAISANTERIE_SAVANTE) << "gramophone on: " << on;
    }
    Maps::switchData.erase(kGardenMusic);
}

}  // namespace
}  // namespace vm
