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
    battles[0] = {.formation = "tree1", .icon = "WraithMaster", .altIcon = "WraithLeaf",
                  .background = Backgrounds::TREE_INTERIOR, .music = BGM::TERTIARY_BATTLE};
    onSwitch([] {
        setSpikes(switchOn(kSplitOakRoot), {0, 2, 3});
        setSpikes(!switchOn(kSplitOakRoot), {1});
    });
    initSwitch(0, kSplitOakRoot);
    initChest(0, {Equips::beholdingeye, {Items::amber, 6}});
    initChest(1, {Items::pill, {Items::energy, 4}});
    initScene("mirethIsSorry", 0);
}};

const MapScript kUpperHollow{179, [] {
    enterTree(5, 0);
    battles[0] = {.formation = "tree2", .icon = "CreepThorny", .background = Backgrounds::TREE_INTERIOR,
                  .music = BGM::TERTIARY_BATTLE};
    initChest(1, {Items::kevlar, Items::turnip});
    initChest(2, {Items::ocarina, {Items::seashell, 9}});
    initChest(3, {Items::woodenkey, {Items::wood, 8}});
}};

const MapScript kThralesBeech{180, [] {
    enterTree(8, 1);
    initNPC(0, NPCs::angela);
    initChest(1, {Items::mushroom});
    initScene("mushrooms", 0);
}};

const MapScript kUnderTheMossback{182, [] {
    enterTree(7, 1);
    initNPC(0, NPCs::spike);
    for (int lock = 0; lock < 5; ++lock) initKey(lock, Items::woodenkey);
    initChest(0, {{Items::ruby, 2}, {Items::magma, 3}, Items::beef});
    initChest(1, {{Items::emerald, 2}, {Items::virus, 3}, Items::grapes});
    initChest(2, {{Items::topaz, 2}, {Items::amber, 3}, Items::potato});
    initChest(3, {{Items::sapphire, 2}, {Items::water, 3}, Items::riceball});
    initChest(4, {Items::opal, Items::donut});
    initChest(5, {{Items::pumpkin, 4}});
    initChest(6, {Items::cactus, Items::flower});
}};

// Marnie's cake stands on its own table; once taken it is gone.
constexpr int kMarniesCake = 113;

const MapScript kLanternTree{181, [] {
    enterTree(7, 0);
    initPed(0, kMarniesCake, Items::cake, false);
    initNPC(0, NPCs::bellaB);
    initNPC(1, NPCs::monika);
    initShop(0, ITEM_SHOP, Items::ITEM_SHOP_2);
    initChest(0, {Items::cookie});
    initChest(1, {Items::spike, {Items::claw, 2}});
    initChest(2, {{Items::water, 3}});
    initChest(3, {Items::panties});
}};

}  // namespace

}  // namespace vm::MapData
