#include <gtest/gtest.h>

#include "art/svg_document.h"
#include "runtime/content.h"

namespace vm {
namespace {

constexpr const char* kSheet = R"(<svg viewBox="-24 -24 48 48">
  <g id="dot"><circle r="10" fill="#f00"/><circle r="20" fill="#0f0" data-when="big"/></g>
  <g id="bar"><rect x="-4" y="-16" width="8" height="30" stroke="#000" stroke-width="2"/></g>
</svg>)";

TEST(SvgInks, AreWrittenAsMeasuredAndReadBackToTheBit) {
    const SvgDocument measured("sheet.svg", kSheet);
    const std::string lines = measured.inkLines();
    EXPECT_EQ(std::ranges::count(lines, '\n'), 2);

    SvgDocument known("sheet.svg", kSheet);
    known.knowInks(splitContentLines("sheet.ink", lines));
    for (const char* id : {"dot", "bar"}) EXPECT_EQ(known.part(id)->bounds(), measured.part(id)->bounds()) << id;
    EXPECT_EQ(measured.part("bar")->bounds(), (Rect{-5, -17, 10, 32}));
}

// A box that no drawing could give shows that it was taken, not measured; a look that a tag changes is measured.
TEST(SvgInks, StandForTheLookWithoutTagsAlone) {
    SvgDocument sheet("sheet.svg", kSheet);
    sheet.knowInks(splitContentLines("sheet.ink", "dot 1 2 3 4\n"));
    EXPECT_EQ(sheet.part("dot")->bounds(), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(sheet.part("dot", {"big"})->bounds(), (Rect{-20, -20, 40, 40}));
    EXPECT_EQ(sheet.part("bar")->bounds(), (Rect{-5, -17, 10, 32}));
}

TEST(SvgInks, RefuseUnknownPartsAndShortLines) {
    for (const char* text : {"ring 1 2 3 4", "dot 1 2 3", "dot 1 2 3 wide"}) {
        SvgDocument sheet("sheet.svg", kSheet);
        EXPECT_THROW(sheet.knowInks(splitContentLines("sheet.ink", text)), ContentError) << text;
    }
}

}  // namespace
}  // namespace vm
