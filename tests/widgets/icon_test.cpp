/*
 * Drives icons with simulated mouse and touch input in a game session and checks when they select,
 * show a tooltip or refuse. The fixture creates icons at one fixed spot and counts their
 * selections in a shared counter, so a test reads the outcome of an input from that counter and
 * from a search for the tooltip. How a press is understood depends on the global options, which a
 * test sets before it sends the input.
 */
#include "widgets/icon.h"

#include <gtest/gtest.h>

#include "harness/game_session.h"
#include "items/equips.h"
#include "items/items.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/main.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "widgets/gui.h"

namespace vm {
namespace {

// Lies inside an icon that addIcon puts at (300, 300); both have to move together.
constexpr Point kOnIcon{325, 325};

class IconTest : public testing::Test {
protected:
    // Overwrites the caller's position, so icons pile up on the same spot unless a test removes
    // them. The callback captures the fixture and adds to its counter.
    Icon& addIcon(Record record, IconOptions options = {}) {
        options.x = options.y = 300;
        return GUI::createIcon(
            *Game::root, std::move(record), [this] { ++selections; }, options);
    }

    dev::GameSession game;
    int selections = 0;
};

TEST_F(IconTest, MouseExplainsOnHoverAndSelectsOnPress) {
    Options::stylus = true;
    Icon& icon = addIcon(&Spells::fire);
    game.hover(kOnIcon);
    EXPECT_EQ(icon.look(), Icon::Look::HOVER);
    EXPECT_TRUE(game.find("tooltip"));
    stage().pointerPress(kOnIcon);
    // With the stylus option on, the press itself selects. The release that follows must not count
    // a second time.
    EXPECT_EQ(selections, 1);
    stage().pointerRelease(kOnIcon);
    game.hover({10, 10});
    EXPECT_EQ(selections, 1);
    EXPECT_FALSE(game.find("tooltip"));
}

TEST_F(IconTest, AMouseHoversEvenInTouchMode) {
    Options::stylus = false;
    addIcon(&Spells::fire);
    game.hover(kOnIcon);
    EXPECT_TRUE(game.find("tooltip"));
    game.click(kOnIcon);
    EXPECT_EQ(selections, 1);
    EXPECT_TRUE(game.find("tooltip"));

    stage().pointerPress(kOnIcon);
    game.step(20);
    stage().pointerRelease(kOnIcon);
    EXPECT_EQ(selections, 2) << "a slow click is still a click";
}

TEST_F(IconTest, TouchTellsTapFromHold) {
    // The cases stand on both sides of the hold limit, which falls between 332 and 334 ms.
    // Normally a tap selects and a hold explains; holdToSelect swaps the two, so 332 ms explains
    // and 334 ms selects. showTooltipOnHold takes the hold back for the tooltip, even with
    // holdToSelect on.
    struct Case {
        bool holdToSelect, showTooltipOnHold;
        double milliseconds;
        bool selects;
    };
    for (const Case each : {Case{false, false, 332, true},
                            {false, false, 334, false},
                            {true, false, 332, false},
                            {true, false, 334, true},
                            {true, true, 334, false}}) {
        SCOPED_TRACE(testing::Message() << each.holdToSelect << each.showTooltipOnHold << " " << each.milliseconds);
        Options::stylus = false;
        Options::holdToSelect = each.holdToSelect;
        selections = 0;
        const Ref<Icon> icon = &addIcon(&Spells::fire, {.showTooltipOnHold = each.showTooltipOnHold});
        stage().pointerPress(kOnIcon, true);
        stage().passTime(each.milliseconds);
        stage().pointerRelease(kOnIcon, true);
        game.step(20);
        EXPECT_EQ(selections, each.selects);
        // A touch does exactly one of two things: it selects, or it leaves a tooltip open.
        EXPECT_NE(bool(game.find("tooltip")), each.selects);
        game.tap({10, 10});
        EXPECT_FALSE(game.find("tooltip"));
        // The next case puts its icon on the same spot, so this one has to go first.
        icon->remove();
    }
}

TEST_F(IconTest, AHoldEndsWithRollOutOrRemoval) {
    Options::stylus = false;
    Options::holdToSelect = true;
    const Ref<Icon> icon = &addIcon(&Spells::fire);
    stage().pointerPress(kOnIcon, true);
    // Slides the finger off the icon while it is still down. With holdToSelect on, a hold that
    // went on counting would show up as a selection.
    stage().pointerMove({360, 325}, true);
    game.step(20);
    stage().pointerRelease({360, 325}, true);
    stage().pointerPress(kOnIcon, true);
    icon->remove();
    game.step(20);
    EXPECT_EQ(selections, 0);
}

TEST_F(IconTest, OnlyWornGearAndSkillPagesCanBeSelectedWhileDisabled) {
    Options::stylus = true;
    // Clicks a disabled icon once and tells whether it reacted. The counter starts again at zero
    // for each call.
    const auto selectable = [&](Record record, IconMode mode, int param) {
        selections = 0;
        const Ref<Icon> icon = &addIcon(record, {.mode = mode, .enabled = false, .param = param});
        game.click(kOnIcon);
        icon->remove();
        return selections > 0;
    };
    EXPECT_TRUE(selectable(&Equips::inferno, Icon::EQUIP, 3));
    // In EQUIP mode a worn piece passes its slot as param, and selecting it records that slot.
    EXPECT_EQ(Icon::chosenSlot, 3);
    EXPECT_FALSE(selectable(&Equips::inferno, Icon::EQUIP, Icon::kCandidate));
    EXPECT_FALSE(selectable(&Equips::inferno, Icon::EQUIP, Icon::kInShop));
    EXPECT_TRUE(selectable(&Spells::fire, Icon::SKILL, Icon::kSkillPage));
    EXPECT_FALSE(selectable(&Spells::fire, Icon::SKILL, -1));
}

TEST_F(IconTest, BadgesFollowTheRecordAndCooldownOverridesAll) {
    Items::pizza.quantity = 1;
    Items::cola.quantity = 7;
    Equips::inferno.level = 3;
    EXPECT_EQ(addIcon(&Items::pizza, {.mode = Icon::ITEM}).badge(), "");
    EXPECT_EQ(addIcon(&Items::cola, {.mode = Icon::ITEM}).badge(), "7");
    // A badge given in the options replaces the quantity, so a single space hides the 7.
    EXPECT_EQ(addIcon(&Items::cola, {.mode = Icon::ITEM, .badge = " "}).badge(), "");
    EXPECT_EQ(addIcon(&Equips::inferno, {.mode = Icon::EQUIP}).badge(), "Lv3");
    EXPECT_EQ(addIcon(&Equips::empty, {.mode = Icon::EQUIP}).badge(), "");

    Options::stylus = true;
    Spells::fire.cooldown = 3;
    Icon& cooling = addIcon(&Spells::fire);
    game.click(kOnIcon);
    EXPECT_EQ(cooling.badge(), "3");
    EXPECT_EQ(cooling.look(), Icon::Look::COOLDOWN);
    // Six icons now share the spot and the counter, so zero means that none of them took the
    // click.
    EXPECT_EQ(selections, 0);
}

TEST_F(IconTest, GridsKeepHolesAndAreRemovedByGroup) {
    std::vector<Icon*> icons;
    for (int index = 0; index < 7; ++index)
        icons.push_back(index == 4 ? nullptr : &addIcon(&Spells::fire, {.param = index == 5 ? 7 : -1}));
    GUI::createIconMatrix(icons, 3, 10, 20, 2, 4, 1.2);
    // Cells are 62.4 apart across and 66.4 down, three to a row. Index 5 is column 2 of row 1: 10
    // + 2 * 62.4 = 134.8 and 20 + 66.4 = 86.4. Were the hole at index 4 closed up, it would sit
    // one column further left.
    EXPECT_LT((icons[5]->position() - Point{134.8, 86.4}).length(), 1e-9);
    EXPECT_LT((icons[6]->position() - Point{10, 152.8}).length(), 1e-9);
    GUI::removeIcons(7);
    EXPECT_FALSE(icons[5]->onStage());
    EXPECT_TRUE(icons[6]->onStage());
    game.step();  // frees the removed icon, whose entry must then be skipped
    const Ref<Icon> last = icons[6];
    GUI::removeIcons();
    EXPECT_FALSE(last->onStage());
    EXPECT_TRUE(GUI::activeIcons.empty());
}

}  // namespace
}  // namespace vm
