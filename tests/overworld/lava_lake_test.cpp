// Cinder Mere and the Gullet: the lava that only cinder boots cross, the helm's two plates and seven spikes, the
// shore's steam organ and Grommet's camp, and the last fight that the party's captures leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "capture/summons.h"
#include "formations/formation.h"
#include "harness/game_session.h"
#include "harness/maps/explorer.h"
#include "harness/maps/story.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/scenery.h"
#include "shell/bgm.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"

namespace vm {
namespace {

constexpr int kKeepersRise = 121, kFireOrbIsle = 122, kShore = 126, kBlackArch = 127, kLavaFall = 131,
              kSunkenHelm = 132, kTheMouth = 142;

bool reached(const dev::Explorer& explorer, int map, const std::string& name) {
    return explorer.reached.contains({map, name});
}

// Walked in from the Stonefall, the mere gives up its candle and its boots on foot; the fire orb's island and the
// sunken helm's corner lie across the lava, and only the boots cross it.
TEST(LavaLake, OnlyCinderBootsCrossTheLavaToTheFireOrbAndTheSunkenHelm) {
    const World::Spot fromTheStonefall{kKeepersRise, {0, 5}};
    dev::Explorer barefoot(fromTheStonefall, "thermalboots");
    barefoot.explore();
    EXPECT_TRUE(reached(barefoot, kFireOrbIsle, "chest4")) << "the boots wait on the near shore";
    EXPECT_TRUE(reached(barefoot, kKeepersRise, "chest0")) << "the ridge's candle lights its own braziers";
    EXPECT_FALSE(reached(barefoot, kFireOrbIsle, "ped0"));
    EXPECT_FALSE(barefoot.screensReached.contains(kSunkenHelm));

    dev::Explorer shod(fromTheStonefall);
    shod.explore();
    EXPECT_TRUE(reached(shod, kFireOrbIsle, "ped0"));
    EXPECT_TRUE(shod.screensReached.contains(kSunkenHelm));
    for (const std::string& problem : shod.problems) {
        EXPECT_EQ(problem.find("lava_lake/"), std::string::npos) << problem;
        EXPECT_EQ(problem.find("wormhole/"), std::string::npos) << problem;
    }
}

// Each plate of the helm lowers some spikes and raises others; with both down the hydra's room opens.
TEST(LavaLake, TheHelmsTwoPlatesWorkItsSevenSpikes) {
    constexpr int kLeftPlate = 96, kRightPlate = 97;
    const Cell spikes[7] = {{8, 4}, {15, 9}, {4, 4}, {18, 4}, {3, 6}, {9, 4}, {10, 4}};
    const struct {
        bool left, right;
        std::set<int> lowered;
    } cases[] = {
        {false, false, {1, 4}},
        {true, false, {3, 4}},
        {false, true, {1, 2}},
        {true, true, {0, 2, 3, 5, 6}},
    };
    dev::GameSession session;
    for (const auto& each : cases) {
        Maps::switchData[kLeftPlate] = each.left;
        Maps::switchData[kRightPlate] = each.right;
        const Maps& helm = dev::showScreen(session, kSunkenHelm, Cell{6, 8});
        for (int spike = 0; spike < 7; ++spike) {
            EXPECT_EQ(helm.grid.at(spikes[spike]) == Tile::FLOOR, each.lowered.contains(spike))
                << "spike " << spike << " with plates " << each.left << each.right;
        }
    }
    Maps::switchData[kLeftPlate] = Maps::switchData[kRightPlate] = false;
}

// The four flames stand round the fire orb while it is on its pedestal, and are out on every visit once it is taken.
// Where a clip comes in the order in which the screen draws, or -1 if it is not on it.
int drawOrder(const Clip& screen, const std::function<bool(const Clip&)>& wanted) {
    int order = 0;
    const std::function<bool(const Clip&)> walk = [&](const Clip& clip) {
        if (wanted(clip)) return true;
        ++order;
        return std::ranges::any_of(clip.children(), [&](const Ref<Clip>& child) { return walk(*child); });
    };
    return walk(screen) ? order : -1;
}

// The shore is dark until its two torches burn, but the four flames on the isle are seen through the dark from the
// first step, as the words on arrival say, for as long as the orb feeds them.
TEST(LavaLake, TheFlamesOfTheIsleBurnOnlyWhileTheFireOrbIsThere) {
    constexpr int kFireOrb = 59, kPillarFlames = 4;
    dev::GameSession session;
    for (const bool there : {true, false}) {
        Maps::switchData[kFireOrb] = there;
        dev::showScreen(session, kFireOrbIsle, Cell{1, 4});
        for (int pillar = 0; pillar < 4; ++pillar)
            EXPECT_EQ(MapData::special(pillar).shownFrame(), there ? 1 : 2) << "pillar " << pillar;
        const Maps& screen = *Game::maps;
        const int dark = drawOrder(screen, [](const Clip& clip) { return clip.name == "darkness"; });
        ASSERT_GE(dark, 0);
        const std::vector<Scenery*> flames = screen.specials(kPillarFlames);
        ASSERT_EQ(flames.size(), 4u);
        for (const Scenery* flame : flames) {
            EXPECT_EQ(flame->visible, there);
            EXPECT_GT(drawOrder(screen, [flame](const Clip& clip) { return &clip == flame; }), dark);
        }
        EXPECT_LT(drawOrder(screen, [](const Clip& clip) { return &clip == &MapData::special(0); }), dark)
            << "the pillars themselves stand in the dark";
    }
    Maps::switchData[kFireOrb] = true;
}

// The organ's valve changes the tune of the two shore screens only; the rest of the mere keeps its own.
TEST(LavaLake, TheSteamOrganIsHeardOnTheShoreScreensAlone) {
    constexpr int kOrganValve = 209;
    dev::GameSession session;
    for (const bool open : {false, true}) {
        Maps::switchData[kOrganValve] = open;
        for (const int map : {kKeepersRise, kFireOrbIsle, kShore, kBlackArch, kLavaFall, kSunkenHelm}) {
            dev::showScreen(session, map);
            const bool shore = map == kShore || map == kBlackArch;
            EXPECT_EQ(BGM::currentTrack, open && shore ? BGM::BINARY_EMISIONS : BGM::RAPTURE_THEME)
                << "map " << map << ", valve " << open;
        }
        dev::showScreen(session, kShore);
        EXPECT_EQ(MapData::special(2).shownFrame(), open ? 2 : 1);
    }
    Maps::switchData[kOrganValve] = false;
}

// Until Grommet's keycards are in, the shore is bare and walkable where his workshop and generator will stand, and
// the camp's two chests are nowhere.
TEST(LavaLake, GrommetsCampStandsOnTheShoreOnlyOnceItIsBuilt) {
    const Cell campCells[] = {{14, 3}, {16, 4}, {17, 4}, {13, 7}, {14, 8}, {16, 8}};
    const Cell campChests[] = {{13, 4}, {17, 7}};
    dev::GameSession session;
    for (const int built : {0, 1}) {
        Flags::CAMP_BUILT.quantity = built;
        const Maps& shore = dev::showScreen(session, kShore, Cell{9, 6});
        for (const Cell cell : campCells)
            EXPECT_EQ(shore.grid.at(cell) == Tile::FLOOR, !built) << cell.x << ',' << cell.y;
        for (const Cell cell : campChests)
            EXPECT_EQ(shore.grid.at(cell) == Tile::FLOOR, !built) << cell.x << ',' << cell.y;
    }
    Flags::CAMP_BUILT.quantity = 0;
}

// The Devourer in a box leaves only its worm to fight; the gigalith in a box leaves the Devourer alone. The
// alternative foes change nothing here.
TEST(Wormhole, WhatThePartyHasCaughtDecidesTheLastFight) {
    const struct {
        std::vector<std::string> caught;
        std::string_view formation;
    } cases[] = {
        {{}, "finalboss"},
        {{"BossGigalith"}, "finalboss2"},
        {{"BossDevourer"}, "finalboss3"},
        {{"BossGigalith", "BossDevourer"}, "finalboss3"},
    };
    dev::GameSession session;
    const auto kept = Summons::info;
    for (const auto& each : cases) {
        Summons::info.clear();
        for (const std::string& foe : each.caught) Summons::info[foe] = {};
        for (const bool altFoes : {false, true}) {
            Options::altFoes = altFoes;
            dev::showScreen(session, kTheMouth);
            const MapBattle& last = *MapData::battle(0);
            EXPECT_EQ(last.formation, each.formation);
            EXPECT_EQ(last.chosenFormation(), Battles::find(each.formation)) << "alternative foes " << altFoes;
            EXPECT_EQ(last.event, Flags::FINAL_BOSS);
        }
    }
    Options::altFoes = false;
    Summons::info = kept;
}

}  // namespace
}  // namespace vm
