// The insides of Hope Harbor: its houses, its shops and what is under them.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

// True only when all twelve flags are set. CHAIR_DEFEATED, BOSH_DEFEATED and TOTOM_DEFEATED are
// the ones that also take the arcade's visitors off kHighStreet, kCellarLane and kOrbShrine. A
// boss left out of this list would not hold back the foe and the chest in Dravik's house.
bool allArcadeBossesBeaten() {
    using namespace Flags;
    return allSet({CHAIR_DEFEATED, PUMPKUS_DEFEATED, TRAEGURE_DEFEATED, PHOENIX_DEFEATED, BOSH_DEFEATED, SNEK_DEFEATED,
                   ROBO_DEFEATED, GLOB_DEFEATED, TOTOM_DEFEATED, GUEYE_DEFEATED, MERMAID_DEFEATED, MAW_DEFEATED});
}

const MapScript kDraviksHouse{152, [] {
    setArea(HOPE_HARBOR, false);
    if (SaveData::questNo != 1) BGM::play(BGM::OF_RAINBOWS, true);
    markMinimap(1, 5);
    Text::resetArcadeText();
    Flags::expStyle = Flags::NO_EXP;

    // Hidden first, because the branch below may drop it again at once; the other way round the
    // chest would be hidden after its fall.
    hideChest(4);
    // The room has two states. With the arcade beaten, the two dravikPC signs go and foe 0 is left
    // in place; before that, the foe is withheld and the signs stay.
    if (allArcadeBossesBeaten()) {
        withhold({"sign1", "sign2"});
        // Map 152 is this very room. There is no success handler here, so the chest comes down
        // only when the script runs with the foe already beaten.
        if (Maps::allFoesDefeated(152, 1)) dropChest(4);
    } else {
        withhold({"foe0"});
        special(6).showFrame(2);
    }

    initPed(0, 36, Items::coffee, false);
    initPed(1, 37, Items::newspaper, false);
    initNPC(0, NPCs::chadB);
    initSign2(0, "dravikConsole");
    initSign2(1, "dravikPC");
    initSign2(2, "dravikPC");

    // The intro belongs to the first quest alone, while the ending is tied to the final boss in
    // any quest.
    if (SaveData::questNo == 1) initScene("gameIntro", 0);
    initScenes({0}, "hiddenRoom", 1);
    initScene("ending", 2, Flags::FINAL_BOSS_DEFEATED);
}};

const MapScript kAnglersHouse{150, [] {
    setArea(HOPE_HARBOR, false);
    // Switch 201 is kOrgan on kAnglersPoint in hope_harbor.cpp. It is worked out there and only
    // read here, so the numbers must stay the same.
    if (switchOn(201)) BGM::play(BGM::PURITY);
    markMinimap(0, 5);
    initPed(0, 119, Items::sushi, false);
    initSign2(0, "crapTV");
}};

const MapScript kAnglersCellar{151, [] {
    setArea(HOPE_HARBOR, false);
    BGM::play(BGM::CAVE_AMBIENCE);
    markMinimap(0, 5);
    // Skin 18 is the wooden crate that kStorerooms in iron_fortress.cpp names.
    skinBlocks({{0, 18}, {1, 18}, {2, 18}, {3, 20}, {4, 18}, {5, 20}, {6, 20}});
}};

const MapScript kChandler{153, [] {
    setArea(HOPE_HARBOR, false);
    markMinimap(2, 4);
    initNPC(0, NPCs::shop1);
    initNPC(1, NPCs::annie);
    initShop(0, ITEM_SHOP, Items::ITEM_SHOP_1);
    initSign2(0, "N64");
    initSign2(1, "skull");
    initScenes({0}, "mouseControlsMobile", 0);
}};

const MapScript kGrocer{154, [] {
    setArea(HOPE_HARBOR, false);
    markMinimap(2, 4);
    initPed(0, 118, Items::riceball, false);
    initNPC(0, NPCs::shop2);
    initShop(0, FOOD_SHOP, Items::FOOD_SHOP);
    initSign2(0, "deadFish");
    initSign2(1, "deadFish");
    initScene("fishShop", 0);
}};

const MapScript kGrocersCellar{155, [] {
    setArea(HOPE_HARBOR, false);
    markMinimap(2, 4);
    initPed(0, 39, Items::water, true);
    initNPC(0, NPCs::byrd);
    initNPC(1, NPCs::linwood);
    initSign2(0, "sink");
}};

const MapScript kRestaurant{156, [] {
    setArea(HOPE_HARBOR, false);
    markMinimap(2, 2);
    initPed(0, 116, Items::yoghurt, false);
    initPed(1, 117, Items::poptart, false);
    initNPC(0, NPCs::yiffy);
    initNPC(1, NPCs::bud);
    initNPC(2, NPCs::jimbo);
    initNPC(3, NPCs::pickle);
    initSign2(1, "painting2");
    initScene("restaurant", 0);
}};

const MapScript kOutfitter{157, [] {
    setArea(HOPE_HARBOR, false);
    markMinimap(2, 2);
    initNPC(0, NPCs::donald);
    initNPC(1, NPCs::donaldB);
    skinBlocks({{0, 10}});
    // Only a screen with a handler remembers where its blocks were left.
    onSuccess([] {});
    initPed(0, 38, Items::iron, false);
    initShop(0, Equips::EQUIP_SHOP_1);
    initSign2(0, "buster");
    initSign2(1, "buster");
    initSign2(2, "squall");
    initSign2(3, "spears");
    initScene("weaponShop", 0);
}};

const MapScript kCultCellar{158, [] {
    setArea(HOPE_HARBOR, false);
    BGM::play(BGM::EVIL_AMBIENCE);
    markMinimap(-1, -1);
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
    // The slots do not follow the names: cultist3 stands in slot 0 and cultist1 in slot 2. Keep
    // the pairs as they are when reordering these lines.
    initNPC(2, NPCs::cultist1);
    initNPC(1, NPCs::cultist2);
    initNPC(0, NPCs::cultist3);
    initNPC(3, NPCs::cultist4);
    initScenes({0}, "basement1", 0);
    initScenes({1}, "basement2", 1);
}};

}  // namespace

}  // namespace vm::MapData
