// The Freezeflame Dungeon: seven screens under the far end of the Ice Cave, split down the middle between a glacier
// and a seam of magma, with the cyclops sisters at the top of the stair.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

// The two levers of the seal hall: one in the frost wing, one in the fire wing.
constexpr int kFrostLever = 183, kFlameLever = 184;

// The forge floor's blocks: cubes of old ice and a slab of cooling magma.
constexpr int kIceSlab = 22, kMagmaSlab = 23;

// What lives down here measures itself against the party and pays nothing for losing.
void noPay() {
    Flags::expStyle = Flags::NO_EXP;
}

const MapScript kSplitStair{201, [] {
    setArea(FREEZEFLAME_DUNGEON);
    noPay();
    initSign(0, dungeonSign());
    initScene("freezeflame1", 0);
}};

const MapScript kSealHall{204, [] {
    setArea(FREEZEFLAME_DUNGEON);
    initNPC(0, NPCs::fanni);
    // Each lever holds its own seal open for as long as it is down.
    onSwitch([] {
        setDoors(switchOn(kFrostLever), {0});
        setDoors(switchOn(kFlameLever), {1});
        special(1).showFrame(switchOn(kFrostLever) ? 2 : 1);
        special(2).showFrame(switchOn(kFlameLever) ? 2 : 1);
    });
    initSwitch(0, kFrostLever);
    initSwitch(1, kFlameLever);
}};

const MapScript kBlockHall{200, [] {
    setArea(FREEZEFLAME_DUNGEON);
    initNPC(0, NPCs::frosty);
    // Both plugs home lower the spikes of the north stair, and they stay down on every later visit.
    const auto lowerTheSpikes = [] {
        setSpikes(true, {0, 1, 2, 3});
        Maps::playSound("spikes");
        Maps::playSound("ice2");
    };
    onSuccess(lowerTheSpikes);
    if (blocksSolved()) lowerTheSpikes();
    initScene("freezeflame2", 0);
}};

const MapScript kIceLake{203, [] {
    setArea(FREEZEFLAME_DUNGEON);
    noPay();
    initScene("freezeflame4", 0);
}};

const MapScript kBlockForge{202, [] {
    setArea(FREEZEFLAME_DUNGEON);
    initNPC(0, NPCs::garven);
    // With the other foes about, the chest that bites is somebody else's old machine, and brings its own weather.
    if (Options::altFoes) {
        battles[0].background = QTX3_PROTECTOR;
        battles[0].music = BGM::WINGS_2;
        battles[0].weather = battles[0].altWeather = nullptr;
    }
    noPay();
    skinBlocks({{0, kIceSlab}, {1, kIceSlab}, {3, kMagmaSlab}});
    initScene("freezeflame3", 0);
}};

const MapScript kLavaShelf{205, [] {
    setArea(FREEZEFLAME_DUNGEON);
    initNPC(0, NPCs::larry);
    noPay();
}};

const MapScript kSistersHall{206, [] {
    setArea(FREEZEFLAME_DUNGEON);
    // Beaten or caught, the sisters are gone for good, whichever of them the fight began with.
    if (isSet(Flags::SUPER_CYCLOPS_DEFEATED)) {
        Game::clearBossBattle(0);
        Game::clearBossBattle(1);
    }
    noPay();
    Medals::checkDungeons();
    initScene("freezeflame5", 0);
    initScene("freezeflame6", 1, Flags::SUPER_CYCLOPS_DEFEATED, 1, 2);
}};

}  // namespace

}  // namespace vm::MapData
