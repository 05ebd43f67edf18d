#include <gtest/gtest.h>

#include <set>

#include "harness/game_session.h"
#include "items/cards.h"
#include "items/items.h"
#include "progress/medals.h"
#include "shell/main.h"

namespace vm {
namespace {

TEST(Inventory, SavesKnowAnItemByItsPlace) {
    using namespace Items;
    ASSERT_EQ(ALL_ITEMS.size(), 174U);
    EXPECT_EQ(std::set(ALL_ITEMS.begin(), ALL_ITEMS.end()).size(), 170U);
    EXPECT_EQ(ALL_ITEMS[27], &bomb);
    EXPECT_EQ(ALL_ITEMS[60], &bomb);
    EXPECT_EQ(ALL_ITEMS[173], &tomato);
    for (Item* item : ALL_ITEMS) EXPECT_EQ(findByIcon(item->icon), item) << item->key;
}

TEST(Inventory, ANewGamePlusKeepsEverythingButTheTools) {
    const dev::GameSession session;
    Items::axe.quantity = Items::goldkey.quantity = Items::bacon.purchased = 1;
    Main::newGamePlusFlag = true;
    Items::init();
    Items::resetKeyItems();
    Main::newGamePlusFlag = false;
    EXPECT_EQ(Items::axe.quantity, 0);
    EXPECT_EQ(Items::goldkey.quantity + Items::bacon.purchased, 2);

    Items::init();
    EXPECT_EQ(Items::goldkey.quantity + Items::bacon.purchased, 0);
    EXPECT_EQ(Items::pumpkin.quantity, 3);
}

TEST(Cards, EachCountsOnceAndANewGameStartsWithoutTheirPerks) {
    using namespace Cards;
    const dev::GameSession session;
    const auto totals = [] { return std::array{cardCount, spBoost, powerBoost, goldBoost, catchingBoost}; };
    for (int held = 1; Card * card : BY_NUMBER) {
        card->quantity = 2;
        calculatePerks();
        EXPECT_EQ(Medals::tradingCards.unlocked, held >= 25);
        EXPECT_EQ(Medals::cardShark.unlocked, held++ == 50);
    }
    EXPECT_EQ(totals(), (std::array{50, 40, 30, 20, 10}));
    Cards::init();
    EXPECT_EQ(totals(), (std::array{0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vm
