// The Chiming Caverns, behind the cave mouth in the cliffs at the south-east corner of the Russet Pines: crystal that
// rings at every footstep. Every battle here is scaled and pays nothing, and the map shows no mark.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

// The miner's boot-stand at the mouth: the grotto beside it opens while the spiked boots stand on it.
constexpr int kBootStand = 150;

const MapScript kChimingMouth{216, [] {
    setArea(CRYSTAL_CAVERNS);
    const auto grottoGate = [] { setDoors(switchOn(kBootStand), {0}); };
    grottoGate();
    onSwitch(grottoGate);
    initPed(0, kBootStand, Items::spikedboots, true);
    skinBlocks({{0, 30}});
    initSign(0, dungeonSign());
    initScenes({0, 1, 2}, "caverns1", 0);
}};

// The stones of a block yard set on their marks sink the spikes before its store, and they stay down on every visit;
// only the setting of the last stone is heard.
void yardSpikes() {
    onSuccess([] {
        setSpikes(true, {0, 1});
        Maps::playSound("spikes");
    });
    if (!Maps::entry(Maps::blockData, mapNo).empty()) setSpikes(true, {0, 1});
}

const MapScript kBellGallery{215, [] {
    setArea(CRYSTAL_CAVERNS);
    initNPC(0, NPCs::digger);
    initNPC(1, NPCs::blondie);
    yardSpikes();
    initScene("caverns2", 0);
}};

const MapScript kStoneYard{214, [] {
    setArea(CRYSTAL_CAVERNS);
    initNPC(0, NPCs::roastie);
    skinBlocks({{4, 17}, {5, 17}, {6, 16}, {7, 16}, {8, 17}});
    yardSpikes();
    initScene("caverns3", 0);
    initScenes({0}, "caverns5", 1);
}};

const MapScript kQuartzPit{213, [] {
    setArea(CRYSTAL_CAVERNS);
    BGM::play(BGM::ANIMA);
    Flags::expStyle = Flags::NO_EXP;
    initScene("caverns4", 0);
}};

// The forge's marker, which stays beaten for good once the fire golem has fallen.
constexpr int kGolemMarker = 1;

const MapScript kEmberForge{212, [] {
    setArea(CRYSTAL_CAVERNS);
    BGM::play(BGM::EVIL_AMBIENCE);
    if (isSet(Flags::SUPER_GOLEM_DEFEATED)) Game::clearBossBattle(kGolemMarker);
    Flags::expStyle = Flags::NO_EXP;
    Medals::checkDungeons();
    // Two braziers lit drop the forge's hoard; the gate by the passage swings up for whoever comes.
    hideChest(2);
    setDarkLevel(2);
    onSuccess([] { dropChest(2); });
    setDoors(true, {0});
    initScene("caverns6", 0);
    initScene("caverns7", 1, Flags::SUPER_GOLEM_DEFEATED, 1, 2);
}};

// The temple's braziers and lights stay dark until the ice hydra has been beaten.
void templeLights(int count) {
    for (int light = 0; light < count; ++light) showSpecial(light, isSet(Flags::ICE_HYDRA_DEFEATED));
}

const MapScript kFrostPorch{217, [] {
    setArea(CRYSTAL_CAVERNS);
    templeLights(5);
    skinBlocks({{0, 14}, {1, 12}, {2, 12}, {3, 12}, {4, 11}, {5, 13}});
    initScene("temple1", 0);
}};

const MapScript kFrozenNave{218, [] {
    setArea(CRYSTAL_CAVERNS);
    initNPC(0, NPCs::pandora);
    initNPC(1, NPCs::marina);
    templeLights(1);
    skinBlocks({{0, 11}, {1, 4}, {2, 2}, {3, 3}, {4, 11}, {5, 12}});
    initScene("temple2", 0);
}};

// The hydra's three heads are one battle: touching any of them starts it, and winning it beats all three.
const MapScript kHydraHall{219, [] {
    setArea(CRYSTAL_CAVERNS);
    templeLights(7);
    Flags::expStyle = Flags::NO_EXP;
    Medals::checkDungeons();
    initSign2(0, "crystal");
    initScene("temple3", 0);
    initScene("temple4", 1, Flags::ICE_HYDRA_DEFEATED, 1, 2);
}};

}  // namespace

}  // namespace vm::MapData
