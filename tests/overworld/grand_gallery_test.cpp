// The Grand Gallery's doors, which open by the medals a visitor has won.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "progress/medals.h"
#include "shell/flags.h"

namespace vm {
namespace {

constexpr int kGarden = 38, kEntranceHall = 41;

bool present(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(),
                               [name](const Ref<MapObject>& each) { return each->name == name && each->active(); });
}

void winMedals(int count) {
    for (int place = 0; place < Medals::MAX_MEDAL_COUNT; ++place)
        Medals::MEDALS_DISPLAY_PREMIUM[place]->unlocked = place < count;
}

// A doorway is barred while the medals are fewer than its count, and open from that count on: its cells are walls and
// its doors are gone until then, and its grille stands only while it holds.
TEST(GrandGallery, TheBasementDoorwaysOpenAtTheirMedalCounts) {
    dev::GameSession session;
    const struct {
        int medals;
        bool eastOpen, westOpen;
    } cases[] = {{0, false, false}, {59, false, false}, {60, true, false}, {69, true, false}, {70, true, true}};
    for (const auto& each : cases) {
        winMedals(each.medals);
        const Maps& hall = dev::showScreen(session, kEntranceHall, Cell{8, 8});
        for (const auto& [open, doors, walls] :
             {std::tuple{each.eastOpen, std::pair{"door6", "door7"}, std::pair{Cell{14, 3}, Cell{14, 4}}},
              {each.westOpen, {"door4", "door5"}, {Cell{3, 3}, Cell{3, 4}}}}) {
            EXPECT_EQ(present(hall, doors.first), open) << each.medals << " medals";
            EXPECT_EQ(present(hall, doors.second), open) << each.medals << " medals";
            EXPECT_EQ(hall.grid.at(walls.first) == Tile::WALL, !open) << each.medals << " medals";
            EXPECT_EQ(hall.grid.at(walls.second) == Tile::WALL, !open) << each.medals << " medals";
        }
    }
    winMedals(0);
}

// The stewards keep the garden door below ten medals, and the hall's pair keep the gold room until the last one.
TEST(GrandGallery, TheStewardsStandUntilTheirMedalsAreWon) {
    dev::GameSession session;
    for (const auto& [medals, atTheDoor, atTheStair] : {std::tuple{9, true, true},
                                                        {10, false, true},
                                                        {Medals::MAX_MEDAL_COUNT - 1, false, true},
                                                        {Medals::MAX_MEDAL_COUNT, false, false}}) {
        winMedals(medals);
        const Maps& garden = dev::showScreen(session, kGarden, Cell{12, 5});
        EXPECT_EQ(present(garden, "npc0") && present(garden, "npc1"), atTheDoor) << medals << " medals";
        const Maps& hall = dev::showScreen(session, kEntranceHall, Cell{8, 8});
        EXPECT_EQ(present(hall, "npc0") && present(hall, "npc1"), atTheStair) << medals << " medals";
    }
    winMedals(0);
}

}  // namespace
}  // namespace vm
