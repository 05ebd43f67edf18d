// The tree tops of the Murmuring Woods: the ladder spot that keeps Mireth's boots, and the battles that the options
// change.
#include <gtest/gtest.h>

#include "battle_screen/backgrounds.h"
#include "harness/game_session.h"
#include "harness/maps/explorer.h"
#include "harness/maps/story.h"
#include "items/items.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/scenery.h"
#include "shell/bgm.h"
#include "shell/options.h"
#include "skills/weather.h"

namespace vm {
namespace {

constexpr int kGableLanding = 70, kRopeWalk = 75, kTwoHatches = 72;
const World::Spot kFromTheLoft{kGableLanding, {11, 8}};

bool reached(const dev::Explorer& explorer, int map, const std::string& name) {
    return explorer.reached.contains({map, name});
}

// Played from the loft door, the tree tops give up the lily boots only to a party that has fetched the stepladder
// from the far western hatches and leant it on the ladder spot.
TEST(MysticCanopy, TheLilyBootsWaitBehindTheLadderSpotForTheStepladderOfTheWesternHatches) {
    dev::Explorer withoutLadder(kFromTheLoft, "stepladder");
    withoutLadder.explore();
    EXPECT_TRUE(withoutLadder.screensReached.contains(kTwoHatches));
    EXPECT_TRUE(reached(withoutLadder, kGableLanding, "chest1"));
    EXPECT_FALSE(reached(withoutLadder, kGableLanding, "chest3"));
    EXPECT_FALSE(reached(withoutLadder, kGableLanding, "chest4"));

    dev::Explorer explorer(kFromTheLoft);
    explorer.explore();
    EXPECT_TRUE(reached(explorer, kTwoHatches, "chest0"));
    EXPECT_TRUE(reached(explorer, kGableLanding, "chest3"));
    // Set down in the middle of the world, it strands itself where the houses lead to screens it never walked to;
    // the tree tops themselves must have no flaw.
    for (const std::string& problem : explorer.problems)
        EXPECT_EQ(problem.find("mystic_canopy/"), std::string::npos) << problem;
}

// The chimes choose the tune of the gable and the rope walk, and ring while their switch is on.
TEST(MysticCanopy, TheChimesPlayTheirTuneOverTheEasternTreeTops) {
    dev::GameSession session;
    for (const bool ringing : {false, true}) {
        Maps::switchData[207] = ringing;
        const std::string_view tune = ringing ? BGM::FAERIE_BREEZE : BGM::PATH_TO_YGGDRASIL;
        dev::showScreen(session, kGableLanding);
        EXPECT_EQ(BGM::currentTrack, tune);
        EXPECT_EQ(MapData::special(0).shownFrame(), ringing ? 2 : 1);
        dev::showScreen(session, kRopeWalk);
        EXPECT_EQ(BGM::currentTrack, tune);
    }
    Maps::switchData[207] = false;
}

// Alternative foes move the gable's hidden slimes from markers 0 and 1 to 1 and 2, and turn the rope walk's mimic
// into another fight, with no weather in either weather mode.
TEST(MysticCanopy, AlternativeFoesMoveTheAmbushAndChangeTheMimic) {
    dev::GameSession session;
    const struct {
        bool altFoes, altWeather;
        std::string_view ambushes[3];
        Weather& mimicWeather;
        std::string_view mimicMusic;
    } cases[] = {
        {false, false, {"slime", "slime", ""}, Weather::NONE, BGM::SECONDARY_BATTLE},
        {false, true, {"slime", "slime", ""}, Weather::ENERGY, BGM::SECONDARY_BATTLE},
        {true, false, {"", "slime", "slime"}, Weather::NONE, BGM::WINGS_2},
        {true, true, {"", "slime", "slime"}, Weather::NONE, BGM::WINGS_2},
    };
    for (const auto& each : cases) {
        Options::altFoes = each.altFoes;
        Options::altWeather = each.altWeather;
        dev::showScreen(session, kGableLanding);
        for (int marker = 0; marker < 3; ++marker)
            EXPECT_EQ(MapData::battle(marker)->ambush, each.ambushes[marker]) << "marker " << marker;
        dev::showScreen(session, kRopeWalk);
        const MapBattle& mimic = *MapData::battle(3);
        EXPECT_EQ(&mimic.chosenWeather(), &each.mimicWeather) << each.altFoes << each.altWeather;
        EXPECT_EQ(mimic.music, each.mimicMusic);
        EXPECT_EQ(mimic.background, each.altFoes ? Backgrounds::QTX1_BEHOLDER : Backgrounds::GREEN_CANOPY);
    }
    Options::altFoes = Options::altWeather = false;
}

}  // namespace
}  // namespace vm
