// The Old Archive under the last islands of the Outer Sea: the door room, the hall where eight old games are kept in
// their cabinets, two chains of four that open one after another, and the rush room whose two machines the ends of
// the chains switch on.
#include <array>

#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

constexpr int kDoorRoom = 315, kGamesHall = 316, kRushRoom = 317;

// A game in its cabinet: what it plays, where it stands, and which game won before it switches it on.
struct Cabinet {
    MapBattle battle;
    Cell wall;             // walled off while the game is not to be played
    Flag* opener;          // won first, or none: open from the start
};

const std::array<Cabinet, 8>& hallCabinets() {
    static const std::array<Cabinet, 8> kCabinets{{
        {{.formation = "qtx1a", .icon = "empty", .background = QTX1_SLIMES, .music = BGM::THE_TREK,
          .event = Flags::QTX1A, .respawn = true, .altWeather = &Weather::GLITCH},
         {3, 4}, nullptr},
        {{.formation = "qtx1b", .icon = "empty", .background = QTX1_BEHOLDER, .music = BGM::WINGS_2,
          .event = Flags::QTX1B, .respawn = true, .altWeather = &Weather::FOG},
         {5, 4}, &Flags::QTX1A_DONE},
        {{.formation = "qtx2a", .icon = "empty", .background = QTX2_GOLEM, .music = BGM::THE_TREK,
          .event = Flags::QTX2A, .respawn = true, .altWeather = &Weather::SNOW},
         {2, 7}, &Flags::QTX1B_DONE},
        {{.formation = "qtx2b", .icon = "empty", .background = QTX2_SANDWORM, .music = BGM::HEROES_MARCH,
          .event = Flags::QTX2B, .respawn = true, .altWeather = &Weather::SANDSTORM},
         {6, 7}, &Flags::QTX2A_DONE},
        {{.formation = "qtx3a", .icon = "empty", .background = QTX3_JACK, .music = BGM::WINGS_2,
          .event = Flags::QTX3A, .respawn = true, .altWeather = &Weather::SUNNY},
         {14, 4}, nullptr},
        {{.formation = "qtx3b", .icon = "empty", .background = QTX3_PROTECTOR, .music = BGM::YOULL_NEVER_GUESS,
          .event = Flags::QTX3B, .respawn = true, .altWeather = &Weather::RADIATION},
         {18, 4}, &Flags::QTX3A_DONE},
        {{.formation = "qtx4a", .icon = "empty", .background = QTX4_RAFFLESIA, .music = BGM::INTO_COMBAT,
          .event = Flags::QTX4A, .respawn = true, .altWeather = &Weather::OVERGROWTH},
         {14, 7}, &Flags::QTX3B_DONE},
        {{.formation = "qtx4b", .icon = "empty", .background = QTX4_PRAETORIAN, .music = BGM::TPF_TRANS,
          .event = Flags::QTX4B, .respawn = true, .altWeather = &Weather::ENERGY},
         {17, 7}, &Flags::QTX4A_DONE},
    }};
    return kCabinets;
}

const std::array<Cabinet, 2>& rushMachines() {
    static const std::array<Cabinet, 2> kMachines{{
        {{.formation = "classicRushA", .icon = "empty", .background = QTX1_SLIMES, .music = BGM::YOULL_NEVER_GUESS,
          .event = Flags::TWO_PLAYER_RUSH, .respawn = true, .altWeather = &Weather::GLITCH},
         {5, 3}, &Flags::QTX2B_DONE},
        {{.formation = "classicRushB", .icon = "empty", .background = QTX3_JACK, .music = BGM::INTO_COMBAT,
          .event = Flags::THREE_PLAYER_RUSH, .respawn = true, .altWeather = &Weather::RADIATION},
         {13, 3}, &Flags::QTX4B_DONE},
    }};
    return kMachines;
}

// Markers count from 1, as the cabinets' lights do. A game beaten and not yet back, or not yet switched on, is dark
// and walled off; its prize, once won, stays where it fell.
template <std::size_t N>
void setUpGames(int map, const std::array<Cabinet, N>& games) {
    for (int marker = 1; marker <= static_cast<int>(N); ++marker) {
        const Cabinet& game = games[marker - 1];
        battles[marker] = game.battle;
        const bool beaten = Maps::entry(Maps::foeData, map, marker) == Maps::kRespawns;
        if (beaten || (game.opener && !isSet(*game.opener))) {
            blockTheseOff({game.wall});
            withhold({fmt::format("foe{}", marker)});
            showSpecial(marker, false);
        }
    }
}

void dropWonPrizes(int map, int games, int firstChest) {
    for (int marker = 1; marker <= games; ++marker) {
        const int chest = firstChest + marker - 1;
        hideChest(chest);
        if (Maps::entry(Maps::foeData, map, marker) == Maps::kRespawns) dropChest(chest);
    }
}

const MapScript kTheDoorRoom{kDoorRoom, [] {
    setArea(DATA_BUNKER);
    skinBlocks({{0, 31}, {1, 31}});
    initNPC(0, NPCs::felix);
    // The rush machines are reset whenever somebody comes in at the top.
    Maps::respawnFoesInSpecialAreas();
    initSign2(0, "note2");
    initSign2(1, "note3");
    initSign(2, "note1");
    initSign2(3, "note4");
    initSign2(4, "note4");
    initScene("bunker2", 0);
}};

const MapScript kTheGamesHall{kGamesHall, [] {
    setArea(DATA_BUNKER);
    Flags::expStyle = Flags::NO_EXP;
    setUpGames(kGamesHall, hallCabinets());
    if (allSet({Flags::QTX1A_DONE, Flags::QTX1B_DONE, Flags::QTX2A_DONE, Flags::QTX2B_DONE, Flags::QTX3A_DONE,
                Flags::QTX3B_DONE, Flags::QTX4A_DONE, Flags::QTX4B_DONE})) {
        Medals::unlock(Medals::historyLessons);
    }
    dropWonPrizes(kGamesHall, 8, 1);
    initNPC(0, NPCs::linus);
    initNPC(1, NPCs::dexter);
    initNPC(2, NPCs::dinesh);
    initNPC(3, NPCs::gilfoyle);
    skinBlocks({{0, 31}, {1, 31}, {3, 31}});
    initSign2(0, "note5");
    initSign2(1, "note5");
    initScene("bunker3", 0);
    initScenes({0, 1, 2, 3, 4}, "bunker4", 1);
    initScenes({5, 6, 7, 8, 9}, "bunker5", 2);
    // The keepers have a word for each game beaten, the first time only: a game won on the hardest setting is noted
    // in another book.
    static constexpr std::array<std::string_view, 8> kAfterwords{"bunker7",  "bunker8",  "bunker9",  "bunker10",
                                                                 "bunker11", "bunker12", "bunker13", "bunker14"};
    static constexpr std::array<Flag*, 8> kWon{&Flags::QTX1A_DONE, &Flags::QTX1B_DONE, &Flags::QTX2A_DONE,
                                               &Flags::QTX2B_DONE, &Flags::QTX3A_DONE, &Flags::QTX3B_DONE,
                                               &Flags::QTX4A_DONE, &Flags::QTX4B_DONE};
    for (int game = 0; game < 8; ++game) initScene(kAfterwords[game], game + 3, *kWon[game], 1);
}};

const MapScript kTheRushRoom{kRushRoom, [] {
    setArea(DATA_BUNKER);
    Flags::expStyle = Flags::NO_EXP;
    setUpGames(kRushRoom, rushMachines());
    dropWonPrizes(kRushRoom, 2, 2);
    skinBlocks({{0, 31}, {1, 31}, {2, 31}});
    initNPC(0, NPCs::alan);
    initNPC(2, NPCs::elliot);
    initScene("bunker6", 0);
}};

}  // namespace

}  // namespace vm::MapData
