/*
 * Parses small tables from strings to check how entries are read, how another language is
 * completed from English, and which loaded tables are let go. The last tests put words into text
 * fields and check the size and height they end at. The language and the autofit factor are shared
 * state, so the order in which a test sets them matters.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "harness/game_session.h"
#include "runtime/content.h"
#include "runtime/text_field.h"
#include "shell/global.h"
#include "shell/options.h"
#include "text/set_strings.h"

namespace vm {
namespace {

TextTable parsed(std::string_view source) {
    TextTable table;
    table.parse(source, "fixture.txt");
    return table;
}

TEST(TextTable, ReadsEveryFormOfEntry) {
    const TextTable table =
        parsed("a = Slot\\s\npie = Pie \\| tart | Heals.\nsign:\n  [4] One\\nTwo\ndogs:\n  2: [35/97] Sit.\n");
    EXPECT_EQ(table.text("a"), "Slot ");
    EXPECT_EQ(table.name("pie"), "Pie | tart");
    EXPECT_EQ(table.description("pie"), "Heals.");
    EXPECT_EQ(table.pages("sign"), (Pages{{"One\nTwo", 4}}));
    EXPECT_FALSE(table.row("dogs", 1).present);
    EXPECT_EQ(table.row("dogs", 2).altPortrait, 97);
    EXPECT_EQ(table.text("absent"), "");
}

TEST(TextTable, AMalformedLineIsNamed) {
    for (const char* source :
         {"a = 1\nwords alone", "a = 1\na = 2", "a = 1\n  row", "a = 1\nb = \\q", "a:\n  [x] who"}) {
        try {
            parsed(source);
            ADD_FAILURE() << source;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("fixture.txt:2:")) << error.what();
        }
    }
}

TEST(TextTable, EnglishFillsTheGapsOfOtherLanguages) {
    TextTable german = parsed("yes = Ja\ndogs:\n  2: Sitz.\n");
    german.followEnglish(parsed("yes = Yes\nno = No\ndogs:\n  1: [1] Stay.\n  2: [1] Sit.\n"));
    EXPECT_EQ(german.text("yes") + german.text("no"), "JaNo");
    // Row 0 is in neither table and stays empty, row 1 comes from English, and row 2 keeps its
    // German words.
    EXPECT_EQ(german.texts("dogs"), (std::vector<std::string>{"", "Stay.", "Sitz."}));
    EXPECT_EQ(&textTable(12, "menus"), &textTable(Options::ENGLISH, "menus"));
}

// Every row of every entry, as the game reads it.
std::vector<std::string> everyRow(const TextTable& table) {
    std::vector<std::string> rows;
    for (const auto& [key, entry] : table.entries()) {
        for (const TextRow& row : entry.rows)
            rows.push_back(fmt::format("{} {} {} {} {}", key, row.text, row.description, row.portrait, row.present));
    }
    return rows;
}

// A game whose strings are set anew from one language lets go of the tables of the others but their names, and any of
// them read again reads as before.
TEST(TextTable, TablesOfOtherLanguagesAreLetGoAndReadAgainTheSame) {
    const TextTable& english = textTable(Options::ENGLISH, "menus");
    const TextTable& german = textTable(Options::GERMAN, "menus");
    const TextTable& frenchNames = textTable(Options::FRENCH, "names");
    // Copied into strings, because this table is about to be let go. The other three are held by
    // reference, as they must stay at the same address.
    const std::vector<std::string> french = everyRow(textTable(Options::FRENCH, "menus"));
    // Other tests in the same run may have loaded more tables, so the first count has only a lower
    // bound. After it the counts are exact.
    EXPECT_GE(keepTextTablesOf(Options::GERMAN), 1);
    EXPECT_EQ(keepTextTablesOf(Options::GERMAN), 0);
    EXPECT_EQ(&textTable(Options::ENGLISH, "menus"), &english);
    EXPECT_EQ(&textTable(Options::GERMAN, "menus"), &german);
    EXPECT_EQ(&textTable(Options::FRENCH, "names"), &frenchNames);
    EXPECT_EQ(everyRow(textTable(Options::FRENCH, "menus")), french);
    EXPECT_EQ(keepTextTablesOf(Options::GERMAN), 1);
}

// A translation carries words alone: who speaks, how many pages there are and what English lacks stay English's.
TEST(TextTable, ATranslationCannotChangeTheShapeOfEnglish) {
    TextTable french = parsed(
        "scene:\n  0: Un.\n  1: [9] Deux.\n  2:\n  7: De trop.\nsign = Un panneau\nmine:\n  0: Rien\nlost = Perdu\n");
    french.followEnglish(parsed("scene:\n  [333] One.\n  [4] Two.\n  [33] Three.\nsign:\n  [0] A sign\nmine = Mine\n"));
    // Page 0 takes portrait 333 from English, page 1 loses its own 9 to English's 4, the empty
    // page 2 is filled, and page 7 is dropped. An entry of the wrong form, like sign or mine,
    // falls back to English whole.
    EXPECT_EQ(french.pages("scene"), (Pages{{"Un.", 333}, {"Deux.", 4}, {"Three.", 33}}));
    EXPECT_EQ(french.pages("sign"), (Pages{{"A sign", 0}}));
    EXPECT_EQ(french.text("mine"), "Mine");
    EXPECT_FALSE(french.has("lost"));
}

TEST(Translate, FillsEnlargesAndCounts) {
    dev::GameSession game;
    TextField field({0, 50, 200, 40}, {.size = 20});
    Global::translate(field, "no such key", 15, "abc", false, "😀");
    EXPECT_EQ(field.text, "😀abc");
    // The emoji counts as two, as in UTF-16, and "abc" as three.
    EXPECT_EQ(SetStrings::textLength, 5);
    EXPECT_EQ(field.style.size, 20);

    Options::language = Options::KOREAN;
    Global::resize(field, 15);
    // The field rises by one and a half times its growth, plus 4: Korean grows 1.8 and rises 6.7,
    // Japanese grows 3 and rises 8.5.
    EXPECT_DOUBLE_EQ(field.style.size, 21.8);
    EXPECT_DOUBLE_EQ(field.y, 50 - 2.7 - 4);

    // Every field that grows rises, however its text is aligned in it.
    Options::language = Options::JAPANESE;
    for (const VerticalAlign align : {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom}) {
        TextField aligned({0, 50, 200, 40}, {.size = 20, .verticalAlign = align});
        Global::resize(aligned, 15);
        EXPECT_DOUBLE_EQ(aligned.style.size, 23);
        EXPECT_DOUBLE_EQ(aligned.y, 50 - 4.5 - 4);
    }
    Options::language = Options::ENGLISH;
}

TEST(Translate, ShrinkingStopsForATextThatCannotFit) {
    dev::GameSession game;
    TextField twoLines({0, 0, 200, 40}, {.size = 20}), sliver({0, 0, 200, 2}, {.size = 20});
    Global::translate(twoLines, "", 0, "one\ntwo", false, "", false, true);
    // The next translate() uses this factor up and leaves it at 0, so it is set just before the
    // field it is meant for. No lettering fits a height of 2, so shrinking has to stop at the
    // smallest size.
    SetStrings::autofit = 1.2;
    Global::translate(sliver, "main1");
    EXPECT_EQ(twoLines.style.size, TextField::kSmallestSize);
    EXPECT_EQ(sliver.style.size, TextField::kSmallestSize);
    EXPECT_EQ(SetStrings::autofit, 0);
}

}  // namespace
}  // namespace vm
