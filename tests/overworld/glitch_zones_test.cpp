// The Misprint's scenes, flags and pay, as its scripts leave them.
#include "fixture_world.h"
#include "overworld/hub/story_scenes.h"
#include "overworld/objects/map_object.h"

namespace vm {
namespace {

constexpr int kRimedale = 143, kStumps = 144, kSump = 145, kMarket = 146, kNegativePines = 147, kBackOfThePage = 148;

class GlitchZones : public Walking {
protected:
    GlitchZones() {
        useRealScreens({kRimedale, kStumps, kSump, kMarket, kNegativePines, kBackOfThePage});
        Game::party = {Players::player1, Players::player5, Players::player2, Players::player4, Players::player3};
    }

    // Everything the screen says on its own once the hero is on it.
    Pages arrive(Cell cell, int map) {
        enter(cell, map);
        return readAllScenes();
    }

    Pages step(Cell cell) {
        go(cell);
        return readAllScenes();
    }

    Pages readAllScenes() {
        Pages pages;
        while (hub().textbox) std::ranges::copy(readAll(), std::back_inserter(pages));
        rest();
        return pages;
    }

    static Pages scene(std::string_view key) { return storyScene(key).pages; }
};

// Each misprint plays the retro scene of how many have been found, counting itself, and only the first time: going
// back to the first one found after all four plays nothing, though the count now reads four.
TEST_F(GlitchZones, TheRetroScenesFollowTheOrderTheMisprintsAreFound) {
    const struct {
        int map;
        Cell arrival;
        std::string_view scene;
    } visits[] = {
        {kSump, {14, 7}, "retro1"},  {kRimedale, {9, 10}, "retro2"}, {kMarket, {10, 6}, "retro3"},
        {kStumps, {6, 9}, "retro4"}, {kSump, {14, 7}, ""},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.map);
        EXPECT_EQ(arrive(visit.arrival, visit.map), visit.scene.empty() ? Pages{} : scene(visit.scene));
        EXPECT_EQ(Flags::expStyle, Flags::SCALE_TO_LEVEL) << "the misprint's foes pay by the party's level";
    }
    for (const Flag* reached :
         {&Flags::GLITCH_1_REACHED, &Flags::GLITCH_2_REACHED, &Flags::GLITCH_3_REACHED, &Flags::GLITCH_4_REACHED})
        EXPECT_EQ(reached->quantity, 1);
}

// Under Market Street the three Friends stand on every visit, and whichever of the twelve cells across the street
// the hero treads first tells the scene, which is told once.
TEST_F(GlitchZones, TheFriendsInRedAreMetOnce) {
    EXPECT_EQ(arrive({9, 7}, kNegativePines), Pages{});
    EXPECT_EQ(Flags::EVIL_REACHED.quantity, 1);
    EXPECT_EQ(step({13, 5}), scene("glitch1"));
    EXPECT_EQ(step({4, 5}), Pages{}) << "another cell of the same scene";
    arrive({9, 7}, kNegativePines);
    EXPECT_EQ(step({9, 5}), Pages{}) << "the scene was told on the last visit";
    for (std::string_view friendInRed : {"npc0", "npc1", "npc2"}) {
        const MapObject* standing = screen().object(friendInRed);
        EXPECT_TRUE(standing && standing->active()) << friendInRed;
    }
}

// The back of the page is read on arrival and again at the fold before the Erratum; the last scene waits for the
// Erratum to fall, and is then told on the next arrival only. Its foes pay as they do anywhere.
TEST_F(GlitchZones, TheLastPageWaitsForTheErratum) {
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
    EXPECT_EQ(arrive({9, 11}, kBackOfThePage), scene("glitch2"));
    EXPECT_EQ(Flags::expStyle, Flags::NORMAL);
    EXPECT_EQ(step({9, 7}), scene("glitch3"));
    EXPECT_EQ(arrive({9, 11}, kBackOfThePage), Pages{}) << "the Erratum still stands";
    Flags::GLITCH_DEFEATED.quantity = 1;
    EXPECT_EQ(arrive({9, 11}, kBackOfThePage), scene("glitch4"));
    EXPECT_EQ(arrive({9, 11}, kBackOfThePage), Pages{});
    Flags::GLITCH_DEFEATED.quantity = 0;
}

}  // namespace
}  // namespace vm
