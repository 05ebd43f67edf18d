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
    initChest(0, {{Items::gold, 2}, {Items::silver, 4}, {Items::amber, 2}});
    initChest(1, {Equips::bunnyears, {Items::silk, 6}, {Items::satin, 3}});
    initChest(2, {{Items::butterflywing, 20}, {Items::silver, 4}, {Items::gems, 2}});
    initChest(3, {Items::emerald, {Items::root, 3}});
    initChest(4, {Items::emerald, {Items::turd, 2}});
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
    initChest(0, {Items::chicken, Items::pretzel});
    initChest(1, {Items::donut, Items::espresso, Items::topaz});
    initChest(2, {Equips::oakstaff, {Items::wood, 14}, Items::emerald});
    initChest(3, {Items::emerald, {Items::root, 3}});
    initChest(4, {{Items::gems, 3}, {Items::turd, 2}});
    initScene("caverns2", 0);
}};

const MapScript kStoneYard{214, [] {
    setArea(CRYSTAL_CAVERNS);
    initNPC(0, NPCs::roastie);
    skinBlocks({{4, 17}, {5, 17}, {6, 16}, {7, 16}, {8, 17}});
    yardSpikes();
    initChest(0, {Cards::card16, Items::gold, {Items::turd, 2}});
    initChest(1, {Equips::emeraldsmasher, {Items::pipe, 16}, Items::emerald});
    initChest(2, {Items::grapes, {Items::turd, 4}, Items::opal});
    initChest(3, {{Items::sapphire, 2}, {Items::turd, 2}});
    initScene("caverns3", 0);
    initScenes({0}, "caverns5", 1);
}};

const MapScript kQuartzPit{213, [] {
    setArea(CRYSTAL_CAVERNS);
    BGM::play(BGM::ANIMA);
    battleDefaults = {.background = Backgrounds::CRYSTAL_CAVERNS, .music = BGM::SECONDARY_BATTLE};
    battles[0] = {.formation = "caverns1", .icon = "BitWater", .altIcon = "BitWind", .altWeather = &Weather::ELECTRIC,
                  .ambush = "fly"};
    battles[1] = {.formation = "caverns2", .icon = "DragonEarth", .altWeather = &Weather::ELECTRIC};
    battles[2] = {.formation = "caverns3", .icon = "DogZap", .altIcon = "MonolithAncient",
                  .altWeather = &Weather::ELECTRIC};
    Flags::expStyle = Flags::NO_EXP;
    initChest(0, {Items::egg, Items::pizza});
    initChest(1, {Items::potato, Items::titanium, {Items::steel, 6}});
    initChest(2, {Items::emerald, Items::root});
    initScene("caverns4", 0);
}};

// The forge's marker, which stays beaten for good once the fire golem has fallen.
constexpr int kGolemMarker = 1;

const MapScript kEmberForge{212, [] {
    setArea(CRYSTAL_CAVERNS);
    BGM::play(BGM::EVIL_AMBIENCE);
    if (isSet(Flags::SUPER_GOLEM_DEFEATED)) Game::clearBossBattle(kGolemMarker);
    battleDefaults = {.background = Backgrounds::LAVA_CRYSTALS, .music = BGM::SECONDARY_BATTLE};
    battles[0] = {.formation = "caverns4", .icon = "BoulderObsidian", .weather = &Weather::ASH,
                  .altWeather = &Weather::FOG};
    battles[kGolemMarker] = {.formation = "superboss4", .icon = "BossGolemFire", .music = BGM::BLADE_AND_SWITCH,
                             .event = Flags::FIRE_GOLEM_BATTLE, .weather = &Weather::ASH, .altWeather = &Weather::FOG};
    Flags::expStyle = Flags::NO_EXP;
    Medals::checkDungeons();
    // Two braziers lit drop the forge's hoard; the gate by the passage swings up for whoever comes.
    hideChest(2);
    setDarkLevel(2);
    onSuccess([] { dropChest(2); });
    setDoors(true, {0});
    initChest(0, {Items::plutonium, {Items::spring, 12}, {Items::cpu, 2}});
    initChest(1, {{Items::magma, 12}, {Items::powder, 19}, {Items::bomb, 31}});
    initChest(2, {{Items::ruby, 2}, {Items::scales, 2}, {Items::rune, 2}});
    initChest(3, {Equips::dragonwings, Items::scales, Items::ruby});
    initChest(4, {Equips::spartanhelmet, Equips::spartancuirass, Items::scales});
    initChest(5, {Equips::heartstopper, Items::starfragment, {Items::magma, 8}});
    initChest(6, {Items::mint, Items::pill, Items::lollipop});
    initChest(7, {Items::ruby, {Items::magma, 6}, {Items::powder, 3}});
    initChest(8, {Items::darkmatter, {Items::magma, 8}, {Items::gems, 2}});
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
    initChest(0, {Items::sapphire, {Items::water, 6}, {Items::ice, 4}});
    initChest(1, {Items::cake, Items::orangejuice, {Items::pizza, 2}});
    initChest(2, {Equips::accelerator, {Items::pipe, 16}, {Items::gear, 12}});
    initChest(3, {{Items::snowball, 6}, {Items::snowball, 3}, {Items::snowball, 11}});
    initChest(4, {{Items::water, 2}, Items::snowball});
    initScene("temple1", 0);
}};

const MapScript kFrozenNave{218, [] {
    setArea(CRYSTAL_CAVERNS);
    initNPC(0, NPCs::pandora);
    initNPC(1, NPCs::marina);
    templeLights(1);
    skinBlocks({{0, 11}, {1, 4}, {2, 2}, {3, 3}, {4, 11}, {5, 12}});
    initChest(0, {{Items::snowball, 3}, {Items::rune2, 6}, {Items::snowball, 2}});
    initChest(1, {Equips::emeraldcyclone, {Items::emerald, 3}, {Items::sapphire, 2}});
    initChest(2, {Items::milk, {Items::coffee, 12}, Items::burger});
    initChest(4, {Items::rune2, {Items::snowball, 3}});
    initScene("temple2", 0);
}};

// The hydra's three heads are one battle: touching any of them starts it, and winning it beats all three.
const MapScript kHydraHall{219, [] {
    setArea(CRYSTAL_CAVERNS);
    templeLights(7);
    battleDefaults = {.background = Backgrounds::ICE_TEMPLE, .music = BGM::BLADE_AND_SWITCH};
    battles[0] = {.formation = "superboss5", .icon = "HydraIce", .event = Flags::ICE_HYDRA,
                  .altWeather = &Weather::RAIN};
    battles[1] = {.formation = "superboss5", .icon = "HydraIce", .altIcon = "HydraZombie", .event = Flags::ICE_HYDRA,
                  .weather = &Weather::SACRED, .altWeather = &Weather::WINDY};
    battles[2] = {.formation = "superboss5", .icon = "HydraIce", .event = Flags::ICE_HYDRA,
                  .altWeather = &Weather::HAIL};
    battles[3] = {.formation = "caverns5", .icon = "BitWater", .altIcon = "BitHoly", .music = BGM::RETURN_OF_SNOW_QUEEN,
                  .weather = &Weather::SACRED, .altWeather = &Weather::WINDY, .ambush = "fly"};
    battles[4] = {.formation = "caverns6", .icon = "MonolithViking", .music = BGM::RETURN_OF_SNOW_QUEEN,
                  .weather = &Weather::SACRED, .altWeather = &Weather::WINDY, .ambush = "fly"};
    Flags::expStyle = Flags::NO_EXP;
    Medals::checkDungeons();
    initSign2(0, "crystal");
    initChest(0, {Cards::card12, Items::darkmatter, Items::rune});
    initChest(1, {Equips::turtlegi, {Items::satin, 4}, {Items::silk, 8}});
    initChest(2, {{Items::sapphire, 2}, {Items::moonpearl, 2}, {Items::topaz, 2}});
    initChest(3, {Items::sushi, Items::riceball, Items::chili});
    initChest(4, {Equips::samidress, {Items::fur, 20}, Items::bread});
    initChest(5, {{Items::emerald, 2}, {Items::opal, 2}, {Items::ruby, 2}});
    initScene("temple3", 0);
    initScene("temple4", 1, Flags::ICE_HYDRA_DEFEATED, 1, 2);
}};

}  // namespace

}  // namespace vm::MapData
