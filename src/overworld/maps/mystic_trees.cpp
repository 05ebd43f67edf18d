// The hollow trees of the Murmuring Woods, which people have lived in for longer than Elmstead has had roofs: the
// split oak by the Humming Stump and its upper hollow, Goody Thrale's Great Beech, the Mossback, and the Lantern
// Tree's shop above it. Each belongs on the minimap to the wood it stands in.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

// Steps inside a tree: the woods' own look and the trees' quiet, without a new area or a banner.
void enterTree(int column, int row) {
    setArea(MYSTIC_WOODS, false);
    BGM::play(BGM::TREE_AMBIENCE);
    markMinimap(column, row);
}

constexpr int kSplitOakRoot = 41;

const MapScript kSplitOak{178, [] {
    enterTree(5, 1);
    onSwitch([] {
        setSpikes(switchOn(kSplitOakRoot), {0, 2, 3});
        setSpikes(!switchOn(kSplitOakRoot), {1});
    });
    initSwitch(0, kSplitOakRoot);
    initScene("mirethIsSorry", 0);
}};

const MapScript kUpperHollow{179, [] {
    enterTree(5, 0);
}};

const MapScript kThralesBeech{180, [] {
    enterTree(8, 1);
    initNPC(0, NPCs::angela);
    initScene("mushrooms", 0);
}};

const MapScript kUnderTheMossback{182, [] {
    enterTree(7, 1);
    initNPC(0, NPCs::spike);
    for (int lock = 0; lock < 5; ++lock) initKey(lock, Items::woodenkey);
}};

// Marnie's cake stands on its own table; once taken it is gone.
constexpr int kMarniesCake = 113;

const MapScript kLanternTree{181, [] {
    enterTree(7, 0);
    initPed(0, kMarniesCake, Items::cake, false);
    initNPC(0, NPCs::bellaB);
    initNPC(1, NPCs::monika);
    initShop(0, ITEM_SHOP, Items::ITEM_SHOP_2);
}};

}  // namespace

}  // namespace vm::MapData
