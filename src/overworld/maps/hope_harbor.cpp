// Hope Harbor out of doors: the shore, the town, the market road and the desert behind it.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {


// The market and its road each have a way into the glitch zone; the custom modes decide which.
void offerGlitchDoor(bool withCustomModes) {
    // Without the raft neither door opens; with it exactly one does. The market passes true and
    // the road false, so with the custom modes on the market compares true with true and opens,
    // while the road compares true with false and stays shut.
    const bool open = isSet(Items::raft) && Options::customEnabled() == withCustomModes;
    showSpecial(0, open);
    // showSpecial only takes the crack out of sight; the door behind it has to be withheld as
    // well.
    if (!open) withhold({"door0"});
    // This replaces the screen's whole set of links, so a link for another door has to go into
    // this same list. Map 146 is kMarketMisprint, whose ladder leads on to the ice works and not
    // back here.
    doorLinks = {{0, {146, {10, 6}, 2, "glitch"}}};
}

const MapScript kFerryLanding{22, [] {
    setArea(HOPE_HARBOR);
    BGM::play(BGM::SUNSET_HARBOR);
    // The last battle of the quest before leaves its own place in the world behind.
    if (SaveData::questNo != 1) Maps::setMapXY(22);
    // Switch 107 is set to true again by kCuttersLake in ice_cave.cpp, so this number must match
    // the one there.
    initPed(0, 107, Items::flower, false);
    initNPC(0, NPCs::jeff);
    initNPC(1, NPCs::walker);
    initScenes({0, 1}, "goingOut", 0);
}};

const MapScript kAnglersPoint{21, [] {
    // The same switch as the bare 201 in kAnglersHouse, which carries the tune on indoors.
    constexpr int kOrgan = 201;
    setArea(HOPE_HARBOR);
    if (switchOn(kOrgan)) BGM::play(BGM::PURITY);
    skinBlocks({{2, 16}, {3, 12}});
    initNPC(0, NPCs::jerryB);
    initNPC(1, NPCs::jerryC);
    // Until the tank is beaten the two doors are withheld, special 0 is hidden and the doorway's
    // cells are walled. The three go together, and the test is made only as the script runs.
    if (!isSet(Flags::TANK_DEFEATED)) {
        withhold({"door0", "door1"});
        showSpecial(0, false);
        blockTheseOff({{13, 2}, {13, 3}});
    }
    initPed(0, 31, Items::earthenware, false);
    initSwitch(0, kOrgan);
    onSwitch([] {
        const bool playing = switchOn(kOrgan);
        // One call covers both cases: switched on it plays PURITY with true, switched off
        // SUNSET_HARBOR with false.
        BGM::play(playing ? BGM::PURITY : BGM::SUNSET_HARBOR, playing, true);
        special(1).setMoving(playing);
        special(1).showFrame(playing ? 2 : 1);
    });
    initSign(0, "sign1");
    initScenes({0, 1}, "jerryGone", 0);
}};

const MapScript kPier{23, [] {
    setArea(HOPE_HARBOR);
    initScene("firstFoes", 0);
    initScenes({0}, "whiskettAmbush", 1);
    // Tied to a party of two, as lirienJoins on kObservatoryRoad is to a party of three.
    initScene("whiskettJoins", 2, partySize(), 2);
}};

const MapScript kAnchorSquare{27, [] {
    setArea(HOPE_HARBOR);
    initNPC(0, NPCs::dennis);
    initNPC(1, NPCs::chad);
    initNPC(2, NPCs::bottles);
    initNPC(3, NPCs::navi);
    // Chest 2 starts hidden and comes down only through this handler.
    onSuccess([] { dropChest(2); });
    hideChest(2);
}};

const MapScript kFarmersMarket{33, [] {
    constexpr int kShovelStand = 0;
    setArea(HOPE_HARBOR);
    offerGlitchDoor(true);
    hideChest(5);
    onSuccess([] { dropChest(5); });
    initNPC(0, NPCs::pam);
    initNPC(1, NPCs::ned);
    initNPC(2, NPCs::rory);
    initNPC(3, NPCs::ross);
    onSwitch([] {
        if (switchOn(kShovelStand)) Flags::STEAL_SHOVEL.quantity = 1;
    });
    initPed(0, kShovelStand, Items::shovel, false);
    initPed(1, 1, Items::beef, false);
    initShop(0, FOOD_SHOP, Items::FOOD_SHOP);
    initShop(1, RARE_FOOD_SHOP, Items::RARE_FOOD_SHOP_SHORT);
    initScene("farmersMarket", 0);
    initScenes({0}, "marketTheft", 1);
}};

const MapScript kObservatoryRoad{34, [] {
    setArea(HOPE_HARBOR);
    offerGlitchDoor(false);
    initNPC(0, NPCs::tandalf);
    initNPC(1, NPCs::randalf);
    initNPC(2, NPCs::maskerE);
    // Only foes 2 to 5 wait for the shovel; any with a lower number are left as they are.
    if (!isSet(Items::shovel)) withhold({"foe2", "foe3", "foe4", "foe5"});
    hideChest(1);
    setDarkLevel(2);
    onSuccess([] { dropChest(1); });
    initScene("lirienJoins", 1, partySize(), 3);
}};

const MapScript kHighStreet{35, [] {
    constexpr int kRowFromArcade = 4;
    setArea(HOPE_HARBOR);
    BGM::play(BGM::SUNSET_HARBOR);
    initPed(0, 34, Items::earthenware, false);
    // The hero's row is read once, on arrival. Someone who arrives in row 4 has come from the
    // arcade and finds nothing here, even with the raft in hand and CHAIR_DEFEATED unset; walking
    // through that row later changes nothing.
    showSpecial(0, !isSet(Flags::CHAIR_DEFEATED) && isSet(Items::raft) && heroCell().y != kRowFromArcade);
    initNPC(0, NPCs::thief);
    initNPC(1, NPCs::lynne);
    // Left out only while RAPTURE_REACHED is set and the flag of NPCs::mungus is not.
    initNPC(2, NPCs::mungusB, !isSet(Flags::RAPTURE_REACHED) || NPCs::mungus.flag);
    initNPC(3, NPCs::mungus);
    // Either jewel is enough for this medal: the red one earns it on the kFarmhouse screen in
    // greenwood_village.cpp.
    if (isSet(Items::bluejewel)) Medals::unlock(Medals::dimDepths);
    initSign(0, "sign2");
    initScene("basement3", 1, Items::bluejewel);
}};

const MapScript kWhalebones{36, [] {
    setArea(HOPE_HARBOR);
    BGM::play(BGM::SUNSET_HARBOR);
    initPed(0, 35, Items::earthenware, false);
    initNPC(0, NPCs::jeffB);
    initNPC(2, NPCs::slasherB);
    initSign(0, "sign5");
}};

const MapScript kSaltCamp{32, [] {
    setArea(HOPE_HARBOR);
    // Coming here is all it takes to open warp 2; it is set again on each visit.
    Maps::warpData[2] = true;
    initNPC(0, NPCs::wohehiv);
    initNPC(1, NPCs::wohehivB);
    initNPC(2, NPCs::winona);
    initNPC(3, NPCs::makya);
    initNPC(4, NPCs::haniaB, isSet(Flags::CYCLOPS_DEFEATED));
    initSign2(0, "angryBird");
    initSign2(1, "cutTheRope");
    initScene("puzzleGames", 1);
    initScenes({0}, "indianTheft", 0);
}};

// The ladder out of kMarketMisprint sets the party down on this map at cell {15, 8}, so that cell
// has to stay free to stand on.
const MapScript kIceWorks{28, [] {
    setArea(HOPE_HARBOR);
    initNPC(0, NPCs::moody);
    initNPC(1, NPCs::moodyB);
    skinBlocks({{0, 15}});
    initSign(0, "desertSign");
    initScene("itemShopping", 1);
    initScenes({0}, "bigBlock", 0);
}};

const MapScript kCyclopsDoor{24, [] {
    setArea(HOPE_HARBOR);
    // The same flag clears the boss battle and is what firstBossBeat below is tied to.
    if (isSet(Flags::CYCLOPS_DEFEATED)) Game::clearBossBattle(2);
    initNPC(0, NPCs::hania);
    initNPC(1, NPCs::herald);
    initScenes({0, 1, 2}, "firstBoss", 0);
    initScene("firstBossBeat", 1, Flags::CYCLOPS_DEFEATED, 1, 2);
}};

}  // namespace

}  // namespace vm::MapData
