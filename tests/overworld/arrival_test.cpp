// A loaded game puts the hero where a way off the screen can be walked, even where the save names a cell that is
// boxed in, off the grid or in a wall.
#include <gtest/gtest.h>

#include "harness/game_session.h"
#include "harness/maps/arrivals.h"
#include "harness/maps/story.h"
#include "overworld/maps.h"
#include "shell/main.h"

namespace vm {
namespace {

TEST(Arrival, ALoadedHeroCanAlwaysWalkOffTheScreen) {
    const struct {
        int map;
        Cell saved;
        bool late;
    } saves[] = {
        {115, {14, 9}, false},  // floor boxed in by pines, where the save's check puts a hero off the grid
        {115, {-1, -1}, false}, {23, {0, 0}, false},  // in the wall at the top left, beside a nook
        {94, {-1, -1}, true},  // off the grid with the raft, near a ledge under the water that leads nowhere
        {92, {-1, -1}, true},  // off the grid late in the story, where (14, 9) is water
    };
    for (const auto& [map, saved, late] : saves) {
        dev::GameSession session;
        session.setParty({1, 5, 2, 4, 3}, 30);
        // The first load sets the world up as a game begins; the story is moved on after it.
        dev::loadSavedOnto(session, map, saved);
        if (late) dev::grantEverything();
        SCOPED_TRACE(testing::Message() << "map " << map << " at " << saved.x << ", " << saved.y);
        Maps& screen = dev::loadSavedOnto(session, map, saved);
        ASSERT_EQ(screen.layout.map, map);
        EXPECT_TRUE(dev::canWalkOff(screen, screen.heroCell()))
            << "he stands on " << screen.heroCell().x << ", " << screen.heroCell().y;
    }
}

}  // namespace
}  // namespace vm
