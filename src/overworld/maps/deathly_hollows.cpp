// Marrow Deep: the graveyard that fell through the cliff under the whalebones, the caves it fell into, and the
// nest of the cat ninjas at the bottom. Every battle here is scaled and pays nothing, and the map shows no mark.
// Four rooms each keep something on a pedestal that the middle room's four stands want before its ladder opens.
#include <array>

#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {


// The middle room's four stands, and the single pedestals of the side rooms, which start full.
constexpr int kMiddleStands = 151;
constexpr int kVaultStand = 155, kCodeHallStand = 156, kLampHallStand = 157, kSpikeHallStand = 158;
// The switch hall's nine switches, and the two of the spike hall.
constexpr int kCodeSwitches = 160, kCodeSwitchCount = 9;
constexpr int kSpikeSwitchWest = 169, kSpikeSwitchEast = 170;
constexpr int kNestMarker = 0;

const MapScript kFallenGraveyard{191, [] {
    setArea(DEATHLY_HOLLOWS);
    initNPC(0, NPCs::goner);
    Flags::expStyle = Flags::NO_EXP;
    skinBlocks({{0, 5}});
    hideChest(1);
    onSuccess([] { dropChest(1); });
    initSign(0, dungeonSign());
    initScenes({0}, "hollows2", 0);
}};

// The ladder down to the nest opens while all four stands hold what they were made for.
void middleStands() {
    setDoors(switchOn(kMiddleStands) && switchOn(kMiddleStands + 1) && switchOn(kMiddleStands + 2) &&
                 switchOn(kMiddleStands + 3),
             {0});
}

const MapScript kFourStands{193, [] {
    setArea(DEATHLY_HOLLOWS);
    Flags::expStyle = Flags::NO_EXP;
    for (int stand = 0; stand < 4; ++stand) initPed(stand, kMiddleStands + stand, Items::poop, true);
    onSwitch(middleStands);
    middleStands();
    initScene("hollows1", 0);
}};

const MapScript kNinjaNest{190, [] {
    setArea(DEATHLY_HOLLOWS);
    // The nest's marker is gone for good once it has fallen, even in a save from before this screen kept it.
    if (isSet(Flags::SUPER_NEST_DEFEATED)) Game::clearBossBattle(kNestMarker);
    Flags::expStyle = Flags::NO_EXP;
    Medals::checkDungeons();
    initScene("hollows5", 2);
    initScenes({0, 1}, "hollows7", 1);
    initScene("hollows8", 3, Flags::SUPER_NEST_DEFEATED, 1, 2);
}};

// The three codes of the switch hall, first switch first.
using SwitchCode = std::array<bool, kCodeSwitchCount>;
constexpr SwitchCode kWestGateCode{false, false, false, true, true, false, false, true, false};
constexpr SwitchCode kEastGateCode{true, true, true, false, true, true, true, false, true};
constexpr SwitchCode kHoardCode{true, false, true, true, false, false, true, false, true};

SwitchCode codeSwitches() {
    SwitchCode set{};
    for (int n = 0; n < kCodeSwitchCount; ++n) set[n] = switchOn(kCodeSwitches + n);
    return set;
}

// No code shuts a gate: one opened on this visit stays open until the party leaves the hall.
void readTheCode() {
    for (int stone = 0; stone < 8; ++stone) special(stone).showFrame(switchOn(kCodeSwitches + stone) ? 2 : 1);
    const SwitchCode set = codeSwitches();
    if (set == kWestGateCode) setDoors(true, {0});
    if (set == kEastGateCode) setDoors(true, {1});
    if (set == kHoardCode) {
        dropChest(5);
        Medals::unlock(Medals::codeBreaker);
    }
}

const MapScript kSwitchHall{194, [] {
    setArea(DEATHLY_HOLLOWS);
    for (int n = 0; n < kCodeSwitchCount; ++n) initSwitch(n, kCodeSwitches + n);
    Flags::expStyle = Flags::NO_EXP;
    initNPC(0, NPCs::ripper);
    initPed(0, kCodeHallStand, Items::poop, true);
    hideChest(5);
    onSwitch(readTheCode);
    readTheCode();
    initScenes({0}, "hollows4", 0);
}};

const MapScript kSunkVault{192, [] {
    setArea(DEATHLY_HOLLOWS);
    Flags::expStyle = Flags::NO_EXP;
    initPed(0, kVaultStand, Items::poop, true);
    skinBlocks({{0, 16}, {1, 11}, {2, 11}, {3, 17}, {4, 16}, {5, 18}});
    hideChest(1);
    onSuccess([] { dropChest(1); });
    // Marked seen without the option, so that turning it on later does not bring it back.
    if (!Options::titties) disableCutscene(0);
    initScene("hollows6", 0);
}};

// The lamps of a room stand cold on their third frame until its puzzle is done.
void coldLamps() {
    for (int lamp = 0; lamp < 8; ++lamp) {
        special(lamp).showFrame(3);
        special(lamp).setMoving(false);
    }
}

void lightLamps() {
    for (int lamp = 0; lamp < 8; ++lamp) {
        special(lamp).showFrame(4);
        special(lamp).setMoving(true);
    }
}

const MapScript kLampHall{196, [] {
    setArea(DEATHLY_HOLLOWS);
    initPed(0, kLampHallStand, Items::poop, true);
    coldLamps();
    initNPC(0, NPCs::vegan);
    skinBlocks({{0, 12}, {1, 14}, {2, 14}, {3, 16}, {4, 17}, {5, 12}, {6, 8}, {7, 13}});
    const auto lampsLit = [] {
        setSpikes(true, {0, 1, 2, 3, 4, 5, 6, 7});
        lightLamps();
    };
    onSuccess(lampsLit);
    if (glowTilesSolved()) lampsLit();
    initScene("hollows3", 0);
}};

// Each lever of the spike hall lowers one of its two sets of spikes and raises the other. Only a lever thrown or the
// pedestal used moves them: as the hall is built they all stand raised, whatever the levers say.
void spikeSwitches() {
    if (map->settingUp()) return;
    setSpikes(!switchOn(kSpikeSwitchWest), {0});
    setSpikes(switchOn(kSpikeSwitchWest), {1});
    setSpikes(!switchOn(kSpikeSwitchEast), {2});
    setSpikes(switchOn(kSpikeSwitchEast), {3});
}

const MapScript kSpikeHall{195, [] {
    setArea(DEATHLY_HOLLOWS);
    Flags::expStyle = Flags::NO_EXP;
    initPed(0, kSpikeHallStand, Items::poop, true);
    initSwitch(0, kSpikeSwitchWest);
    initSwitch(1, kSpikeSwitchEast);
    initNPC(0, NPCs::cutter);
    onSwitch(spikeSwitches);
    coldLamps();
    hideChest(2);
    onSuccess([] {
        dropChest(2);
        lightLamps();
    });
}};

}  // namespace

}  // namespace vm::MapData
