// The Grand Gallery: an old mansion that a collector filled with pictures, north of the harbour. Its gardens lie along
// the front, its three halls above them, and its rooms open one by one as a visitor's medals mount up.
#include <array>
#include <string>

#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

// The gramophone in the east garden plays for all three gardens.
constexpr int kGardenMusic = 204;

// A doorway of a hall that stays barred below a medal count: its two cells are walled, its doors do nothing, and its
// grille stands in the way.
struct MedalLock {
    int map;
    int medals;
    std::array<Cell, 2> walls;
    std::array<int, 2> doors;
    int grille;
};

constexpr MedalLock kMedalLocks[] = {
    {41, 70, {{{3, 3}, {3, 4}}}, {4, 5}, 0},   {41, 60, {{{14, 3}, {14, 4}}}, {6, 7}, 1},
    {40, 20, {{{6, 2}, {6, 3}}}, {2, 3}, 0},   {40, 30, {{{16, 3}, {16, 4}}}, {4, 5}, 1},
    {40, 90, {{{10, 2}, {10, 3}}}, {6, 7}, 2}, {42, 40, {{{3, 3}, {3, 4}}}, {0, 1}, 0},
    {42, 50, {{{13, 2}, {13, 3}}}, {2, 3}, 1}, {42, 80, {{{17, 2}, {17, 3}}}, {6, 7}, 2},
};

// The medal count is the one that setArea has just refreshed.
void applyMedalLocks(int map) {
    for (const MedalLock& lock : kMedalLocks) {
        if (lock.map != map) continue;
        const bool locked = Flags::MEDAL_COUNT.quantity < lock.medals;
        showSpecial(lock.grille, locked);
        if (!locked) continue;
        for (Cell cell : lock.walls) blockTheseOff({cell});
        withhold({"door" + std::to_string(lock.doors[0]), "door" + std::to_string(lock.doors[1])});
    }
}

void gardenMusic() {
    if (switchOn(kGardenMusic)) BGM::play(BGM::WINGS);
}

// The gardens' foes, fought on the lawn to whatever is playing.
MapBattle gardenBattle(std::string_view formation, std::string_view icon) {
    return {.formation = formation, .icon = icon, .background = GALLERY_GARDEN, .respawn = true,
            .weather = &Weather::SUNNY};
}

const MapScript kMansionGarden{38, [] {
    setArea(GRAND_GALLERY);
    gardenMusic();
    Flags::expStyle = Flags::NO_EXP;
    battles[0] = gardenBattle("gallery5", "BushDark");
    battles[1] = gardenBattle("gallery19", "WormCutie");
    initNPC(0, NPCs::guardA);
    initNPC(1, NPCs::guardB);
    initNPC(2, NPCs::xun);
    initNPC(3, NPCs::osho);
    initChest(1, {Items::riceball, Items::orangejuice, Items::espresso});
    initChest(3, {Items::keycard, {Items::opal, 2}, Items::cake});
    initChest(2, {Items::poptart, {Items::pizza, 2}, {Items::burger, 3}});
    initSign(0, Options::alwaysGiveEXP     ? "signDungeonAlt2"
                : Options::alwaysScaleFoes ? "signDungeonAlt"
                                           : "signDungeon");
    doorLinks = {{0, {41, {8, 8}, 1}}, {1, {41, {9, 8}, 1}}};
    initScene("mansionIntro", 0);
}};

const MapScript kWestGarden{37, [] {
    setArea(GRAND_GALLERY);
    gardenMusic();
    Flags::expStyle = Flags::NO_EXP;
    battles[0] = gardenBattle("gallery1", "SlimeMouse");
    battles[1] = gardenBattle("gallery2", "SlimeMud");
    battles[2] = gardenBattle("gallery3", "SlimeBunny");
    battles[3] = gardenBattle("gallery6", "ChomperLeafy");
    initNPC(0, NPCs::daoB);
    initNPC(1, NPCs::manletB);
    skinBlocks({{1, 17}});
    initChest(0, {Items::potato, {Items::floppy, 5}, {Items::spring, 8}});
    initChest(2, {{Items::flower, 6}, {Items::silk, 3}, Items::poptart});
    initChest(1, {Equips::minidrone, {Items::spring, 3}, {Items::gear, 3}});
    initChest(3, {Items::turnip, {Items::cactus, 8}, Items::virus});
    initChest(4, {Equips::thunderbadge, Items::topaz, {Items::cloudberries, 2}});
    initChest(6, {{Items::flower, 2}});
    doorLinks = {{0, {40, {3, 7}, 1}}, {1, {40, {9, 7}, 1}}};
}};

const MapScript kEastGarden{39, [] {
    setArea(GRAND_GALLERY);
    gardenMusic();
    Flags::expStyle = Flags::NO_EXP;
    battles[0] = gardenBattle("gallery4", "IdolWood");
    battles[1] = gardenBattle("gallery24", "SquidPink");
    battles[2] = gardenBattle("gallery9", "CreepGreen");
    battles[3] = gardenBattle("gallery10", "CreepThorny");
    initNPC(0, NPCs::gimliB);
    initNPC(1, NPCs::leonidasB);
    initSwitch(0, kGardenMusic);
    onSwitch([] {
        const bool playing = switchOn(kGardenMusic);
        if (playing) {
            BGM::play(BGM::WINGS, true, true);
        } else {
            BGM::play(BGM::PLAISANTERIE_SAVANTE, false, true);
        }
        showSpecial(0, playing);
        special(0).setMoving(playing);
    });
    initChest(0, {Items::cake, Items::espresso, Items::emerald});
    initChest(2, {Equips::eyebrows, Cards::card30});
    initChest(1, {{Items::cloudberries, 4}, {Items::chips, 3}, Items::orangejuice});
    initChest(3, {Items::mint, Items::bacon, {Items::beer, 6}});
    initChest(4, {Equips::hoopearings, Items::gold, {Items::gems, 3}});
    initChest(5, {Equips::fakemustache, Items::grapes, {Items::coffee, 3}});
    initChest(6, {Items::flower, {Items::turd, 2}});
    doorLinks = {{0, {42, {10, 7}, 1}}, {1, {42, {16, 7}, 1}}};
}};

const MapScript kEntranceHall{41, [] {
    setArea(GRAND_GALLERY);
    BGM::play(BGM::PLAISANTERIE_SAVANTE);
    applyMedalLocks(41);
    if (partySize().quantity() < 3) disableCutscene(0);
    initNPC(0, NPCs::guardAB);
    initNPC(1, NPCs::guardBB);
    initNPC(2, NPCs::princessB);
    initSign2(0, "guestbook");
    for (const auto& [painting, picture] : {std::pair{0, 95}, {1, 60}, {2, 89}, {3, 105}, {4, 107}})
        initPainting(painting, picture);
    doorLinks = {{0, {38, {8, 5}, 2}},  {1, {38, {9, 5}, 2}},  {2, {163, {9, 9}, 1}}, {3, {163, {9, 10}, 1}},
                 {4, {164, {18, 9}, 1}}, {5, {164, {18, 9}, 1}}, {6, {165, {1, 9}, 1}}, {7, {165, {1, 9}, 1}}};
    initScene("mansionEnter", 0);
}};

}  // namespace

}  // namespace vm::MapData
