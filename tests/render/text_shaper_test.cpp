#include "render/text_shaper.h"

#include "harness/heap.h"
#include "render/cairo_pen.h"
#include "render/raster_cache.h"
#include "runtime/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace vm {
namespace {

double widthOf(const std::string& text) {
    return textShaper().layOut({text, {.size = 100, .font = Font::Round}}).width;
}

// In the bold round face a 4 is drawn as wide as a 0, but the face gives it margins twice as wide, which showed as a
// gap in "1440". Set with even margins, a run of 4s takes the room of a run of 0s.
TEST(TextShaper, TheBoldFourTakesTheRoomOfAZero) {
    EXPECT_NEAR(widthOf("4444 4444") / widthOf("0000 0000"), 1, 0.05);
}

// Lines of digits are measured from their digits and the pairs of them, not shaped: they must come out as shaping
// would have laid them, in every face, weight, size and alignment, with and without a wrap width.
TEST(TextShaper, LinesOfDigitsAreMeasuredAsShapingWouldLayThem) {
    std::vector<std::string> lines;
    for (int number = 0; number < 1000; ++number) lines.push_back(std::to_string(number));
    for (const char* each : {"00", "04", "40", "44", "444", "0444", "4004", "14404", "99999", "1234567890",
                             "4444444444", "0000000", "41414141414"}) {
        lines.emplace_back(each);
    }
    for (const Font font :
         {Font::Round, Font::Plain, Font::ChineseSimplified, Font::ChineseTraditional, Font::Japanese, Font::Korean}) {
        for (const bool bold : {true, false}) {
            for (const std::string& line : lines) {
                for (const auto& [size, align, wrap] :
                     {std::tuple{34.0, Align::Center, 400.0}, std::tuple{19.0, Align::Left, 0.0},
                      std::tuple{64.0, Align::Right, 30.0}}) {
                    const TextBlock block{
                        line, {.size = size, .align = align, .bold = bold, .outline = size / 7, .font = font}, wrap};
                    const TextLayout measured = textShaper().layOut(block), shaped = shapedLayout(block);
                    SCOPED_TRACE(testing::Message() << '"' << line << "\" font " << static_cast<int>(font)
                                                    << (bold ? " bold" : "") << " size " << size << " wrap " << wrap);
                    ASSERT_EQ(measured.width, shaped.width);
                    ASSERT_EQ(measured.height, shaped.height);
                    ASSERT_EQ(measured.lines, shaped.lines);
                    ASSERT_EQ(measured.brokeAWord, shaped.brokeAWord);
                    ASSERT_EQ(measured.end, shaped.end);
                    ASSERT_EQ(measured.picture->bounds(), shaped.picture->bounds());
                }
            }
        }
    }
}

// A line of digits is shaped only when painted; it must paint what shaping it at once would have.
TEST(TextShaper, ALineOfDigitsPaintsAsShapingWouldHave) {
    for (const bool bold : {true, false}) {
        const TextBlock block{"1440", {.size = 34, .bold = bold, .outline = 5, .font = Font::Round}};
        const auto painted = [](const Picture& picture) {
            return rasterCache().exactly(picture, {1, 1}, true)->bitmap;
        };
        const Bitmap measured = painted(*textShaper().layOut(block).picture);
        EXPECT_EQ(measured, painted(*shapedLayout(block).picture)) << (bold ? "bold" : "medium");
        EXPECT_NE(measured, Bitmap(measured.width, measured.height));
    }
}

// Text is painted at whatever scale it is shown, and shown at ever new scales as it grows and shrinks: what the font
// libraries keep for one scale must not stay for each of them, or a long session's heap grows without end.
TEST(TextShaper, PaintingAtNewScalesKeepsNothingMoreOfTheFonts) {
    const TextBlock block{"The quick brown fox jumps over the lazy dog, 0123456789!",
                          {.size = 30, .font = Font::Round}};
    const PicturePtr picture = textShaper().layOut(block).picture;
    const auto paintAtScales = [&](int first, int count) {
        for (int step = first; step < first + count; ++step) {
            const double scale = 0.5 + step * 0.0037;
            Bitmap target(1200, 200);
            CairoPen pen(target, Matrix::scaling(scale, scale));
            picture->paint(pen);
        }
    };
    paintAtScales(0, 50);
    const double before = dev::heapInUseMiB();
    paintAtScales(50, 400);
    EXPECT_LT(dev::heapInUseMiB() - before, 0.5);
}

std::u32string charactersOf(std::string_view text) {
    return utf8::decode(text);
}

// Korean breaks between words, never between the syllables of one; Chinese and Japanese may break between any two
// characters, but closing punctuation never starts a line, an opening bracket or quote never ends one, and a last
// line is never a single character left behind. Each text is wrapped at every width from a few characters to many.
TEST(TextShaper, LinesBreakAsTheirReadersExpect) {
    const std::u32string closing = U"、。，．：；！？）」』】》〉”’", opening = U"（「『【《〈“‘";
    struct Case {
        const char* text;
        Font font;
        double size;
        int narrowest;  // in characters of the size: a Korean word must fit a line on its own
    };
    const Case cases[] = {
        {"타이틀로 돌아갈까요? 저장하지 않은 내용은 사라집니다.", Font::Korean, 13.2, 7},
        {"“잠깐만요.” 그가 말했다. 장비 세트를 불러올까요?", Font::Korean, 13.2, 7},
        {"返回标题画面？未保存的进度将会丢失。", Font::ChineseSimplified, 17, 3},
        {"他说：“你好，朋友！”然后（笑）走了。《书》【注】", Font::ChineseSimplified, 17, 3},
        {"「這是什麼？」她問道，『我不知道。』然後離開了。", Font::ChineseTraditional, 17, 3},
        {"「こんにちは」と言った。（テスト）です、ね！敵全体に大ダメージを与える。", Font::Japanese, 13.2, 3},
    };
    for (const Case& each : cases) {
        const bool korean = each.font == Font::Korean;
        for (double width = each.narrowest * each.size; width <= 24 * each.size; width += each.size / 3) {
            const TextBlock block{each.text, {.size = each.size, .font = each.font}, width};
            const std::vector<std::string> lines = shapedLines(block);
            SCOPED_TRACE(testing::Message() << each.text << " at " << width);
            ASSERT_FALSE(lines.empty());
            for (std::size_t index = 0; index < lines.size(); ++index) {
                const std::u32string line = charactersOf(lines[index]);
                ASSERT_FALSE(line.empty());
                if (korean) {
                    if (index + 1 < lines.size()) {
                        EXPECT_EQ(line.back(), U' ') << "line " << index;
                    }
                    continue;
                }
                EXPECT_EQ(closing.find(line.front()), std::u32string::npos) << "line " << index << " starts it";
                EXPECT_EQ(opening.find(line.back()), std::u32string::npos) << "line " << index << " ends with it";
            }
            // Three characters leave no room to take one down.
            if (!korean && lines.size() > 1 && width >= 4 * each.size) {
                std::u32string last = charactersOf(lines.back());
                std::erase_if(last, [&](char32_t c) { return closing.find(c) != std::u32string::npos; });
                EXPECT_GT(last.size(), 1u) << "a lone last character";
            }
            EXPECT_FALSE(textShaper().layOut(block).brokeAWord);
        }
    }
}

// Chinese and Japanese break between characters where the line needs it, not only at punctuation, and a Korean word
// wider than its box is broken after all rather than drawn out of it.
TEST(TextShaper, LinesStillBreakWhereTheyMust) {
    const TextBlock chinese{
        "未保存的进度将会丢失未保存的进度将会丢失", {.size = 17, .font = Font::ChineseSimplified}, 6 * 17};
    const TextLayout filled = textShaper().layOut(chinese);
    EXPECT_GE(filled.lines, 4);
    EXPECT_LE(filled.width, chinese.wrapWidth + 0.5);
    EXPECT_FALSE(filled.brokeAWord);

    const TextBlock korean{"가나다라마바사아자차카타파하", {.size = 20, .font = Font::Korean}, 80};
    const TextLayout broken = textShaper().layOut(korean);
    EXPECT_LE(broken.width, korean.wrapWidth + 0.5);
    EXPECT_TRUE(broken.brokeAWord);
}

// Where a line may break before a quote, the text is shaped with a mark that takes no room: the typewriter's count and
// the coloured spans still count the characters as written.
TEST(TextShaper, BreaksBesideQuotesLeaveTheCharactersAsWritten) {
    const std::string text = "他说：“你好，朋友！”然后走了。";
    const auto painted = [&](int shown, std::vector<TextSpan> spans) {
        TextBlock block{text, {.size = 20, .font = Font::ChineseSimplified}, 90, std::move(spans), shown};
        return rasterCache().exactly(*textShaper().layOut(block).picture, {1, 1}, true)->bitmap;
    };
    const int length = utf8::length(text);
    EXPECT_EQ(painted(length, {}), painted(-1, {}));
    EXPECT_NE(painted(length - 1, {}), painted(-1, {}));
    // The span covers the last two characters, "了。", and nothing before them.
    const Bitmap spanned = painted(-1, {{length - 2, length, 0xff0000}});
    EXPECT_EQ(painted(length - 2, {}), painted(length - 2, {{length - 2, length, 0xff0000}}));
    EXPECT_NE(spanned, painted(-1, {}));
}

}  // namespace
}  // namespace vm
