// Inside Russet Pines: the outfitter's, the general store, the Lantern pub, the Friends' house, the secret farm, and
// the tomb on the hill with its basement. None of them changes the current area, so coming out is not arriving.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

// The pub under the square. Its store room opens to the topaz key from the graveyard.
const MapScript kLanternPub{184, [] {
    constexpr int kBarmaidsEgg = 115;
    setArea(REDPINE_TOWN, false);
    markMinimap(3, 7);
    initNPC(0, NPCs::hikariC);
    initNPC(1, NPCs::nemi);
    initNPC(2, NPCs::barman);
    initNPC(3, NPCs::bubba);
    initPed(0, kBarmaidsEgg, Items::egg, false);
    initKey(0, Items::topazkey);
    initShop(0, FOOD_SHOP, Items::FOOD_SHOP);
    initChest(0, {Items::cookie, {Items::beer, 6}, {Items::coffee, 4}});
    initChest(1, {{Items::beer, 14}});
    initChest(2, {{Items::ice, 7}, {Items::pipe, 3}});
    initChest(3, {Items::beef, Items::bacon});
    doorLinks = {{0, {109, {3, 9}, 2, "door"}}};
    initScene("redpinePub", 0);
}};

}  // namespace

}  // namespace vm::MapData
