// The Freezeflame Dungeon: the seal hall's two levers and their seals, the frost hall's spikes, the listener who
// goes home once the fire lever is thrown, the mimic of the forge floor, and the sisters who stay beaten.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "battle_screen/backgrounds.h"
#include "formations/formation.h"
#include "harness/game_session.h"
#include "harness/maps/explorer.h"
#include "harness/maps/story.h"
#include "overworld/map_data.h"
#include "overworld/map_flags.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/scenery.h"
#include "shell/bgm.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/weather.h"

namespace vm {
namespace {

constexpr int kBlockHall = 200, kSplitStair = 201, kBlockForge = 202, kIceLake = 203, kSealHall = 204, kLavaShelf = 205,
              kSistersHall = 206;
constexpr int kFrostLever = 183, kFlameLever = 184;

bool shown(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(), [name](const Ref<MapObject>& each) {
        return each->name == name && each->active() && each->visible;
    });
}

void resetTheDungeon() {
    Maps::switchData[kFrostLever] = Maps::switchData[kFlameLever] = false;
    Flags::LAVA_SWITCH.quantity = Flags::BOTH_SWITCH.quantity = 0;
    Flags::SUPER_CYCLOPS_DEFEATED.quantity = 0;
    Maps::blockData.erase(kBlockHall);
    Maps::foeData.erase(kSistersHall);
    Options::altFoes = false;
}

// Each lever holds its own seal open and lit, and no other: the frost lever the lower seal, the fire lever the upper.
TEST(Freezeflame, EachLeverOfTheSealHallHoldsItsOwnSealOpen) {
    const Cell frostSeal{9, 3}, flameSeal{9, 1};
    const struct { bool frost, flame; } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    dev::GameSession session;
    for (const auto& each : cases) {
        Maps::switchData[kFrostLever] = each.frost;
        Maps::switchData[kFlameLever] = each.flame;
        const Maps& hall = dev::showScreen(session, kSealHall, Cell{9, 10});
        const std::string what = fmt::format("frost {}, flame {}", each.frost, each.flame);
        EXPECT_EQ(hall.grid.at(frostSeal) != Tile::WALL, each.frost) << what;
        EXPECT_EQ(hall.grid.at(flameSeal) != Tile::WALL, each.flame) << what;
        EXPECT_EQ(MapData::special(1).shownFrame(), each.frost ? 2 : 1) << what << ": the frost seal's light";
        EXPECT_EQ(MapData::special(2).shownFrame(), each.flame ? 2 : 1) << what << ": the flame seal's light";
    }
    resetTheDungeon();
}

// From the foot of the stair every screen of the dungeon can be reached, the top of it included, and the way home
// is never lost: no screen of the dungeon strands a hero who arrives on it.
TEST(Freezeflame, EveryScreenIsReachedFromTheStairAndNoneStrandsTheHero) {
    dev::GameSession session;
    const World::Spot fromTheStair{kSplitStair, {2, 10}};
    dev::Explorer explorer(fromTheStair);
    explorer.explore();
    for (const int map : {kBlockHall, kBlockForge, kIceLake, kSealHall, kLavaShelf, kSistersHall})
        EXPECT_TRUE(explorer.screensReached.contains(map)) << "map " << map;
    EXPECT_TRUE(explorer.reached.contains({kSistersHall, "chest1"}));
    for (const std::string& problem : explorer.problems)
        EXPECT_EQ(problem.find("freezeflame/"), std::string::npos) << problem;
    resetTheDungeon();
}

// Both plugs home lower all four spikes of the north stair, on that visit and every later one.
TEST(Freezeflame, TheFrostHallsSpikesStayDownOnceItsPlugsAreHome) {
    const Cell spikes[] = {{3, 1}, {4, 1}, {3, 2}, {4, 2}};
    dev::GameSession session;
    for (const bool solved : {false, true}) {
        if (solved) Maps::blockData[kBlockHall] = {{0, Cell{4, 5}}, {1, Cell{8, 5}}};
        const Maps& hall = dev::showScreen(session, kBlockHall, Cell{18, 5});
        for (const Cell cell : spikes)
            EXPECT_EQ(hall.grid.at(cell) != Tile::WALL, solved) << cell.x << ',' << cell.y << " solved " << solved;
    }
    resetTheDungeon();
}

// The fire lever sends Eskil home at the next change of screen, and he stays gone when it is thrown back; the lava
// flag and the flag of both levers never go back either.
TEST(Freezeflame, TheListenerGoesHomeOnceTheFireLeverHasBeenThrown) {
    dev::GameSession session;
    EXPECT_TRUE(shown(dev::showScreen(session, kLavaShelf, Cell{0, 7}), "npc0"));

    Maps::switchData[kFlameLever] = true;
    Flags::setFlagsOnMapChange();
    EXPECT_EQ(Flags::LAVA_SWITCH.quantity, 1);
    EXPECT_EQ(Flags::BOTH_SWITCH.quantity, 0);
    Maps::switchData[kFrostLever] = true;
    Flags::setFlagsOnMapChange();
    EXPECT_EQ(Flags::BOTH_SWITCH.quantity, 1);

    Maps::switchData[kFrostLever] = Maps::switchData[kFlameLever] = false;
    Flags::setFlagsOnMapChange();
    EXPECT_EQ(Flags::LAVA_SWITCH.quantity, 1);
    EXPECT_EQ(Flags::BOTH_SWITCH.quantity, 1);
    EXPECT_FALSE(shown(dev::showScreen(session, kLavaShelf, Cell{0, 7}), "npc0"));
    resetTheDungeon();
}

// With the other foes the forge floor's mimic is an old machine: its own music and backdrop, and no weather.
TEST(Freezeflame, TheMimicOfTheForgeFloorChangesWithTheAlternativeFoes) {
    dev::GameSession session;
    for (const bool altFoes : {false, true}) {
        Options::altFoes = altFoes;
        dev::showScreen(session, kBlockForge, Cell{0, 5});
        const MapBattle& mimic = *MapData::battle(0);
        EXPECT_EQ(mimic.event, Flags::MIMIC);
        EXPECT_EQ(mimic.music, altFoes ? BGM::WINGS_2 : BGM::TERTIARY_BATTLE);
        EXPECT_EQ(mimic.background, altFoes ? Backgrounds::QTX3_PROTECTOR : Backgrounds::FIRE_CAVE);
        EXPECT_EQ(mimic.weather == nullptr, altFoes);
        EXPECT_EQ(mimic.altWeather == nullptr, altFoes);
    }
    resetTheDungeon();
}

// Both markers hold the two sisters together; once they are beaten or caught both are gone for good, with or
// without a record of the fight, and the words after them are allowed either way.
TEST(Freezeflame, TheSistersAreGoneForGoodOnceBeatenOrCaught) {
    dev::GameSession session;
    for (const bool altFoes : {false, true}) {
        Options::altFoes = altFoes;
        const Maps& hall = dev::showScreen(session, kSistersHall, Cell{9, 10});
        EXPECT_TRUE(shown(hall, "foe0") && shown(hall, "foe1"));
        const auto chosen = [altFoes](std::string_view normal, std::string_view alternative) {
            return altFoes ? BattlesAlt::find(alternative) : Battles::find(normal);
        };
        EXPECT_EQ(MapData::battle(0)->chosenFormation(), chosen("superboss1", "superboss1"));
        EXPECT_EQ(MapData::battle(1)->chosenFormation(), chosen("superboss1", "superboss1B"));
    }
    Options::altFoes = false;
    for (const int outcome : {1, 2}) {
        Maps::foeData.erase(kSistersHall);
        Flags::SUPER_CYCLOPS_DEFEATED.quantity = outcome;
        const Maps& hall = dev::showScreen(session, kSistersHall, Cell{9, 10});
        EXPECT_FALSE(shown(hall, "foe0")) << "outcome " << outcome;
        EXPECT_FALSE(shown(hall, "foe1")) << "outcome " << outcome;
    }
    resetTheDungeon();
}

}  // namespace
}  // namespace vm
