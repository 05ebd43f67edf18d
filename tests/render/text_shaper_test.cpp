#include "render/text_shaper.h"

#include "harness/heap.h"
#include "render/cairo_pen.h"
#include "render/raster_cache.h"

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

}  // namespace
}  // namespace vm
