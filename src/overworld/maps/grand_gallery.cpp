// The Grand Gallery: an old mansion that a collector filled with pictures, north of the harbour. Its gardens lie along
// the front, its three halls above them, and its rooms open one by one as a visitor's medals mount up.
#include <array>
#include <string>

#include "overworld/maps/gallery_walls.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {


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

// Each hall keeps three cabinets of its best gear locked with gold.
void goldKeys() {
    for (int block = 0; block < 3; ++block) initKey(block, Items::goldkey);
}

const MapScript kMansionGarden{38, [] {
    setArea(GRAND_GALLERY);
    gardenMusic();
    Flags::expStyle = Flags::NO_EXP;
    initNPC(0, NPCs::guardA);
    initNPC(1, NPCs::guardB);
    initNPC(2, NPCs::xun);
    initNPC(3, NPCs::osho);
    initSign(0, dungeonSign());
    initScene("mansionIntro", 0);
}};

const MapScript kWestGarden{37, [] {
    setArea(GRAND_GALLERY);
    gardenMusic();
    Flags::expStyle = Flags::NO_EXP;
    initNPC(0, NPCs::daoB);
    initNPC(1, NPCs::manletB);
    skinBlocks({{1, 17}});
}};

const MapScript kEastGarden{39, [] {
    setArea(GRAND_GALLERY);
    gardenMusic();
    Flags::expStyle = Flags::NO_EXP;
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
    hangPaintings({{0, 95}, {1, 60}, {2, 89}, {3, 105}, {4, 107}});
    initScene("mansionEnter", 0);
}};

const MapScript kWestHall{40, [] {
    setArea(GRAND_GALLERY);
    BGM::play(BGM::PLAISANTERIE_SAVANTE);
    goldKeys();
    applyMedalLocks(40);
    initNPC(0, NPCs::dao);
    initNPC(1, NPCs::manlet);
    initNPC(2, NPCs::princess);
    hangPaintings({{0, 39}, {1, 38}, {2, 96}, {3, 106}});
    initScene("galleryFull", 6);
}};

const MapScript kEastHall{42, [] {
    setArea(GRAND_GALLERY);
    BGM::play(BGM::PLAISANTERIE_SAVANTE);
    goldKeys();
    applyMedalLocks(42);
    initNPC(0, NPCs::gimli);
    initNPC(1, NPCs::leonidas);
    initNPC(2, NPCs::raymond);
    initNPC(3, NPCs::helen);
    initSign2(0, "mansionBook");
    hangPaintings({{0, 40}, {1, 93}, {2, 101}, {3, 103}, {4, 112}});
}};

const MapScript kGoldRoom{163, [] {
    setArea(GRAND_GALLERY);
    BGM::play(BGM::HOUSE_THEME);
    markMinimap(1, 0);
    // The collector's granddaughter comes down to the hall once the room is open and the tank is no more.
    if (isSet(Flags::TANK_DEFEATED)) Flags::GOLD_ENTERED.quantity = 1;
    Flags::SUPER_CHEATS.quantity = 1;
    Flags::expStyle = Flags::NO_EXP;
    initNPC(0, NPCs::raymondB);
    initSign(0, "goldbook");
    initSign(1, "goldnote");
    hangPaintings({{0, 35}, {1, 36}, {2, 79}, {3, 78}, {4, 100}, {5, 104}});
    initScene("finalRoom", 0);
}};

// The studio's gramophone plays for both cellars.
constexpr int kCellarMusic = 205;

void cellarMusic() {
    BGM::play(switchOn(kCellarMusic) ? BGM::CHAOS_OF_MIND : BGM::MACHINE_AMBIENCE);
}

const MapScript kMachineCellar{165, [] {
    setArea(GRAND_GALLERY);
    cellarMusic();
    markMinimap(1, 0);
    Flags::expStyle = Flags::NO_EXP;
    // The cellarman's thanks for the crates set in their bays.
    hideChest(4);
    onSuccess([] { dropChest(4); });
    hangPaintings({{0, 13}, {1, 14}, {2, 15}, {3, 16}, {4, 17}, {5, 18}, {6, 19}, {7, 20}, {8, 21}, {9, 22}});
}};

const MapScript kOldStudio{164, [] {
    setArea(GRAND_GALLERY);
    cellarMusic();
    markMinimap(1, 0);
    Flags::expStyle = Flags::NO_EXP;
    initSwitch(0, kCellarMusic);
    onSwitch([] {
        const bool playing = switchOn(kCellarMusic);
        if (playing) {
            BGM::play(BGM::CHAOS_OF_MIND, true, true);
        } else {
            BGM::play(BGM::MACHINE_AMBIENCE, false, true);
        }
        showSpecial(0, playing);
        special(0).setMoving(playing);
    });
    hangPaintings({{0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 9}, {7, 10}, {8, 11}, {9, 12}});
}};

const MapScript kPortraitRoom{159, [] {
    setArea(GRAND_GALLERY);
    markMinimap(0, 0);
    Flags::expStyle = Flags::NO_EXP;
    hangPaintings({{0, 37}, {1, 41}, {2, 42}, {3, 43}, {6, 46}, {9, 108}, {10, 114}});
    for (const Niche& niche : {Niche{4, 44, {{{5, 7}, {5, 8}}}, 0, 1}, Niche{7, 47, {{{15, 7}, {15, 8}}}, 0, 2},
                               Niche{8, 61, {{{10, 1}, {10, 2}}}, 4, 5}})
        hangInNiche(Options::titties, niche);
    hangInNiche(Options::blood, {5, 45, {{{7, 7}, {7, 8}}}, 6, 7});
    if (!Options::titties) disableCutscene(0);
    initScene("dirtyDrawing", 0);
}};

const MapScript kRoadRoom{161, [] {
    setArea(GRAND_GALLERY);
    markMinimap(0, 0);
    Flags::expStyle = Flags::NO_EXP;
    hangPaintings({{0, 48}, {1, 49}});
    hangInNiche(Options::blood, {2, 50, {{{7, 1}, {7, 2}}}, 0, 1});
    hangInNiche(Options::titties, {8, 88, {{{15, 1}, {15, 2}}}, 2, 3});
    hangPaintings({{3, 51}, {4, 52}, {5, 53}, {6, 54}, {7, 55}});
    initScene("partyDrawing", 0);
}};

const MapScript kWorksRoom{160, [] {
    setArea(GRAND_GALLERY);
    markMinimap(2, 0);
    Flags::expStyle = Flags::NO_EXP;
    // The young mechanic comes only with the whole party, once the tank is beaten.
    const bool wholeParty = partySize().quantity() > 4;
    initNPC(0, NPCs::jam, wholeParty);
    if (!wholeParty) withhold({"npc0"});
    hangPaintings({{0, 29}, {1, 30}, {2, 31}, {3, 32}, {4, 33}, {5, 34}, {6, 62}});
    hangInNiche(Options::titties, {7, 91, {{{3, 8}, {3, 8}}}, 0, 1});
    hangPaintings({{8, 110}, {9, 111}});
}};

const MapScript kWildsRoom{162, [] {
    setArea(GRAND_GALLERY);
    markMinimap(2, 0);
    Flags::expStyle = Flags::NO_EXP;
    hangPaintings({{0, 24}, {1, 25}, {2, 26}, {3, 27}, {4, 28}});
    hangInNiche(Options::titties, {5, 90, {{{12, 5}, {12, 6}}}, 0, 1});
    hangPaintings({{6, 92}, {7, 99}, {8, 102}});
}};

}  // namespace

void hangPaintings(std::initializer_list<std::pair<int, int>> paintings) {
    for (const auto& [painting, picture] : paintings) initPainting(painting, picture);
}

void hangInNiche(bool allowed, const Niche& niche) {
    showSpecial(niche.garland, allowed);
    showSpecial(niche.curtain, !allowed);
    if (allowed) {
        initPainting(niche.painting, niche.picture);
    } else {
        withhold({"painting" + std::to_string(niche.painting)});
        for (Cell cell : niche.cells) blockTheseOff({cell});
    }
}

}  // namespace vm::MapData
