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
    initScene("redpinePub", 0);
}};

// The Friends' house. The pill on its table has a pedestal of its own: it used to share one with the yoghurt in Hope
// Harbor's restaurant, so that taking either emptied both for good.
const MapScript kFriendsHouse{185, [] {
    constexpr int kFriendsPill = 142;
    setArea(REDPINE_TOWN, false);
    markMinimap(3, 7);
    initPed(0, kFriendsPill, Items::pill, false);
    initNPC(0, NPCs::hobo);
    initNPC(1, NPCs::shione);
    initNPC(2, NPCs::jessica);
    initNPC(3, NPCs::thiefC);
    initNPC(4, NPCs::helmutD);
    initNPC(5, NPCs::george);
    skinBlocks({{0, 26}, {1, 26}});
    hideChest(0);
    // The crates were on the candles' cue: set them right and the candles light.
    onSuccess([] {
        dropChest(0);
        special(0).setMoving(true);
    });
    initShop(0, RARE_FOOD_SHOP, Items::RARE_FOOD_SHOP);
    initSign2(0, "illuminati");
    initSign2(1, "koolaid");
    initSign2(2, "N642");
    initSign(3, "book3");
    initSign(4, "book4");
    initSign(5, "book5");
    initScene("redpineCult1", 0);
}};

// The outfitter's. Its two lockers open to the topaz key, and the grail on the prize stand may be taken and put back.
const MapScript kOutfitter{168, [] {
    constexpr int kPrizeGrail = 40, kSpareSpring = 108, kSparePipe = 109;
    setArea(REDPINE_TOWN, false);
    markMinimap(3, 8);
    initNPC(0, NPCs::anton);
    initNPC(1, NPCs::rick);
    initKey(0, Items::topazkey);
    initKey(1, Items::topazkey);
    initPed(0, kPrizeGrail, Items::grail, true);
    initPed(1, kSpareSpring, Items::spring, false);
    initPed(2, kSparePipe, Items::pipe, false);
    initSign2(1, "guns");
    initSign2(2, "guns");
    initShop(0, Equips::EQUIP_SHOP_3);
    initSign2(0, "ultima");
    initScene("redpineGuns", 0);
}};

// The general store, with its loft up the outside stair, where the late owner still minds the stock.
const MapScript kGeneralStore{183, [] {
    constexpr int kLoftPotato = 114;
    setArea(REDPINE_TOWN, false);
    markMinimap(5, 7);
    initPed(0, kLoftPotato, Items::potato, false);
    initNPC(0, NPCs::emo);
    initNPC(1, NPCs::ghost);
    initNPC(2, NPCs::vivy);
    initSign2(0, "crapTV");
    initShop(0, ITEM_SHOP, Items::ITEM_SHOP_3);
    initScene("redpineShop", 0);
}};

// Kipper's secret farm. Walk every lit cell once and his beds come up overnight, and stay up.
void growTheBeds() {
    for (int bed = 0; bed <= 4; ++bed) special(bed).showFrame(2);
}

const MapScript kSecretFarm{186, [] {
    setArea(REDPINE_TOWN, false);
    markMinimap(5, 7);
    initNPC(0, NPCs::smokey);
    initKey(0, Items::topazkey);
    if (glowTilesSolved()) growTheBeds();
    hideChest(0);
    onSuccess([] {
        Medals::unlock(Medals::secretFarm);
        dropChest(0);
        if (special(0).shownFrame() == 2) return;
        for (int bed = 0; bed <= 4; ++bed) special(bed).crumble(20);
    });
    initChest(0, {Equips::peacebadge, {Items::herb, 4}, {Items::herb, 20}});
    initChest(1, {Items::valentine, {Items::dragonfruit, 2}, {Items::silk, 3}});
    initChest(2, {Items::milkbottle, Items::riceball, Items::chicken});
    doorLinks = {{0, {111, {10, 5}, 2, "door"}}};
}};

// The battles under the hill reward by the party's level, and look like the dark down there.
void tombDefaults() {
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
}

void lowerCryptSpikes(bool lowered) {
    setSpikes(lowered, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

// The tomb. Its two torches lower the spikes across the crypt, now and on every visit after.
const MapScript kOldTomb{187, [] {
    setArea(REDPINE_TOWN, false);
    BGM::play(BGM::WALKING_BONES);
    markMinimap(4, 7);
    tombDefaults();
    // With the other foes, the mimic is an old watcher from the arcade, with its own tune and no weather.
    if (Options::altFoes) {
        battles[2].background = Backgrounds::QTX1_BEHOLDER;
        battles[2].music = BGM::YOULL_NEVER_GUESS;
        battles[2].weather = nullptr;
        battles[2].altWeather = nullptr;
    }
    skinBlocks({{0, 27}, {1, 27}, {2, 28}, {3, 28}});
    setDarkLevel(2);
    onSuccess([] {
        lowerCryptSpikes(true);
        special(0).setMoving(true);
    });
    lowerCryptSpikes(glowTilesSolved());
    initScene("basement7", 0);
    initScenes({0, 1}, "basement8", 1);
}};

// The Friends' chapel under the tomb, round the green jewel.
const MapScript kTombBasement{188, [] {
    setArea(REDPINE_TOWN, false);
    BGM::play(BGM::EVIL_AMBIENCE);
    markMinimap(-1, -1);
    initNPC(0, NPCs::cultist7);
    initNPC(1, NPCs::cultist8);
    tombDefaults();
    initScenes({0}, "basement9", 0);
}};

}  // namespace

}  // namespace vm::MapData
