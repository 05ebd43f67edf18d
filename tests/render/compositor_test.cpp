/*
 * Checks that draw lists come out as the right pixels and that no more painting is done for them
 * than needed. A draw list goes through a Compositor onto a 200 by 100 frame, either one kept from
 * draw to draw or a new one for each picture. The pixels of painted pictures lie in one raster
 * cache that these compositors share, so its counters carry over from test to test and are
 * compared with a value taken just before. SVG parts are drawn the same way, as pictures in a
 * list.
 */
#include "render/compositor.h"

#include <gtest/gtest.h>

#include "art/svg_document.h"
#include "runtime/content.h"
#include "runtime/pen.h"
#include "runtime/random.h"

namespace vm {
namespace {

// One unit of the view is one pixel, so the places in the lists below can be read straight off the
// frame.
const Compositor::Target kTarget{.width = 200, .height = 100, .view = {0, 0, 200, 100}};

PicturePtr disc(Color color, double radius = 20) {
    return paintedPicture({-radius, -radius, 2 * radius, 2 * radius},
                          [=](Pen& pen) { pen.circle({}, radius).fill(color); });
}

// One picture, scaled about the origin.
DrawList scaledAlone(const PicturePtr& picture, double scale) {
    // Nothing is moved, so only the quarter of a disc to the right of and below the origin falls
    // in view.
    DrawList list;
    list.add(picture, {.matrix = Matrix::scaling(scale, scale)});
    return list;
}

// A new compositor has no earlier frame to build on, but it still takes what the raster cache
// holds: afresh does not mean painted again.
Bitmap drawAfresh(const DrawList& list) {
    Compositor compositor;
    compositor.draw(list, kTarget);
    return compositor.frame();
}

// The seed is fixed, so a round that fails fails again on the next run. One compositor lives
// through all the rounds, while a new one draws the same list each time for comparison.
TEST(Compositor, RedrawingOnlyWhatChangedGivesTheSamePixels) {
    Random random(7);
    DrawList list;
    for (int index = 0; index < 12; ++index) {
        const Color color(random.next() & 0xffffff, index % 2 ? 1 : 0.6);
        list.add(index % 4 ? disc(color) : solidPicture({-40, -40, 80, 80}, color), {.smooth = index % 3 == 0});
    }
    Compositor compositor;
    for (int round = 0; round < 300; ++round) {
        DrawItem& item = random.pick(list.items);
        switch (random.below(4)) {
            // The range runs 30 beyond the frame on each side: a disc of radius 20 can leave it
            // altogether and come back, while a square, 40 from centre to side, still reaches in.
            case 0: item.state.matrix = Matrix::translation(random.between(-30, 230), random.between(-30, 130)); break;
            case 1: item.state.matrix = item.state.matrix * Matrix::rotation(random.between(5, 80)); break;
            // Whatever is drawn above 1 is cut to 1, so 0.5 of the range's 1.3, over a third,
            // comes out fully opaque.
            case 2: item.state.alpha = std::min(1.0, random.between(0.2, 1.5)); break;
            // Only the stacking order changes here, and nothing at all when the same item is
            // picked twice.
            case 3: std::swap(item, random.pick(list.items));
        }
        compositor.draw(list, kTarget);
        ASSERT_TRUE(compositor.frame() == drawAfresh(list)) << "round " << round;
    }
    // The list is as it was in the last round, so there is nothing left to redraw.
    EXPECT_TRUE(compositor.draw(list, kTarget).empty());
}

TEST(Compositor, AppliesOpacityColourMasksAndBlending) {
    struct Case {
        DrawState state;
        std::uint32_t left, right;
    };
    const PicturePtr leftHalf = solidPicture({0, 0, 100, 100}, 0xffffff);
    // Colours expected 10 pixels left and right of the disc's centre, over 0x000040. At half
    // opacity ff, 80 and 40 halve to 7f, 40 and 20; added, the backdrop's 40 joins ff8000 to give
    // ff8040. The clip box and the mask stay in frame coordinates: moved along with the disc, the
    // mask would cover the right half instead of the left.
    const Case cases[] = {
        {{}, 0xff8000, 0xff8000},
        {{.alpha = 0.5}, 0x7f4020, 0x7f4020},
        {{.color = ColorTransform::tint(0x00ff00)}, 0x00ff00, 0x00ff00},
        {{.blend = Blend::Add}, 0xff8040, 0xff8040},
        {{.clipBox = Rect{100, 0, 100, 100}}, 0x000040, 0xff8000},
        {{.mask = leftHalf}, 0xff8000, 0x000040},
    };
    for (Case each : cases) {
        each.state.matrix = Matrix::translation(100, 50);
        DrawList subject, direct, flattened;
        subject.add(disc(0xff8000), each.state);
        direct.add(solidPicture(kTarget.view, 0x000040), {});
        direct.items.push_back(subject.items[0]);
        // The same two items flattened into a single picture must give the same colours as drawn
        // one by one.
        flattened.add(flatten(direct), {});
        for (const Bitmap& frame : {drawAfresh(direct), drawAfresh(flattened)}) {
            for (const auto& [x, expected] : {std::pair(90, each.left), {110, each.right}}) {
                for (const int shift : {0, 8, 16}) {
                    EXPECT_NEAR(frame.row(50)[x] >> shift & 255, expected >> shift & 255, 1) << std::hex << expected;
                }
            }
        }
    }
}

TEST(RasterCache, PaintsAGrowingPictureSeldomAndKeepsToItsBudget) {
    Compositor compositor;
    const auto show = [&](const PicturePtr& picture, double scale) {
        compositor.draw(scaledAlone(picture, scale), kTarget);
    };
    const PicturePtr growing = disc(0xffffff);
    const long long before = rasterCache().timesPainted();
    // About a hundred scales are shown for at most six paintings, so most draws must reuse pixels
    // painted for another scale.
    for (double scale = 1; scale < 2; scale += 0.01) show(growing, scale);
    EXPECT_LE(rasterCache().timesPainted() - before, 6);

    std::vector<PicturePtr> large;
    // The vector keeps all sixteen alive, so the cache has to drop pixels of living pictures to
    // stay within its budget.
    for (int index = 0; index < 16; ++index) show(large.emplace_back(disc(0xffffff, 500)), 1);
    EXPECT_LE(rasterCache().bytes(), rasterCache().budget());
    large.clear();
    show(growing, 1);
    EXPECT_LT(rasterCache().bytes(), 1u << 20);
}

TEST(RasterCache, KeepsTheLastPixelsOfAHeldPictureThroughAnyPressureWhileItLives) {
    Compositor compositor;
    const auto show = [&](const PicturePtr& picture, double scale) {
        compositor.draw(scaledAlone(picture, scale), kTarget);
        rasterCache().endFrame();
    };
    PicturePtr held = disc(0xff8000);
    const PicturePtr other = disc(0x0080ff);
    // Held before it is first shown; the other picture, shown at the same scale but not held, is
    // the control.
    rasterCache().hold(held);
    show(held, 1.5);
    show(other, 1.5);
    std::vector<PicturePtr> large;
    for (int index = 0; index < 16; ++index) show(large.emplace_back(disc(0xffffff, 500)), 1);
    // Thousands of frames without a draw add age to the pressure of the large pictures.
    for (int frame = 0; frame < 5000; ++frame) rasterCache().endFrame();

    long long painted = rasterCache().timesPainted();
    show(held, 1.5);
    EXPECT_EQ(rasterCache().timesPainted(), painted) << "the held picture was painted again";
    show(other, 1.5);
    EXPECT_EQ(rasterCache().timesPainted(), painted + 1) << "what is not held goes as before";

    large.clear();
    show(other, 1.5);
    const std::size_t withHeld = rasterCache().bytes();
    // This was the test's last pointer to it: holding must not keep a picture alive, nor its
    // pixels once it is gone.
    held.reset();
    show(other, 1.5);
    EXPECT_LT(rasterCache().bytes(), withHeld) << "a held picture that is gone leaves its pixels behind";
}

// Clips, transforms, strokes and stamps, with many steps, as the ground of a map screen has.
PicturePtr busyPicture(const PicturePtr& stamped) {
    // The pointer is captured by value, so the stamped picture lives as long as the one that
    // stamps it.
    return paintedPicture({0, 0, 120, 60}, [stamped](Pen& pen) {
        pen.rect({0, 0, 120, 60}).fill(Color(0x406080));
        pen.save().circle({60, 30}, 26).clip();
        for (int step = 0; step < 12; ++step) {
            pen.polygon(std::vector<Point>{{step * 10.0, 0}, {step * 10.0 + 7, 60}, {step * 10.0 - 3, 60}})
                .fill(Color(0xffffff, 0.3));
        }
        pen.restore().save().transform(Matrix::translation(10, 5));
        pen.moveTo({0, 0}).quadTo({50, 40}, {100, 0}).stroke(Color(0x202020, 0.6), 3);
        for (int step = 0; step < 5; ++step) pen.stamp(*stamped, Matrix::translation(step * 20.0, 40));
        pen.restore();
    });
}

TEST(RasterCache, APicturePaintedAheadComesOutAsIfPaintedWhenShown) {
    constexpr double kScale = 1.3;
    const PicturePtr stamped = disc(0xff8000, 6);
    const auto show = [](const PicturePtr& picture, double scale) { return drawAfresh(scaledAlone(picture, scale)); };
    const PicturePtr like = disc(0x00ff00, 3);
    // Has to be shown before any prepare call: pictures are painted ahead for the scale at which
    // this one was shown.
    show(like, kScale);
    const Bitmap expected = show(busyPicture(stamped), kScale);

    const struct {
        std::string_view what;
        int stepsAhead;
        double shownAt;
        bool paintedWhenShown;  // or finished then
    } cases[] = {
        {"not begun", 0, kScale, true},
        {"half done", 8, kScale, true},
        {"done", 100, kScale, false},
        {"shown at another scale", 8, kScale * 2, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        PicturePtr subject = busyPicture(stamped);
        rasterCache().prepare(subject, *like);
        // Even with no time allowed a call takes a step, so the number of calls decides how far
        // the painting gets: 8 leave it unfinished, 100 are more than enough.
        for (int step = 0; step < each.stepsAhead; ++step) rasterCache().paintAhead(std::chrono::microseconds(0));
        const long long painted = rasterCache().timesPainted();
        const Bitmap shown = show(subject, each.shownAt);
        EXPECT_EQ(rasterCache().timesPainted() > painted, each.paintedWhenShown);
        // At twice the scale the pixels must match a picture that was never prepared, not the one
        // painted for 1.3.
        EXPECT_TRUE(shown == (each.shownAt == kScale ? expected : show(busyPicture(stamped), each.shownAt)));
    }

    {
        SCOPED_TRACE("what cannot be taken down step by step is painted whole");
        const PicturePtr drawing = paintedPicture({0, 0, 50, 50}, [stamped](Pen& pen) { pen.draw(*stamped); });
        rasterCache().prepare(drawing, *like);
        rasterCache().paintAhead(std::chrono::microseconds(0));
        const long long painted = rasterCache().timesPainted();
        show(drawing, kScale);
        EXPECT_EQ(rasterCache().timesPainted(), painted);
    }

    SCOPED_TRACE("what goes before it is shown leaves nothing behind");
    show(like, kScale);
    const std::size_t bytes = rasterCache().bytes();
    PicturePtr dropped = busyPicture(stamped);
    rasterCache().prepare(dropped, *like);
    rasterCache().paintAhead(std::chrono::microseconds(0));
    EXPECT_GT(rasterCache().bytes(), bytes);
    dropped.reset();
    // The half-painted picture is gone by now; this call must cope with that and give up its
    // pixels.
    rasterCache().paintAhead(std::chrono::microseconds(0));
    show(like, kScale);
    EXPECT_EQ(rasterCache().bytes(), bytes);
}

TEST(SvgDocument, TagsChooseElementsAndPalettesEvenInAMirroredPart) {
    const SvgDocument drawing("test.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
        <style>.skin{fill:#f00}</style><style data-when="cold+wet">.skin{fill:#00f}</style>
        <defs><rect id="slab" x="-40" y="-20" width="30" height="40"/></defs>
        <g id="body" opacity=".999"><use href="#slab" class="skin"/></g><g id="hat" data-when="hat"><circle r="5"/></g></svg>)");
    EXPECT_FALSE(drawing.part("hat"));
    EXPECT_EQ(drawing.part("body"), drawing.part("body", {"hat"}));
    EXPECT_NEAR(drawing.part("body")->bounds().x, -40, 0.1);
    // The second style needs both tags, in whichever order: cold alone leaves the fill red, read
    // at shift 16, and both make it blue, at shift 0.
    for (const auto& [tags, shift] : {std::pair(Tags{"cold"}, 16), {Tags{"wet", "cold"}, 0}}) {
        DrawList list;
        // Mirrored, x becomes 100 - x, so the slab from -40 to -10 lands on 110 to 140, with pixel
        // 125 in its middle.
        list.add(drawing.part("body", tags), {.matrix = {-1, 0, 0, 1, 100, 50}});
        EXPECT_GT(drawAfresh(list).row(50)[125] >> shift & 255, 250u);
    }
}

TEST(SvgDocument, AMalformedFileIsNamedWithItsLine) {
    try {
        const SvgDocument broken("art/broken.svg", "<svg>\n<g>\n</svg>");
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("art/broken.svg:3: ")) << error.what();
    }
}

}  // namespace
}  // namespace vm
