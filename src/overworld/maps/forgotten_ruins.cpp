// The Mossgrown Ruins: four rainy cliff screens above the desert, where every battle is scaled and pays nothing, and
// the temple inside the last of them.
#include "overworld/maps/flower_terrace.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

const MapScript kSunkenCourt{86, [] {
    setArea(FORGOTTEN_RUINS);
    hideChest(4);
    Flags::expStyle = Flags::NO_EXP;
    initNPC(0, NPCs::student);
    onSuccess([] { dropChest(4); });
    initSign(0, dungeonSign());
}};

const MapScript kFallenSteps{76, [] {
    setArea(FORGOTTEN_RUINS);
    skinBlocks({{0, 12}, {1, 12}});
    Flags::expStyle = Flags::NO_EXP;
}};

const MapScript kFlowerTerrace{87, [] {
    setArea(FORGOTTEN_RUINS);
    Flags::expStyle = Flags::NO_EXP;
    if (Options::altFoes) {
        battles[2].background = QTX3_JACK;
        battles[2].music = BGM::YOULL_NEVER_GUESS;
        battles[2].weather = battles[2].altWeather = nullptr;
    }
    for (int chest : {6, 2, 3, 4, 5}) hideChest(chest);
    for (int stand = 0; stand < 9; ++stand) initPed(stand, kFirstFlowerStand + stand, Items::flower, true);
    onSwitch([] {
        for (const FlowerCode& code : kFlowerCodes) {
            bool matches = true;
            for (int stand = 0; stand < 9; ++stand) matches = matches && switchOn(kFirstFlowerStand + stand) == code.flowers[stand];
            if (!matches) continue;
            dropChest(code.chest);
            Medals::unlock(Medals::codeBreaker);
        }
    });
    skinBlocks({{0, 17}, {1, 22}});
}};

const MapScript kTempleSteps{88, [] {
    setArea(FORGOTTEN_RUINS);
    initNPC(0, NPCs::studentB);
    Flags::expStyle = Flags::NO_EXP;
}};

const MapScript kMossgrownTemple{137, [] {
    constexpr int kBlueSocket = 130, kGreenSocket = 131, kRedSocket = 132;
    setArea(FORGOTTEN_RUINS, false);
    Flags::TEMPLE_REACHED.quantity = 1;
    markMinimap(4, 0);
    initPed(0, kBlueSocket, Items::bluejewel, true);
    initPed(1, kGreenSocket, Items::greenjewel, true);
    initPed(2, kRedSocket, Items::redjewel, true);
    for (int lock = 0; lock < 4; ++lock) initKey(lock, Items::diamondkey);
    // The gate answers only a change of the sockets: on a later visit it stands as it was drawn, shut.
    onSwitch([] { setDoors(switchOn(kBlueSocket) && switchOn(kGreenSocket) && switchOn(kRedSocket), {0}); });
    initScene("forgottenRuins", 0);
}};

}  // namespace

}  // namespace vm::MapData
