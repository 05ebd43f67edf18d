// The Wastelands' screens as the story and the options leave them.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/players.h"
#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "items/items.h"
#include "overworld/map_data.h"
#include "overworld/map_flags.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/scenery.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/weather.h"

namespace vm {
namespace {

bool present(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(),
                               [name](const Ref<MapObject>& each) { return each->name == name && each->active(); });
}

Weather& weatherOf(int marker) {
    return MapData::battle(marker)->chosenWeather();
}

// Air raids fly over the wall while the tank stands, and stop once it has fallen; the weather of the option stays.
TEST(Wastelands, TheAirRaidsStopWithTheTank) {
    dev::GameSession session;
    const struct {
        int map, marker;
        bool tankDown, altWeather;
        Weather& weather;
    } cases[] = {
        {47, 0, false, false, Weather::AIRSTRIKES}, {47, 1, true, false, Weather::NONE},
        {47, 0, true, true, Weather::SANDSTORM},    {48, 2, false, false, Weather::AIRSTRIKES},
        {48, 3, false, false, Weather::NONE},       {48, 1, false, true, Weather::FOG},
        {49, 1, false, false, Weather::AIRSTRIKES}, {49, 0, true, false, Weather::NONE},
        {46, 2, false, false, Weather::NONE},       {44, 0, false, true, Weather::OVERGROWTH},
    };
    for (const auto& each : cases) {
        Flags::TANK_DEFEATED.quantity = each.tankDown;
        Options::altWeather = each.altWeather;
        dev::showScreen(session, each.map);
        EXPECT_EQ(&weatherOf(each.marker), &each.weather) << "map " << each.map << ", marker " << each.marker;
    }
    Flags::TANK_DEFEATED.quantity = 0;
    Options::altWeather = false;
}

// A party of exactly four finds the Fortress's shutter across the pass of the wall walk.
TEST(Wastelands, TheShutterComesDownForFourHeroesOnly) {
    dev::GameSession session;
    for (const auto& [party, shut] :
         {std::pair{std::vector{1, 5, 4}, false}, {{1, 5, 4, 2}, true}, {{1, 5, 4, 2, 3}, false}}) {
        Game::party.clear();
        for (int hero : party) Game::party.push_back(Players::PLAYERS[hero - 1]);
        Maps& screen = dev::showScreen(session, 47, Cell{3, 7});
        for (Cell cell : {Cell{8, 6}, Cell{9, 9}, Cell{8, 8}})
            EXPECT_EQ(screen.grid.at(cell) == Tile::WALL, shut) << party.size() << " heroes";
        EXPECT_EQ(MapData::special(0).visible, shut);
    }
}

// With the axe, the glitch door is on the stumps without a custom mode and on the wall walk with one.
TEST(Wastelands, OneGlitchDoorOpensWithTheAxeAndTheModesChooseWhich) {
    dev::GameSession session;
    const struct {
        bool axe, custom, onWallWalk, onStumps;
    } cases[] = {{false, false, false, false},
                 {false, true, false, false},
                 {true, false, false, true},
                 {true, true, true, false}};
    for (const auto& each : cases) {
        Items::axe.quantity = each.axe;
        Options::altFoes = each.custom;
        EXPECT_EQ(present(dev::showScreen(session, 47, Cell{3, 7}), "door0"), each.onWallWalk);
        EXPECT_EQ(present(dev::showScreen(session, 48, Cell{1, 7}), "door0"), each.onStumps);
    }
    Items::axe.quantity = 0;
    Options::altFoes = false;
}

// Helmut stays at the last camp once the tank has fallen, until the third town is reached: even in a game begun after
// one that had reached it.
TEST(Wastelands, HelmutWaitsAtTheCampUntilTheThirdTown) {
    dev::GameSession session;
    Flags::TANK_DEFEATED.quantity = 1;
    for (const bool townReached : {false, true, false}) {
        Flags::TOWN_3_REACHED.quantity = townReached;
        Flags::setFlagsOnMapChange();
        EXPECT_EQ(present(dev::showScreen(session, 50), "npc0"), !townReached) << "third town reached: " << townReached;
    }
    Flags::TANK_DEFEATED.quantity = 0;
}

}  // namespace
}  // namespace vm
