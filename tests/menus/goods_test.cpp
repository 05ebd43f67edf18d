/*
 * Plays through the shops, the forge and the food pages, and checks that money, stock, levels and
 * medals change by exact amounts. Each test sets the global quantities and money first, because
 * the pages read and change the same objects. It then presses named buttons and compares the state
 * as well as what is shown. Presses that must have no effect are tested along with those that
 * work.
 */
#include "capture/summon.h"
#include "capture/summons.h"
#include "menus/menu_fixture.h"
#include "menus/prices.h"
#include "menus/wardrobe.h"

namespace vm {
namespace {

IN_BOTH_INPUT_MODES(Shops);
IN_BOTH_INPUT_MODES(Forge);
IN_BOTH_INPUT_MODES(Meals);

TEST_P(Shops, SellNoMoreThanTheMoneyBuys) {
    Items::pumpkin.quantity = 0;
    SaveData::money = 3 * Items::pumpkin.cost;
    game.openShop({MapData::FOOD_SHOP, Items::FOOD_SHOP});
    game.click("buy");
    // Pointing at a ware that is too dear must stay silent; only the click brings up the message.
    pointAt("grid/burger");
    EXPECT_FALSE(game.find("splash/words"));
    game.click("grid/burger");
    EXPECT_FALSE(game.find("confirm"));
    EXPECT_EQ(game.textOf("splash/words"), "Not enough gold");
    // The money covers three pumpkins, so one step of ten and three of one all stop at 3.
    game.press({"grid/pumpkin", "more10", "more1", "more1", "more1"});
    EXPECT_EQ(game.textOf("quantity"), "x3");
    game.press({"confirm", "grid/pumpkin"});
    EXPECT_EQ(Items::pumpkin.quantity, 3);
    EXPECT_EQ(SaveData::money, 0);
    EXPECT_FALSE(game.find("confirm"));
}

TEST_P(Shops, BuyBackAtAQuarterOfTheTotalUpToTheMoneyCap) {
    ASSERT_EQ(Items::pumpkin.cost, 30);
    Items::pumpkin.quantity = 9;
    SaveData::money = 0;
    game.openShop({MapData::FOOD_SHOP, Items::FOOD_SHOP});
    // All nine are chosen, less10 stops at 1, and two steps up make 3. A quarter of 3 * 30 is
    // 22.5, paid as 22; rounding each piece by itself would give only 21.
    game.press({"sell", "grid/pumpkin", "all", "less10", "more1", "more1", "confirm"});
    EXPECT_EQ(SaveData::money, 22);
    SaveData::money = SaveData::moneyMax - 1;
    // The six left are worth 45, but only 1 fits under the cap. The sale still goes through and
    // takes all six.
    game.press({"grid/pumpkin", "all", "more1", "confirm"});
    EXPECT_EQ(SaveData::money, SaveData::moneyMax);
    EXPECT_EQ(Items::pumpkin.quantity, 0);
    EXPECT_FALSE(game.find("grid/pumpkin"));
}

TEST_P(Shops, ListTheWaresOnSaleTogetherAndNoGapsForWhatThePlayerLacks) {
    for (Item* each : Items::FOOD_SHOP) each->quantity = 0;
    Items::pineapple.quantity = Items::burger.quantity = 2;
    game.openShop({MapData::FOOD_SHOP, Items::FOOD_SHOP});
    game.click("buy");
    // Measured while the buy page is open, as the distance between two neighbours. On the sell
    // page burger must stand just as far from pineapple, although the wares between them in the
    // shop's list are not owned.
    const double pitch = game.find("grid/pineapple")->localToGlobal().x - game.find("grid/pumpkin")->localToGlobal().x;
    game.press({"backb", "sell"});
    EXPECT_FALSE(game.find("grid/pumpkin"));
    EXPECT_DOUBLE_EQ(game.find("grid/burger")->localToGlobal().x - game.find("grid/pineapple")->localToGlobal().x,
                     pitch);
}

TEST_P(Shops, DoubleThePriceOfStatFoodUntilNobodyCanPay) {
    SaveData::money = SaveData::moneyMax;
    game.openShop({MapData::RARE_FOOD_SHOP, Items::RARE_FOOD_SHOP});
    EXPECT_FALSE(game.find("sell"));
    // The price doubles with each purchase: 1000 and then 2000 make the 3000 checked below.
    game.press({"buy", "grid/bacon", "confirm", "grid/bacon", "confirm"});
    EXPECT_EQ(SaveData::money, SaveData::moneyMax - 3000);
    EXPECT_EQ(Items::bacon.quantity, 2);
    // Doubling 1000 forty times goes far beyond what an int can hold. The price must not wrap
    // round to something the player could afford.
    Items::bacon.purchased = 40;
    game.press({"backb", "buy", "grid/bacon"});
    EXPECT_FALSE(game.find("confirm"));
    // Tags have at most one decimal and drop it when it is zero, so 1'024'000 reads 1M and not
    // 1.0M.
    for (const auto& [price, tag] : {std::pair{9999, "9999"}, {12'500, "12.5K"}, {60'000, "60K"}, {1'024'000, "1M"}}) {
        EXPECT_EQ(priceTag(price), tag);
    }
}

TEST_P(Shops, SellEachPieceOnceAndRewardTheBestCustomer) {
    Equip& last = *Equips::EQUIP_SHOP_1.back();
    // Everything but the last piece is already owned, so this one purchase completes the shop. The
    // medal must wait for the confirmation and not come with the choice.
    for (Equip* piece : Equips::EQUIP_SHOP_1) piece->owned = piece != &last;
    SaveData::money = last.cost;
    game.openShop({.kind = MapData::EQUIP_SHOP, .equips = &Equips::EQUIP_SHOP_1});
    game.press({"buy", "grid/" + last.key});
    EXPECT_FALSE(Medals::bestCustomer.unlocked);
    game.click("confirm");
    EXPECT_TRUE(last.owned);
    EXPECT_EQ(SaveData::money, 0);
    EXPECT_FALSE(game.find("grid/" + last.key));
    EXPECT_TRUE(Medals::bestCustomer.unlocked);
}

TEST_P(Shops, KeepOneWindowOnEveryPage) {
    SaveData::money = SaveData::moneyMax;
    Items::pumpkin.quantity = 3;
    for (const Shop& shop : dev::everyKindOfShop()) {
        SCOPED_TRACE(shop.kind);
        game.openShop(shop);
        // Looked up afresh on each call, because a change of page may replace the clip. The first
        // child of the shop menu is the window that must not move or change size.
        const auto window = [&] { return game.find("shopMenu")->children().front()->stageBounds(); };
        const Rect front = window();
        const std::string ware = shop.equips ? shop.equips->front()->key : shop.items.front()->key;
        for (const std::string& path : {std::string("buy"), "grid/" + ware}) {
            game.click(path);
            EXPECT_EQ(window(), front) << path;
        }
        // Only the food shop goes on to the sell page, which is what the three pumpkins are for.
        if (shop.kind != MapData::FOOD_SHOP) continue;
        game.press({"backb", "sell", "grid/pumpkin"});
        EXPECT_EQ(window(), front);
    }
}

TEST_P(Forge, TakesTheMaterialsOfOneLevelAtEachPress) {
    Equip& sword = *dravik.weapon;
    // Copied at level 1, so the amount used can still be checked after the sword has moved on to
    // its next materials.
    const Material first = sword.nextMaterials().front();
    for (Item* item : Items::ALL_ITEMS) item->quantity = 0;
    game.open("equips", {"forge", "forge1", "grid/" + sword.key, "upgrade"});
    EXPECT_EQ(sword.level, 1);

    game.ownEverything();
    // Set after ownEverything so that the count starts at exactly 99. One press must then take the
    // materials of one level and no more.
    for (Item* item : Items::CRAFT_LIST) item->quantity = 99;
    const int money = SaveData::money;
    game.open("equips", {"hero1", "equipsMenu/forge1", "upgrade"});
    EXPECT_EQ(sword.level, 2);
    EXPECT_EQ(first.item->quantity, 99 - first.count);
    // Three more presses lead from level 2 to level 5, the last one, where the button disappears.
    game.press({"upgrade", "upgrade", "upgrade"});
    EXPECT_EQ(sword.level, 5);
    EXPECT_FALSE(game.find("upgrade"));
    EXPECT_TRUE(Medals::upgradeComplete.unlocked);
    EXPECT_EQ(SaveData::money, money);
}

TEST_P(Forge, RaisesTheWearersHealthAtOnce) {
    game.ownEverything();
    for (Item* item : Items::CRAFT_LIST) item->quantity = 99;
    // Picks a flair that can be upgraded and gives more health when it is, since with another
    // piece the test would prove nothing.
    const auto grows = [](const Equip* piece) {
        return piece->isFlair() && piece->upgradable() && piece->getHP(true) > piece->getHP();
    };
    const auto found = std::ranges::find_if(Equips::ALL_EQUIPS, grows);
    ASSERT_NE(found, Equips::ALL_EQUIPS.end());
    Equip& flair = **found;
    // Slots count from 0 here and from 1 in button names, so slot 3 belongs to forge4.
    slotOf(dravik, 3) = &flair;
    // Brings maxHP up to date with the flair just put on, so that the rise measured below comes
    // from the upgrade alone.
    dravik.capHPMP();
    const int before = dravik.maxHP;
    game.open("equips", {"hero1", "equipsMenu/forge4", "upgrade"});
    EXPECT_GT(dravik.maxHP, before);
    EXPECT_EQ(dravik.maxHP, std::max(toInt(dravik.getStat(Stats::HP)), 1));
}

TEST_P(Forge, KeepsTooltipsOffTheMaterials) {
    game.ownEverything();
    game.open("equips", {"forge", "forge1", "grid/" + dravik.weapon->key});
    pointAt("grid/" + dravik.weapon->key);
    EXPECT_FALSE(game.find("tooltip"));
    pointAt("grid/inferno");
    EXPECT_TRUE(game.find("tooltip")->stageBounds().intersected(game.find("materials")->stageBounds()).empty());
}

TEST_P(Forge, GivesUpASummonForGood) {
    Equip& sword = *dravik.weapon;
    Summon* slime = Summons::find("SlimeLava");
    // Entry 0 holds the materials for going from level 1 to 2. The sword is shared by all tests,
    // so the usual list is put back right after the press, ahead of the checks.
    const UpgradeStep usual = std::exchange(sword.materials.at(0), {Material("SlimeLava")});
    Summons::OWNED_SUMMONS = {slime};
    Summons::PARTY_SUMMONS[4] = slime;
    game.open("equips", {"forge", "forge1", "grid/" + sword.key, "upgrade"});
    sword.materials.at(0) = usual;
    EXPECT_EQ(sword.level, 2);
    EXPECT_TRUE(Summons::OWNED_SUMMONS.empty());
    EXPECT_EQ(Summons::PARTY_SUMMONS[4], nullptr);
    EXPECT_TRUE(Medals::unusualTorture.unlocked);
}

TEST_P(Meals, AreUsedUpOnlyWhenTheyHelp) {
    game.setParty({1, 2}, 30);
    Items::pumpkin.quantity = 1;
    Items::raspberries.quantity = 2;
    game.open("items", {"food", "grid/pumpkin", "hero1"});
    EXPECT_EQ(Items::pumpkin.quantity, 1);
    dravik.realHP = 1;
    // The second press finds no pumpkin left and must not take the count below 0.
    game.press({"hero1", "hero1"});
    EXPECT_EQ(Items::pumpkin.quantity, 0);
    EXPECT_GT(dravik.realHP, dravik.maxHP / 6);

    Players::player2->realHP = 1;
    // One portion serves the whole party, so the count drops from 2 to 1 and not by one for each
    // hero.
    game.press({"grid/raspberries", "everyone"});
    EXPECT_EQ(Items::raspberries.quantity, 1);
    EXPECT_GT(Players::player2->realHP, Players::player2->maxHP / 10);
}

TEST_P(Meals, SayWhenATabHasNothingToServe) {
    game.setParty({1, 2});
    for (Item* booster : Items::STAT_LIST) booster->quantity = 0;
    game.open("items", {"boosters"});
    EXPECT_EQ(game.textOf("hint"), "None in the bag yet.");
    Items::bacon.quantity = 1;
    // Leaving the tab and coming back draws it again with the new quantity.
    game.press({"food", "boosters"});
    EXPECT_EQ(game.textOf("hint"), "Choose a dish, then who gets it.");
}

TEST_P(Meals, OfStatFoodGoOnlyToTheirOwnHero) {
    game.setParty({1, 2});
    Items::bacon.quantity = 2;
    ASSERT_EQ(Items::bacon.heroNo, 1);
    ASSERT_EQ(Items::bacon.type, Item::PHYSICAL_BOOST);
    // Hero 2 is tried first and must be refused without losing a portion. Hero 1 then takes one,
    // which raises both physical stats from 100 to 102.
    game.open("items", {"boosters", "grid/bacon", "hero2", "hero1"});
    EXPECT_EQ(Items::bacon.quantity, 1);
    EXPECT_EQ(dravik.bonus[Stats::ATTACK], 102);
    EXPECT_EQ(dravik.bonus[Stats::DEFENCE], 102);
    EXPECT_EQ(Players::player2->bonus[Stats::ATTACK], 100);
}

}  // namespace
}  // namespace vm
