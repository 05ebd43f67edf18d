// Under Elmstead: the hollow down the old hole in Ashwood's bank, and the cellar nobody owns, down the steps off
// Cellar Lane. Each keeps a cabinet whose game has got out.
#include "overworld/maps/arcade_rooms.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

constexpr int kCellarLane = 67, kOrbShrine = 71, kBankHollow = 322, kFloodCellar = 332;

const MapScript kTheBankHollow{kBankHollow, [] {
    enterArcadeRoom();
    arcadeScenes("totom1", "totom2");
    wallArcadeBossPlace();
    special(0).showFrame(arcadeBossAway() ? 2 : 1);
    initRewardChest(0, {Equips::petrock, Cards::card17, Items::sushi});
}};

const MapScript kTheFloodCellar{kFloodCellar, [] {
    enterArcadeRoom();
    arcadeScenes("bosh1", "bosh2");
    wallArcadeBossPlace();
    special(0).showFrame(arcadeBossAway() ? 2 : 1);
    initRewardChest(0, {Equips::dinoegg, {Items::feather, 11}, {Items::flower, 4}});
    initRewardChest(1, {Cards::card2, {Items::butterflywing, 3}, Items::silk});
}};

}  // namespace

}  // namespace vm::MapData
