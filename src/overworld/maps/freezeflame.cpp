// The Freezeflame Dungeon: seven screens under the far end of the Ice Cave, split down the middle between a glacier
// and a seam of magma, with the cyclops sisters at the top of the stair.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;
using BGM::RETURN_OF_SNOW_QUEEN;
using BGM::TERTIARY_BATTLE;

// The two levers of the seal hall: one in the frost wing, one in the fire wing.
constexpr int kFrostLever = 183, kFlameLever = 184;

// The forge floor's blocks: cubes of old ice and a slab of cooling magma.
constexpr int kIceSlab = 22, kMagmaSlab = 23;

// What lives down here measures itself against the party and pays nothing for losing.
void noPay() {
    Flags::expStyle = Flags::NO_EXP;
}

// Each half fights under its own weather: falling ice on the cold side, running lava on the hot.
const MapBattle kColdSide{.background = Backgrounds::ICE_CAVE,
                              .music = RETURN_OF_SNOW_QUEEN,
                              .weather = &Weather::STALACTITES,
                              .altWeather = &Weather::SACRED};
const MapBattle kHotSide{.background = FIRE_CAVE,
                             .music = TERTIARY_BATTLE,
                             .weather = &Weather::LAVAFLOW,
                             .altWeather = &Weather::CURSED};

MapBattle fight(MapBattle side, StaticText formation, StaticText icon, StaticText altIcon,
                bool respawn = false) {
    side.formation = side.altFormation = formation;
    side.icon = icon;
    side.altIcon = altIcon;
    side.respawn = respawn;
    return side;
}

const MapScript kSplitStair{201, [] {
    setArea(FREEZEFLAME_DUNGEON);
    battles[0] = fight(kColdSide, "freezeflame1", "BitIce", "BitIce", true);
    battles[1] = fight(kColdSide, "freezeflame2", "CreepIcicle", "CreepBlue");
    battles[2] = fight(kHotSide, "freezeflame3", "BoulderObsidian", "BoulderDirt");
    battles[3] = fight(kHotSide, "freezeflame4", "ChomperMagma", "SpriteFire", true);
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
    battles[0] = fight(kColdSide, "freezeflame6", "GloopCrystal", "DogWolf");
    battles[1] = fight(kColdSide, "freezeflame7", "MonolithViking", "BearGrolar");
    noPay();
    initScene("freezeflame4", 0);
}};

const MapScript kBlockForge{202, [] {
    setArea(FREEZEFLAME_DUNGEON);
    initNPC(0, NPCs::garven);
    battles[0] = fight(kHotSide, "freezeflame5", "mimic", "mimic");
    battles[0].event = Flags::MIMIC;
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
    MapBattle lavaSide = kHotSide;
    lavaSide.background = Backgrounds::LAVA_LAKE;
    lavaSide.altWeather = &Weather::ERUPTION;
    battles[0] = fight(lavaSide, "freezeflame8", "SlimeBigLava", "SlimeBigChocolate");
    battles[1] = fight(lavaSide, "freezeflame9", "HandMagma", "MirrorDemon");
    noPay();
}};

const MapScript kSistersHall{206, [] {
    setArea(FREEZEFLAME_DUNGEON);
    // Beaten or caught, the sisters are gone for good, whichever of them the fight began with.
    if (isSet(Flags::SUPER_CYCLOPS_DEFEATED)) {
        Game::clearBossBattle(0);
        Game::clearBossBattle(1);
    }
    MapBattle glacial = fight(kColdSide, "superboss1", "BossCyclopsGlacial", "BossCyclopsGlacial");
    MapBattle infernal = fight(kHotSide, "superboss1", "BossCyclopsInfernal", "BossCyclopsInfernal");
    infernal.altFormation = "superboss1B";
    for (MapBattle* sister : {&glacial, &infernal}) {
        sister->music = BGM::BLADE_AND_SWITCH;
        sister->event = Flags::SISTERS_BATTLE;
    }
    battles[0] = glacial;
    battles[1] = infernal;
    noPay();
    Medals::checkDungeons();
    initScene("freezeflame5", 0);
    initScene("freezeflame6", 1, Flags::SUPER_CYCLOPS_DEFEATED, 1, 2);
}};

}  // namespace

}  // namespace vm::MapData
