// The Iron Fortress: the entrance hall, the first prison, the lab and the strong room where Lirien is kept.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

// The levers of the fortress. Each one works on more than one screen.
constexpr int kPrisonGate = 4;   // the first prison's gate north
constexpr int kLabRoad = 5;      // the first prison's cell doors, and the spikes on the hall's way to the lab
constexpr int kCellLock = 6;     // the lab's master lock: every cell of the fortress, and the spikes before them
constexpr int kMachineEast = 7;  // the two levers that wake the lab's machine, one in each wing
constexpr int kMachineWest = 8;
constexpr int kBackGate = 9;     // the far cells' gate to the corridor under the walls
constexpr int kShortCut = 10;    // the wastelands' end of that corridor
constexpr int kMusicBox = 203;

constexpr int kHeroesForTheAmbush = 4;

// The lab's music box plays its own tune in the three rooms nearest it.
void playMusicBoxNearby() {
    if (switchOn(kMusicBox)) BGM::play(BGM::TPF_TRANS);
}

const MapScript kEntranceHall{57, [] {
    setArea(IRON_FORTRESS);
    playMusicBoxNearby();
    Flags::FORT_ENTERED.quantity = 1;
    initNPC(0, NPCs::rebel);
    initNPC(1, NPCs::xavi);
    if (partySize().quantity() != kHeroesForTheAmbush) withhold({"foe3", "foe4"});
    if (partySize().quantity() == 5) Medals::unlock(Medals::partySoftly);
    // The levers of these spikes are in the lab and the first prison.
    onSwitch([] {
        setSpikes(switchOn(kCellLock), {0, 1, 2});
        setSpikes(switchOn(kLabRoad), {3, 4, 5, 6});
    });
    map->checkSwitches();
    Medals::unlock(Medals::overTheWall);
    initSign2(0, "book1");
    initSign2(1, "book2");
    initSign2(2, "paintingTovrek");
    initPainting(0, 57);
    initPainting(1, 59);
    initScene("fortressEnter", 0);
    initScene("tankAmbush", 1, partySize(), kHeroesForTheAmbush);
    // The party of five meets at the gate of the wastelands or here, whichever it reaches first.
    if (Maps::entry(Maps::sceneData, 49, 1)) disableCutscene(2);
    initScene("tovrekJoins", 2, partySize(), 5);
}};

const MapScript kFirstPrison{58, [] {
    setArea(IRON_FORTRESS);
    BGM::play(BGM::FORTRESS_THEME);
    initNPC(0, NPCs::abdul);
    initSwitch(0, kPrisonGate);
    initSwitch(1, kLabRoad);
    onSwitch([] {
        setDoors(switchOn(kPrisonGate), {0});
        setSpikes(switchOn(kLabRoad), {0, 1});
    });
    initScene("firstPrison", 0);
}};

// The machine on the lab's dais: asleep, or awake with its gangways down.
void wakeLabMachine(bool awake) {
    constexpr int kAwakeFrame = 8, kFirstGangway = 5, kLastGangway = 8;
    special(0).showFrame(awake ? kAwakeFrame : 1);
    for (int gangway = kFirstGangway; gangway <= kLastGangway; ++gangway) special(gangway).showFrame(awake ? 2 : 1);
    // Drawn up, each gangway is a rail on the dais's edge that can be walked along but not across.
    for (Cell west : {Cell{4, 5}, Cell{4, 7}}) map->grid.put(west, awake ? Tile::FLOOR : Tile::WALL_RIGHT);
    for (Cell east : {Cell{13, 5}, Cell{13, 7}}) map->grid.put(east, awake ? Tile::FLOOR : Tile::WALL_LEFT);
}

const MapScript kLaboratory{56, [] {
    setArea(IRON_FORTRESS);
    playMusicBoxNearby();
    initPed(0, 72, Items::musicCD, false);
    wakeLabMachine(switchOn(kMachineWest) && switchOn(kMachineEast));
    special(4).showFrame(switchOn(kMusicBox) ? 2 : 1);
    special(4).setMoving(switchOn(kMusicBox));
    initNPC(0, NPCs::asahi);
    initNPC(1, NPCs::yui);
    initNPC(2, NPCs::akira);
    onSwitch([] {
        setSpikes(switchOn(kCellLock), {0, 1, 2});
        special(1).showFrame(switchOn(kMachineEast) ? 2 : 1);
        special(2).showFrame(switchOn(kMachineWest) ? 2 : 1);
        const bool awake = switchOn(kMachineWest) && switchOn(kMachineEast);
        if (awake != (special(0).shownFrame() != 1)) {
            wakeLabMachine(awake);
            Maps::playSound(awake ? "switch" : "spikes");
        }
        const bool playing = switchOn(kMusicBox);
        if (playing != (special(4).shownFrame() == 2)) {
            BGM::play(playing ? BGM::TPF_TRANS : BGM::FORTRESS_THEME, playing, true);
        }
        special(4).showFrame(playing ? 2 : 1);
        special(4).setMoving(playing);
    });
    initSwitch(0, kCellLock);
    initSwitch(1, kMachineEast);
    initSwitch(2, kMachineWest);
    initSwitch(3, kMusicBox);
    initSign2(0, "report2");
    initSign2(1, "report3");
    initSign2(2, "computer1");
    initScene("labIntro", 0);
}};

const MapScript kStrongRoom{53, [] {
    setArea(IRON_FORTRESS);
    BGM::play(BGM::FORTRESS_THEME);
    if (Options::altFoes) {
        battles[0].background = QTX3_JACK;
        battles[0].music = BGM::HEROES_MARCH;
        battles[0].weather = battles[0].altWeather = nullptr;
    }
    if (switchOn(kCellLock)) Players::getLirienAgain();
    initNPC(0, NPCs::hikari);
    initNPC(1, NPCs::bella);
    initNPC(2, NPCs::karen);
    onSwitch([] { setSpikes(switchOn(kCellLock), {0, 1, 2, 3, 4, 5, 6, 7}); });
    map->checkSwitches();
    hideChest(2);
    onSuccess([] { dropChest(2); });
    initShop(0, FOOD_SHOP, Items::FOOD_SHOP);
    initPainting(0, 58);
    initPainting(1, 56);
    // Every scene of this room plays though Lirien speaks in them from behind the spikes.
    initScene("lirienFound", 0);
    initScene("lirienRescued", 1, partySize(), kHeroesForTheAmbush);
}};

const MapScript kCommandersRooms{52, [] {
    setArea(IRON_FORTRESS);
    BGM::play(BGM::FORTRESS_THEME);
    if (isSet(Flags::TOVREK_DEFEATED)) Game::clearBossBattle(3);
    // The dance floor's lights come back on once it has been walked.
    const auto lightUp = [] {
        for (int lamp = 0; lamp <= 2; ++lamp) special(lamp).showFrame(2);
        showSpecial(3, false);
    };
    if (glowTilesSolved()) lightUp();
    hideChest(1);
    onSuccess([lightUp] {
        lightUp();
        dropChest(1);
    });
    // Dropped again on every visit: a chest that missed its fall while the screen was left still comes down.
    if (glowTilesSolved()) dropChest(1);
    initScene("tovrekFound", 0);
    initScene("tovrekFlees", 1, Flags::TOVREK_DEFEATED, 1);
    initScenes({0}, "disco", 2);
}};

const MapScript kFarCells{51, [] {
    setArea(IRON_FORTRESS);
    BGM::play(BGM::FORTRESS_THEME);
    initPed(0, 74, Items::musicCD, false);
    initNPC(0, NPCs::hansB);
    initNPC(1, NPCs::heinzB);
    initNPC(2, NPCs::helmutB);
    initNPC(3, NPCs::jerry);
    initNPC(4, NPCs::leo);
    initSwitch(0, kBackGate);
    onSwitch([] { setDoors(switchOn(kBackGate), {0}); });
    // Whoever has seen these cells has seen the corridor's far end open: the wastelands' gate stands open from now on.
    Maps::switchData[kShortCut] = true;
    initSign2(0, "report1");
    initScenes({0, 1, 2}, "morePrisons", 0);
    initScenes({3}, "secretCrack", 1);
}};

const MapScript kCorridor{59, [] {
    constexpr Cell kWastelandsDoor{4, 3};  // the world cell of the screen at its far end
    setArea(IRON_FORTRESS);
    markMinimap(kWastelandsDoor.x, kWastelandsDoor.y);
}};

const MapScript kStorerooms{55, [] {
    constexpr int kWoodenCrate = 18;
    setArea(IRON_FORTRESS);
    playMusicBoxNearby();
    initPed(0, 73, Items::musicCD, false);
    hideChest(4);
    skinBlocks({{0, kWoodenCrate}, {1, kWoodenCrate}});
    onSuccess([] { dropChest(4); });
}};

const MapScript kBoosterHall{54, [] {
    setArea(IRON_FORTRESS);
    initNPC(0, NPCs::tim);
    initScenes({0, 2, 3}, "boosters1", 0);
    initScenes({1}, "boosters2", 1);
}};

}  // namespace

}  // namespace vm::MapData
