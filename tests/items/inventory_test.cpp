/*
 * Checks that the item and card tables keep the order that saves rely on, and what a new game
 * keeps or clears. The tables are compared with each entry's own fields, so a moved, doubled or
 * forgotten entry fails. The tests that change these shared globals create a game session first.
 */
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
    // Every item that is defined stands once, but the throwables twice, and on the pages where it belongs.
    for (Item* item : Enrolled<Item>::all()) {
        SCOPED_TRACE(item->key);
        // A craft item with a target can be thrown and also stands on the food page, which is why
        // the bomb has both place 27 and place 60.
        const bool thrown = item->page == Item::CRAFT && item->target != TargetKind::NO_TARGET;
        EXPECT_EQ(std::ranges::count(ALL_ITEMS, item), thrown ? 2 : 1);
        const std::pair<List, bool> pages[] = {{FOOD_LIST, item->page == Item::FOOD || thrown},
                                               {FOOD_SORTED, item->page == Item::FOOD},
                                               {STAT_LIST, item->page == Item::STAT},
                                               {CRAFT_LIST, item->page == Item::CRAFT},
                                               {KEY_LIST, item->page == Item::KEY}};
        for (const auto& [page, on] : pages) EXPECT_EQ(std::ranges::count(page, item), on ? 1 : 0);
    }
    // Places that saves hold.
    EXPECT_EQ(ALL_ITEMS[27], &bomb);
    EXPECT_EQ(ALL_ITEMS[60], &bomb);
    EXPECT_EQ(ALL_ITEMS[173], &tomato);
    for (Item* item : ALL_ITEMS) EXPECT_EQ(findByIcon(item->icon), item) << item->key;
}

TEST(Inventory, ANewGamePlusKeepsEverythingButTheTools) {
    const dev::GameSession session;
    Items::axe.quantity = Items::goldkey.quantity = Items::bacon.purchased = 1;
    Main::newGamePlusFlag = true;
    // With the flag set, init must spare the gold key and the count of bacon bought. The same call
    // without the flag, further down, clears both.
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
    std::array<int, 5> expected{};
    for (int held = 1; Card * card : BY_NUMBER) {
        EXPECT_EQ(card->number, held) << "a save holds card n at place n - 1";
        // Two copies must still count as one card and add its power once. Perks are recalculated
        // after each card, so totals that piled up from call to call would fail the final
        // comparison.
        card->quantity = 2;
        calculatePerks();
        EXPECT_EQ(Medals::tradingCards.unlocked, held >= Medals::tradingCards.value);
        // The increment waits until here because the medal check above needs the same count.
        EXPECT_EQ(Medals::cardShark.unlocked, held++ >= Medals::cardShark.value);
        ++expected[0];
        expected.at(1 + static_cast<std::size_t>(card->effect)) += card->power;
    }
    EXPECT_EQ(totals(), expected);
    EXPECT_EQ(std::set(ALL_CARDS.begin(), ALL_CARDS.end()), std::set(BY_NUMBER.begin(), BY_NUMBER.end()));
    Cards::init();
    EXPECT_EQ(totals(), (std::array{0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vm
