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
    doorLinks = {{0, {77, {3, 5}, 1, "door"}}, {1, {179, {3, 2}, 1, "ladder"}}};
    initScene("mirethIsSorry", 0);
}};

const MapScript kUpperHollow{179, [] {
    enterTree(5, 0);
    battles[0] = {.formation = "tree2", .icon = "CreepThorny", .background = Backgrounds::TREE_INTERIOR,
                  .music = BGM::TERTIARY_BATTLE};
    initChest(1, {Items::kevlar, Items::turnip});
    initChest(2, {Items::ocarina, {Items::seashell, 9}});
    initChest(3, {Items::woodenkey, {Items::wood, 8}});
    doorLinks = {{0, {72, {3, 4}, 1, "door"}}, {1, {178, {4, 3}, 1, "ladder"}}, {2, {72, {14, 4}, 1, "door"}}};
}};

const MapScript kThralesBeech{180, [] {
    enterTree(8, 1);
    initNPC(0, NPCs::angela);
    initChest(1, {Items::mushroom});
    doorLinks = {{0, {80, {10, 7}, 2, "door"}}, {1, {75, {11, 8}, 2, "ladder"}}};
    initScene("mushrooms", 0);
}};

}  // namespace

}  // namespace vm::MapData
