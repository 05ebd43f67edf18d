// Arcade rooms hidden under Elmstead, the Humming Stump and the runestones of Rimedale: the hollow under Ashwood's
// bank, the cellar nobody owns, the root run and the hollow at the bottom of it, and the ice hall under the stones
// with the place beyond it that is on no chart.
#include "overworld/maps/script.h"
#include "shell/pending.h"

namespace vm::MapData {

namespace {

constexpr int kRunestones = 103, kIceHall = 327, kOffTheChart = 328;
constexpr int kRootRun = 329, kRootHollow = 330;

// The west ladder comes down onto the ledge and the east one into the hall; each goes back up to its own.
const MapScript kTheIceHall{kIceHall, [] {
    setArea(FROZEN_VALLEY);
    markMinimap(0, 8);
    BGM::play(BGM::CAVE_AMBIENCE);
    initScene("guoye1", 0);
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
    // The stone at the foot of the way down stays down once it has been knocked over.
    battles[0] = {.formation = "guoyefiller", .icon = "MonolithViking", .background = Backgrounds::ICE_CAVE,
                  .music = Options::altFoes ? BGM::MECHANICAL_CONDAMNATION : BGM::RETURN_OF_SNOW_QUEEN,
                  .weather = &Weather::SACRED, .altWeather = &Weather::STALACTITES};
    // The old door at the top of the way opens for whoever comes in.
    setDoors(true, {0});
    initChest(0, {Cards::card40, {Items::snowball, 4}});
    initChest(1, {{Items::snowball, 6}, Items::sapphire, {Items::gems, 2}});
    const DoorLink down{kOffTheChart, {10, 9}, 1, "none"};
    doorLinks = {{0, down}, {1, {kRunestones, {9, 5}, 4, "ladder"}}, {2, {kRunestones, {10, 5}, 4, "ladder"}}, {3, down}};
}};

const MapScript kTheRootRun{kRootRun, [] {
    setArea(MYSTIC_WOODS);
    markMinimap(5, 1);
    BGM::play(BGM::TREE_AMBIENCE);
    initChest(0, {Items::flower, {Items::root, 2}});
    doorLinks = {{0, {77, {18, 4}, 3, "ladder"}}, {1, {kRootHollow, {11, 5}, 1, "ladder"}}};
}};

// A cabinet's boss stands on marker 0 before it. Beaten, it is away until the party has been somewhere else, and the
// cell it kept is walled meanwhile; its reward chests fall in once it has first been beaten, and stay. A boss whose
// game is not made yet is not there at all.
void cabinetBoss(int map, const MapBattle& boss, Cell keptCell, Flag& defeated, std::initializer_list<int> rewards) {
    battles[0] = boss;
    for (int chest : rewards) {
        hideChest(chest);
        if (isSet(defeated)) dropChest(chest);
    }
    const bool away = Maps::entry(Maps::foeData, map, 0) == Maps::kRespawns;
    if (away) blockTheseOff({keptCell});
    if (away || isPending("foe", boss.icon)) withhold({"foe0"});
}

const MapScript kOffTheChartRoom{kOffTheChart, [] {
    setArea(UNKNOWN_LOCATION);
    markMinimap(-1, -1);
    BGM::play(BGM::HOUSE_THEME);
    Medals::unlock(Medals::outOfBounds);
    Text::resetArcadeText();
    initScene("guoye2", 0);
    initScene("guoye3", 1, Flags::GUEYE_DEFEATED, 1);
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
    cabinetBoss(kOffTheChart,
                {.formation = "guoye", .icon = "ArcadeGuoye", .background = Backgrounds::GUOYE, .music = BGM::ARCADE,
                 .event = Flags::GUOYE, .respawn = true, .altWeather = &Weather::FOG},
                {11, 3}, Flags::GUEYE_DEFEATED, {0, 1});
    setDoors(true, {0});
    initChest(0, {Items::starfragment, Equips::amethystearings, Items::darkmatter});
    initChest(1, {Items::yoghurt, Items::espresso, {Items::coffee, 7}});
    initChest(2, {{Items::herb, 2}, Items::root, {Items::turd, 2}});
    doorLinks = {{0, {kIceHall, {16, 3}, 1, "none"}}};
}};

}  // namespace

}  // namespace vm::MapData
