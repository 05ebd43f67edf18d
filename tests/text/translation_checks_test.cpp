// The checks that keep translations whole and readable: what a language lacks is named, and words that do not fit
// their page are found.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "harness/game_session.h"
#include "harness/text/translation_shape.h"
#include "harness/text_coverage.h"
#include "items/items.h"
#include "overworld/hub/map_text.h"
#include "runtime/text_field.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"
#include "widgets/gui.h"
#include "widgets/tooltip_kind.h"

namespace vm {
namespace {

// The name is kept with the table: shapeFlaws() is handed only parsed tables, yet its reports
// begin with "fixture.txt:" and a line.
TextTable parsed(std::string_view source) {
    TextTable table;
    table.parse(source, "fixture.txt");
    return table;
}

TEST(Coverage, ALackingKeyIsNamedAndFailsOnlyWhereTheTableMustBeWhole) {
    const TextTable english = parsed("pie = Pie | Heals.\nsoup = Soup | Warms.\nsteps:\n  One\n  Two\n");
    // Soup is missing outright and steps has one page of two. Both count as lacking keys, hence 2
    // of 3.
    const TextTable german = parsed("pie = Pastete | Heilt.\nsteps:\n  Eins\n");

    const auto reported = dev::coverageOf(german, english, Options::GERMAN, "items", false);
    ASSERT_TRUE(reported);
    EXPECT_EQ(reported->lacking, (std::vector<std::string>{"soup", "steps"}));
    EXPECT_FALSE(reported->mustBeWhole);
    EXPECT_EQ(reported->summary(), "german/items lacks 2 of 3 keys, among them soup, steps");

    EXPECT_TRUE(dev::coverageOf(german, english, Options::GERMAN, "items", true)->mustBeWhole);
    // Menus must be whole even when the last argument is false, whereas items follow that
    // argument. Battles get no report at all, even when it is true.
    EXPECT_TRUE(dev::coverageOf(german, english, Options::GERMAN, "menus", false)->mustBeWhole);
    EXPECT_FALSE(dev::coverageOf(german, english, Options::GERMAN, "battles", true));

    const auto whole = dev::coverageOf(english, english, Options::FRENCH, "cards", true);
    EXPECT_TRUE(whole->lacking.empty());
    EXPECT_EQ(whole->summary(), "french/cards: 3 of 3 keys");
}

// Each slip a translator may make is one message, at the line that makes it.
TEST(Shape, EachSlipOfATranslationIsOneMessageAtItsLine) {
    const TextTable english = parsed(
        "scene:\n  [333] The fog came in.\n  [4] Tovrek, ring it 3 times.\n  [33] It says {gold}.\\nTwice.\n"
        "pie = Pie | Heals.\nbanter:\n  1: [35/95] Nobody throw anything.\n  2: [160] I SHOUT.\n");
    const dev::HeroNames names{{"Dravik", "Lirien", "Tovrek", "Mireth", "Whiskett"},
                               {"Dravik", "Lirien", "Tovrek", "Mireth", "Whiskett"}};
    const std::string whole =
        "scene:\n  0: Le brouillard.\n  1: Tovrek, sonne 3 fois.\n  2: Il dit {gold}.\\nDeux.\n"
        "pie = Tarte | Soigne.\nbanter:\n  1: Personne ne lance rien.\n  2: JE CRIE.\n";
    // The unspoilt translation must be free of flaws first; otherwise the single flaw expected of
    // each slip below could come from the common text.
    EXPECT_EQ(dev::shapeFlaws(parsed(whole), english, "dialogue", Options::FRENCH, names), std::vector<std::string>{});

    const auto flawsOf = [&](std::string_view from, std::string_view to) {
        std::string source = whole;
        // Only the first match is replaced. The words to replace must occur in the text, since
        // replace() throws when find() gives npos.
        source.replace(source.find(from), from.size(), to);
        return dev::shapeFlaws(parsed(source), english, "dialogue", Options::FRENCH, names);
    };
    struct Slip {
        std::string_view from, to, report;
    };
    const Slip slips[] = {
        {"  1: Tovrek, sonne 3 fois.\n", "", "fixture.txt:1: page 1 of 'scene' is missing"},
        {"Deux.\n", "Deux.\n  3: De trop.\n", "fixture.txt:5: page 3 of 'scene' is not in English"},
        {"1: Tovrek", "1: [7] Tovrek", "fixture.txt:3: page 1 of 'scene' gives a portrait"},
        {"{gold}", "{or}", "fixture.txt:4: page 2 of 'scene' lacks the placeholder {gold}"},
        {"\\nDeux", " Deux", "fixture.txt:4: page 2 of 'scene' breaks its text 0 times"},
        {"3 fois", "trois fois", "fixture.txt:3: page 1 of 'scene' lacks the number 3"},
        {"Tovrek, sonne", "Tov, sonne", "fixture.txt:3: page 1 of 'scene' names Tovrek otherwise"},
        {"  1: Personne", "  Personne", "fixture.txt:7: a page of 'banter' states no number"},
        {"JE CRIE", "Je crie", "fixture.txt:8: page 2 of 'banter' is in the voice of face 160"},
        {"pie = Tarte | Soigne.", "pie = Tarte", "fixture.txt:5: 'pie' has no description"},
        {"pie = Tarte | Soigne.", "pie:\n  0: Tarte", "fixture.txt:5: 'pie' is one text in English"},
        {"pie = Tarte | Soigne.", "pie = Tarte | Soigne.\ncake = Gâteau", "fixture.txt:6: 'cake' is not in English"},
    };
    for (const auto& [from, to, report] : slips) {
        const std::vector<std::string> flaws = flawsOf(from, to);
        // Stops this test on a wrong count, as front() may not be called on an empty vector.
        ASSERT_EQ(flaws.size(), 1u) << to << ": " << testing::PrintToString(flaws);
        EXPECT_TRUE(flaws.front().starts_with(report)) << flaws.front();
    }
}

// A speaker's name in capitals is still the name, in every alphabet the game writes; another name is not.
TEST(Shape, AHeroNamedInCapitalsIsTheSameHeroInEveryAlphabet) {
    const TextTable english = parsed("scene:\n  [0] TOVREK: Stand aside!\n  [0] LIRIEN: No.\n");
    // English names come first, then those of the translation in the same hero order. The two
    // alphabets and the Ł put the matching of capitals to the test beyond ASCII.
    const dev::HeroNames names{{"Dravik", "Lirien", "Tovrek", "Mireth", "Whiskett"},
                               {"Дравик", "Lirieł", "Товрек", "Мирет", "Вискетт"}};
    const auto flawsOf = [&](std::string_view tovrek, std::string_view lirien) {
        const std::string source = fmt::format("scene:\n  0: {}: Посторонитесь!\n  1: {}: Nie.\n", tovrek, lirien);
        return dev::shapeFlaws(parsed(source), english, "dialogue", Options::RUSSIAN, names).size();
    };
    EXPECT_EQ(flawsOf("ТОВРЕК", "LIRIEŁ"), 0u);
    EXPECT_EQ(flawsOf("Товрек", "Lirieł"), 0u);
    // One name is wrong in each of these two rows and the other is right, so exactly one flaw is
    // expected. LIRIEN is the English spelling, but this translation ends the name in Ł, so it
    // counts as another name.
    EXPECT_EQ(flawsOf("ТОВАРИЩ", "LIRIEŁ"), 1u);
    EXPECT_EQ(flawsOf("ТОВРЕК", "LIRIEN"), 1u);
}

// A shouting voice may use every capital of its alphabet, including those of Latin Extended-A whose small letter comes
// before them (Ł, Ź, Ż); one small letter of any alphabet is still a slip.
TEST(Shape, AShoutingVoiceTakesEveryCapitalAndNoSmallLetter) {
    EXPECT_EQ(dev::voiceFlaw("GŁAZ SPAŚĆ. ŻUŻEL, SZADŹ! ĽUBO, ŇE.", 160), "");
    // Ư and Ợ lie outside Latin Extended-A, so a rule for that block alone would not pass this
    // line.
    EXPECT_EQ(dev::voiceFlaw("ВЕЛИКАН ГРУМ! ĐƯỢC.", 160), "");
    // The small letters stand in the middle of a word as well as at its end, so the whole text has
    // to be examined.
    for (const std::string_view slip : {"GŁAZ SPAść", "GłAZ", "ŻUżEL", "SZADź", "ГРУм"})
        EXPECT_NE(dev::voiceFlaw(slip, 160), "") << slip;
}

TEST(Shape, ChineseAndJapaneseTakeNoWesternBlankBetweenTheirCharacters) {
    EXPECT_EQ(dev::spacingFlaw("可能施加随机状态。可能引发病毒"), "");
    // Blanks beside Latin letters and digits are allowed, as in "300 HP". In the two refused lines
    // the blank follows a full-width mark and stands before a Chinese or Japanese character.
    EXPECT_EQ(dev::spacingFlaw("为一名队友恢复300 HP或40% HP"), "");
    EXPECT_NE(dev::spacingFlaw("可能施加随机状态。 可能引发病毒"), "");
    EXPECT_NE(dev::spacingFlaw("迷った？ 矢印つきの地図はここ。"), "");
}

// The dialogue box letters a page as the text check measures it: larger and higher in Chinese, in italics for the
// narrator elsewhere, narrower beside a face.
TEST(Shape, APageIsLetteredByItsLanguageAndItsPortrait) {
    // The lettering depends on the current language, which is shared by the whole program. It is
    // therefore set before each call and put back before the checks.
    const int language = Options::language;
    Options::language = Options::CHIN_TRAD;
    const PageLettering chinese = letteringOfPage("我們走吧。", 4, true);
    const PageLettering untranslated = letteringOfPage("Let's go.", 4, true);
    Options::language = Options::JAPANESE;
    const PageLettering japanese = letteringOfPage("行こう。", kNarration, false);
    Options::language = Options::FRENCH;
    const PageLettering narrated = letteringOfPage("Le brouillard.", kNarration, pageHasFace(kNarration, false));
    Options::language = language;

    EXPECT_EQ(chinese.style.size, 22);
    EXPECT_EQ(chinese.box.height, 85);
    // English words shown in a Chinese game keep size 19, so the larger lettering goes by the
    // words of the page and not by the language alone.
    EXPECT_EQ(untranslated.style.size, 19);
    EXPECT_EQ(chinese.box.width, 814);
    EXPECT_FALSE(japanese.style.italic);
    EXPECT_EQ(japanese.style.size, 19);
    EXPECT_TRUE(narrated.style.italic);
    // A page without a face gets 918 units of width, 104 more than the 814 beside one.
    EXPECT_EQ(narrated.box.width, 918);
    // Portrait 0 alone does not decide whether there is a face; here the second argument does.
    EXPECT_TRUE(pageHasFace(0, true));
    EXPECT_FALSE(pageHasFace(0, false));
}

// The faults are gathered from the whole game, so a field left on the root shows up in every later
// check of the same test. Tests remove a faulty field before they try the next one.
class TextFaults : public testing::Test {
protected:
    // Returns a reference to the field added to the root, so the caller can remove() it later.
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

    // This box covers heights 14 to 44 and so crosses "Fits well." at 10 to 40, but not "Also
    // fits.", which begins at 60. That makes one fault.
    field({20, 14, 300, 30}, "On top");
    EXPECT_EQ(faults().size(), 1u);
    EXPECT_TRUE(faults().front().ends_with("overlaps \"Fits well.\"")) << faults().front();
}

TEST_F(TextFaults, ATooLongTranslationInATooltipIsFoundAndTheTooltipMayCoverThePage) {
    // The tooltip is shown at 500, 280, inside this field, which spans 380 to 680 across and 250
    // to 290 down. An ordinary field there would be reported as overlapping.
    field({380, 250, 300, 40}, "The words of the page beneath");
    const auto show = [] { GUI::showTooltip(Game::root.get(), 500, 280, &Items::pizza, TooltipKind::ITEM); };
    show();
    EXPECT_EQ(faults(), std::vector<std::string>{});

    // The item is shared by the whole program, so its name is put back before the first ASSERT,
    // which would leave the test early on failure. The tooltip is shown again after the change so
    // that it takes up the long name.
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
