// Elmstead, Mireth's village: farms to the south, the library and the shops in the middle, her family's house and the
// bamboo to the north. The way into the woods lies through her house.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

// The barn stays shut, its doorway walled, until the farmer has had his help.
void keepBarnShut() {
    if (isSet(Flags::BARN_OPEN)) return;
    blockTheseOff({{10, 2}, {10, 3}});
    withhold({"door0", "door1"});
}

const MapScript kBarnFields{62, [] {
    setArea(GREENWOOD_VILLAGE);
    initNPC(0, NPCs::steve);
    if (Options::customEnabled()) Medals::unlock(Medals::adventureRemix);
    keepBarnShut();
    initSign(0, "sign7");
    initChest(1, {{Items::feather, 3}, Equips::cowhorns, {Items::leather, 2}});
    initChest(2, {Items::potato, {Items::turd, 2}});
    initChest(3, {Items::pill, {Items::cola, 3}});
    doorLinks = {{0, {172, {8, 9}, 1, "door"}}, {1, {172, {8, 9}, 1, "door"}}};
    initScene("nearGreenwood", 0);
    initScenes({0}, "farmTheft", 1);
}};

const MapScript kFarmhouse{63, [] {
    setArea(GREENWOOD_VILLAGE);
    BGM::play(BGM::BREEZE_FROM_HOME);
    initNPC(0, NPCs::pablo);
    initNPC(1, NPCs::thiefB);
    initPed(0, 12, Items::turnip, false);
    initPed(1, 13, Items::pumpkin, false);
    if (isSet(Items::redjewel)) Medals::unlock(Medals::dimDepths);
    initChest(1, {{Items::leather, 3}, Items::buckle, {Items::silk, 4}});
    initChest(2, {{Items::wood, 3}});
    doorLinks = {{0, {175, {9, 8}, 1, "door"}}};
    initScenes({0, 1, 2}, "farmHouse", 0);
    initScene("basement6", 1, Items::redjewel, 1);
}};

const MapScript kLibrarySquare{64, [] {
    setArea(GREENWOOD_VILLAGE);
    initNPC(0, NPCs::hikariB);
    initNPC(1, NPCs::karenB);
    initShop(0, RARE_FOOD_SHOP, Items::RARE_FOOD_SHOP);
    initSign(0, "sign9");
    initChest(1, {Items::turnip, Items::chips});
    doorLinks = {{0, {170, {9, 10}, 1, "door"}}, {1, {170, {10, 10}, 1, "door"}}};
    initScene("libraryIntro", 0);
}};

const MapScript kWarpGreen{66, [] {
    constexpr int kGreenWarp = 7;
    setArea(GREENWOOD_VILLAGE);
    BGM::play(BGM::BREEZE_FROM_HOME);
    Maps::warpData[kGreenWarp] = true;
    initNPC(0, NPCs::pal);
    initNPC(1, NPCs::gal);
    initSign(0, "sign4");
    initChest(1, {{Items::leather, 3}, {Items::steel, 2}});
    initScene("needAxe", 0);
}};

}  // namespace

}  // namespace vm::MapData
