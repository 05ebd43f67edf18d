#include <gtest/gtest.h>

#include <cstring>

#include "art/svg_document.h"
#include "render/raster_cache.h"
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

// A style, a palette that a tag picks and a shape used by reference, all of which must be found again in a tree parsed
// anew.
constexpr const char* kLinked = R"(<svg viewBox="0 0 20 20">
  <style>.skin{fill:#00f}</style><style data-when="cold">.skin{fill:#0ff}</style>
  <defs><rect id="slab" x="2" y="3" width="10" height="12"/></defs>
  <g id="body"><use href="#slab" class="skin"/></g>
</svg>)";

Bitmap paintedTwiceAsLarge(const PicturePtr& picture) {
    return rasterCache().exactly(*picture, {2, 2}, true)->bitmap;
}

// Pictures stay in use while their drawing's tree is let go for others; whatever they need next reads it again, and
// they paint what a drawing that never let go paints.
TEST(SvgDocument, PicturesOfADrawingLetGoReadItAgainAndPaintTheSame) {
    const std::size_t budget = SvgDocument::keepParsedWithin(std::strlen(kLinked));  // room for one tree
    const SvgDocument kept("kept.svg", kLinked);
    int reads = 0;
    const auto read = [&] { return ++reads, std::string(kLinked); };
    PicturePtr body, outlived;
    {
        const SvgDocument drawing("linked.svg", read);
        body = drawing.part("body");
        const SvgDocument other("other.svg", [] { return std::string(kLinked); });
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(body->bounds(), kept.part("body")->bounds());
        EXPECT_EQ(reads, 2);
        const SvgDocument third("third.svg", [] { return std::string(kLinked); });
        const PicturePtr cold = drawing.part("body", {"cold"});
        EXPECT_EQ(reads, 3);
        EXPECT_EQ(paintedTwiceAsLarge(cold), paintedTwiceAsLarge(kept.part("body", {"cold"})));
        EXPECT_NE(paintedTwiceAsLarge(cold), paintedTwiceAsLarge(body));
        outlived = drawing.whole();
    }
    // The document is gone, and the picture keeps what it needs.
    const SvgDocument fourth("fourth.svg", [] { return std::string(kLinked); });
    EXPECT_EQ(paintedTwiceAsLarge(outlived), paintedTwiceAsLarge(kept.whole()));
    EXPECT_EQ(reads, 4);
    outlived.reset();
    body.reset();
    const SvgDocument fifth("fifth.svg", [] { return std::string(kLinked); });
    SvgDocument::keepParsedWithin(budget);
}

// The drawings read from files are kept within a budget: one that nothing else holds is let go for the next, read again
// when it is asked for, and paints as before; one still held elsewhere is found again rather than read a second time.
TEST(SvgDocument, DrawingsLetGoAreReadAgainAndPaintTheSame) {
    const std::size_t budget = SvgDocument::keepDocumentsWithin(0);  // room for the one used last
    std::shared_ptr<const SvgDocument> stats = SvgDocument::load("icons/stats");
    const std::weak_ptr<const SvgDocument> firstStats = stats;
    const std::string id = stats->groups().front().id;
    const PicturePtr outlived = stats->part(id);
    const Bitmap before = paintedTwiceAsLarge(outlived);
    stats.reset();

    const std::shared_ptr<const SvgDocument> elements = SvgDocument::load("icons/elements");
    EXPECT_TRUE(firstStats.expired());
    EXPECT_EQ(paintedTwiceAsLarge(outlived), before);
    stats = SvgDocument::load("icons/stats");
    EXPECT_EQ(paintedTwiceAsLarge(stats->part(id)), before);

    // Both are held here, so asking again gives the very same documents.
    EXPECT_EQ(SvgDocument::load("icons/elements"), elements);
    EXPECT_EQ(SvgDocument::load("icons/stats"), stats);
    EXPECT_EQ(SvgDocument::find("icons/no such drawing"), nullptr);
    SvgDocument::keepDocumentsWithin(budget);
}

// A document grows by every look asked of it, and that counts against the budget too: the looks that a long session
// asks of the drawings it keeps would otherwise fill the heap while the documents' own weight stood still.
TEST(SvgDocument, LooksAskedOfADrawingCountAgainstTheBudget) {
    const std::size_t budget = SvgDocument::keepDocumentsWithin(0);
    std::shared_ptr<const SvgDocument> eyeball = SvgDocument::load("foes/eyeball");
    eyeball->part("eye");
    std::shared_ptr<const SvgDocument> targets = SvgDocument::load("battle/targets");
    const std::string id = targets->groups().front().id;
    const Bitmap before = paintedTwiceAsLarge(targets->part(id));
    SvgDocument::keepDocumentsWithin(eyeball->bytes() + targets->bytes());
    EXPECT_EQ(SvgDocument::load("foes/eyeball"), eyeball);  // both are kept now
    const std::weak_ptr<const SvgDocument> firstTargets = targets;
    targets.reset();
    EXPECT_FALSE(firstTargets.expired());

    const std::size_t oneLook = eyeball->bytes();
    eyeball->part("eye", {"bloodshot"});
    EXPECT_GT(eyeball->bytes(), oneLook);
    SvgDocument::load("foes/eyeball");
    EXPECT_TRUE(firstTargets.expired()) << "the drawing used least lately is let go for the new look";
    targets = SvgDocument::load("battle/targets");
    EXPECT_EQ(paintedTwiceAsLarge(targets->part(id)), before);
    SvgDocument::keepDocumentsWithin(budget);
}

}  // namespace
}  // namespace vm
