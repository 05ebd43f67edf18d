// The checks that keep translations whole and readable: what a language lacks is named, and words that do not fit
// their page are found.
#include <gtest/gtest.h>

#include "harness/game_session.h"
#include "harness/text_coverage.h"
#include "items/items.h"
#include "runtime/text_field.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"
#include "widgets/gui.h"
#include "widgets/tooltip_kind.h"

namespace vm {
namespace {

TextTable parsed(std::string_view source) {
    TextTable table;
    table.parse(source, "fixture.txt");
    return table;
}

TEST(Coverage, ALackingKeyIsNamedAndFailsOnlyWhereTheTableMustBeWhole) {
    const TextTable english = parsed("pie = Pie | Heals.\nsoup = Soup | Warms.\nsteps:\n  One\n  Two\n");
    const TextTable german = parsed("pie = Pastete | Heilt.\nsteps:\n  Eins\n");

    const auto reported = dev::coverageOf(german, english, Options::GERMAN, "items", false);
    ASSERT_TRUE(reported);
    EXPECT_EQ(reported->lacking, (std::vector<std::string>{"soup", "steps"}));
    EXPECT_FALSE(reported->mustBeWhole);
    EXPECT_EQ(reported->summary(), "german/items lacks 2 of 3 keys, among them soup, steps");

    EXPECT_TRUE(dev::coverageOf(german, english, Options::GERMAN, "items", true)->mustBeWhole);
    EXPECT_TRUE(dev::coverageOf(german, english, Options::GERMAN, "menus", false)->mustBeWhole);
    EXPECT_FALSE(dev::coverageOf(german, english, Options::GERMAN, "battles", true));

    const auto whole = dev::coverageOf(english, english, Options::FRENCH, "cards", true);
    EXPECT_TRUE(whole->lacking.empty());
    EXPECT_EQ(whole->summary(), "french/cards: 3 of 3 keys");
}

class TextFaults : public testing::Test {
protected:
    TextField& field(const Rect& box, std::string words, double size = 16) {
        TextStyle style;
        style.size = size;
        return Game::root->add<TextField>(box, style, std::move(words));
    }
    std::vector<std::string> faults() const { return game.textFaults(); }

    dev::GameSession game;
};

TEST_F(TextFaults, WordsThatOverflowAreTooSmallOrCoverOthersAreFound) {
    field({10, 10, 300, 30}, "Fits well.");
    field({10, 60, 300, 30}, "Also fits.");
    EXPECT_EQ(faults(), std::vector<std::string>{});

    TextField& tiny = field({10, 110, 300, 30}, "Small print", 10);
    EXPECT_EQ(faults(), std::vector<std::string>{"\"Small print\" is drawn at 10.0 units"});
    tiny.remove();

    // A box too small even for the smallest and narrowest lettering.
    TextField& cramped = field({10, 110, 40, 14}, "Far too many words for so small a box");
    ASSERT_FALSE(faults().empty());
    EXPECT_EQ(faults().front(), "\"Far too many words for so small a box\" does not fit");
    cramped.remove();

    field({20, 14, 300, 30}, "On top");
    EXPECT_EQ(faults().size(), 1u);
    EXPECT_TRUE(faults().front().ends_with("overlaps \"Fits well.\"")) << faults().front();
}

TEST_F(TextFaults, ATooLongTranslationInATooltipIsFoundAndTheTooltipMayCoverThePage) {
    field({380, 250, 300, 40}, "The words of the page beneath");
    const auto show = [] { GUI::showTooltip(Game::root.get(), 500, 280, &Items::pizza, TooltipKind::ITEM); };
    show();
    EXPECT_EQ(faults(), std::vector<std::string>{});

    const std::string name = Items::pizza.name;
    Items::pizza.name =
        "Eine ganz außerordentlich lange Hafenpastete mit Käse, Tomaten und allem, was die Küche hergab";
    show();
    const std::vector<std::string> found = faults();
    Items::pizza.name = name;
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(found.front().ends_with("does not fit")) << found.front();
}

}  // namespace
}  // namespace vm
