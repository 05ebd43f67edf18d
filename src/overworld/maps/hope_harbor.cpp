// Hope Harbor: the town, its houses and the desert behind it.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

bool allArcadeBossesBeaten() {
    using namespace Flags;
    return allSet({CHAIR_DEFEATED, PUMPKUS_DEFEATED, TRAEGURE_DEFEATED, PHOENIX_DEFEATED, BOSH_DEFEATED, SNEK_DEFEATED,
                   ROBO_DEFEATED, GLOB_DEFEATED, TOTOM_DEFEATED, GUEYE_DEFEATED, MERMAID_DEFEATED, MAW_DEFEATED});
}

const MapScript kDraviksHouse{152, [] {
    setArea(HOPE_HARBOR, false);
    if (SaveData::questNo != 1) BGM::play(BGM::OF_RAINBOWS, true);
    markMinimap(1, 5);
    Text::resetArcadeText();
    Flags::expStyle = Flags::NO_EXP;
    battles[0] = {.formation = "arcadeRush", .icon = "ArcadePumpkus", .background = Backgrounds::PUMPKUS,
                  .music = BGM::ARCADE, .event = Flags::ARCADE_RUSH, .respawn = true, .altWeather = &Weather::GLITCH};

    hideChest(4);
    if (allArcadeBossesBeaten()) {
        withhold({"sign1", "sign2"});
        if (Maps::allFoesDefeated(152, 1)) dropChest(4);
    } else {
        withhold({"foe0"});
        special(6).showFrame(2);
    }

    initPed(0, 36, Items::coffee, false);
    initPed(1, 37, Items::newspaper, false);
    initNPC(0, NPCs::chadB);
    initChest(0, {Equips::bandage, Items::buckle});
    initChest(1, {Items::beer, Items::cola});
    initChest(2, {Items::sock1, {Items::wool, 2}});
    initChest(3, {Items::sock2, {Items::spring, 2}});
    initChest(4, {Items::gamechild, Equips::ramchip, Items::gamechild});
    initSign2(0, "dravikConsole");
    initSign2(1, "dravikPC");
    initSign2(2, "dravikPC");
    doorLinks = {{0, {22, {7, 6}, 2}}};

    if (SaveData::questNo == 1) initScene("gameIntro", 0);
    initScenes({0}, "hiddenRoom", 1);
    initScene("ending", 2, Flags::FINAL_BOSS_DEFEATED);
}};

}  // namespace

}  // namespace vm::MapData
