// The insides of Elmstead: the smithy and the shops, the farm and its cellar, the new house, the barn, and Mireth's
// family home, whose upper floor lets out onto the woods.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

// The gramophone switch by Mireth's gate plays her mother's record through the whole house.
constexpr int kMirethsRecord = 206;

// Switch 206 is the one that kMirethsHouse in greenwood_village.cpp calls kWindOrgan, and it is
// turned there. The rooms in here only read it, so the two numbers must change together. With the
// switch off nothing is played from here, and the music already chosen carries on.
void playMirethsRecordIfOn() {
    if (switchOn(kMirethsRecord)) BGM::play(BGM::ESTAVIUS);
}

const MapScript kSmithy{169, [] {
    setArea(GREENWOOD_VILLAGE, false);
    markMinimap(10, 3);
    initNPC(0, NPCs::june);
    initNPC(1, NPCs::rock);
    initNPC(2, NPCs::shop4);
    initNPC(3, NPCs::grump);
    initShop(0, Equips::EQUIP_SHOP_2);
    initSign2(0, "pokes1");
    initSign2(1, "pokes1");
    initSign2(2, "pokes2");
    initSign2(3, "pokes2");
    initScene("weaponShop2", 0);
}};

// Nothing here tests HOUSE_BUILT: keepPlotBare in greenwood_village.cpp keeps the doorway walled
// and its doors dead until that flag is set.
const MapScript kNewHouse{171, [] {
    setArea(GREENWOOD_VILLAGE, false);
    markMinimap(10, 3);
    initPed(0, 75, Items::musicCD, false);
    initNPC(0, NPCs::randyB);
    initSign2(1, "painting");
    initSign2(0, "sink");
}};

const MapScript kBarn{172, [] {
    setArea(GREENWOOD_VILLAGE, false);
    markMinimap(9, 4);
}};

const MapScript kMirethsKitchen{173, [] {
    setArea(GREENWOOD_VILLAGE, false);
    playMirethsRecordIfOn();
    markMinimap(9, 1);
    for (int block = 0; block < 4; ++block) initKey(block, Items::copperkey);
    initSign2(0, "mirethPS");
}};

const MapScript kMirethsLoft{174, [] {
    setArea(GREENWOOD_VILLAGE, false);
    playMirethsRecordIfOn();
    markMinimap(9, 0);
    initPed(0, 106, Items::axe, false);
    initPed(1, 110, Items::nut, false);
    initNPC(0, NPCs::mom);
    initNPC(1, NPCs::dad);
    // Tested only as the script runs, so a visit made before TOWN_3_REACHED is set earns nothing
    // and the party has to come back.
    if (isSet(Flags::TOWN_3_REACHED)) Medals::unlock(Medals::familyRoots);
    initSign(0, "mirethBook");
    initSign(1, "mirethBook");
}};

const MapScript kFarmhouse{175, [] {
    setArea(GREENWOOD_VILLAGE, false);
    markMinimap(10, 4);
    initNPC(0, NPCs::jamie);
    initNPC(1, NPCs::jamieB);
    initPed(0, 77, Items::musicCD, false);
    initPed(1, 111, Items::nut, false);
    skinBlocks({{0, 21}});
    initSign2(0, "NGC");
    initSign2(1, "cultBook");
}};

// The scenes basement4 and basement5 belong to this cellar; basement6 is set up on the kFarmhouse
// screen in greenwood_village.cpp and is tied to the red jewel.
const MapScript kFarmCellar{176, [] {
    setArea(GREENWOOD_VILLAGE, false);
    BGM::play(BGM::EVIL_AMBIENCE);
    markMinimap(-1, -1);
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
    initNPC(0, NPCs::cultist6);
    initNPC(1, NPCs::cultist5);
    initScenes({0}, "basement4", 0);
    initScenes({1}, "basement5", 1);
}};

const MapScript kGeneralStore{177, [] {
    setArea(GREENWOOD_VILLAGE, false);
    markMinimap(10, 2);
    skinBlocks({{0, 9}});
    initPed(0, 112, Items::mint, false);
    initNPC(0, NPCs::runa);
    initNPC(1, NPCs::shop3);
    // The stall on kCellarLane sells from this same list, so a change to ITEM_SHOP_2 shows in both
    // places.
    initShop(0, ITEM_SHOP, Items::ITEM_SHOP_2);
    initShop(1, FOOD_SHOP, Items::FOOD_SHOP);
    initScene("plantShop", 0);
}};

}  // namespace

}  // namespace vm::MapData
