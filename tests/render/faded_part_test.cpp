#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "harness/headless.h"
#include "render/compositor.h"
#include "runtime/feathered_fade.h"
#include "runtime/pen.h"

namespace vm {
namespace {

const Compositor::Target kTarget{.width = 160, .height = 100, .view = {0, 0, 160, 100}};
constexpr std::uint32_t kBackdrop = 0x000040, kOrange = 0xff8000, kHalfOrange = 0x7f4020;

PicturePtr square(Color color, double side) {
    return paintedPicture({0, 0, side, side}, [=](Pen& pen) { pen.rect({0, 0, side, side}).fill(color); });
}

Bitmap drawOverBackdrop(const DrawList& subject) {
    DrawList list;
    list.add(solidPicture(kTarget.view, kBackdrop), {});
    list.items.insert(list.items.end(), subject.items.begin(), subject.items.end());
    Compositor compositor;
    compositor.draw(list, kTarget);
    return compositor.frame();
}

void expectPixel(const Bitmap& frame, int x, int y, std::uint32_t expected, const std::string& what) {
    for (const int shift : {0, 8, 16}) {
        EXPECT_NEAR(frame.row(y)[x] >> shift & 255, expected >> shift & 255, 1)
            << what << " at (" << x << ", " << y << "), wanted " << std::hex << expected;
    }
}

TEST(FadedPart, OnlyWhatLiesInTheBoxIsFadedAndEveryPixelIsDrawnOnce) {
    // A square from (60, 20) to (100, 60), faded at half in the box from (70, 30) to (90, 50).
    const Rect box{70, 30, 20, 20};
    struct Probe {
        int x, y;
        std::uint32_t plain, clipped;
    };
    // `clipped`: with a clip box over the square's left half, from x 60 to 80.
    const Probe probes[] = {
        {65, 25, kOrange, kOrange},         {75, 35, kHalfOrange, kHalfOrange}, {69, 35, kOrange, kOrange},
        {70, 35, kHalfOrange, kHalfOrange}, {89, 49, kHalfOrange, kBackdrop},   {90, 35, kOrange, kBackdrop},
        {75, 29, kOrange, kOrange},         {75, 50, kOrange, kOrange},         {75, 61, kBackdrop, kBackdrop},
        {59, 35, kBackdrop, kBackdrop},
    };
    for (const bool clipped : {false, true}) {
        DrawState state{.matrix = Matrix::translation(60, 20)};
        if (clipped) state.clipBox = Rect{60, 20, 20, 40};
        DrawList list;
        addFadedWithin(list, square(kOrange, 40), state, box, 0.5);
        const Bitmap frame = drawOverBackdrop(list);
        for (const Probe& probe : probes) {
            expectPixel(frame, probe.x, probe.y, clipped ? probe.clipped : probe.plain, clipped ? "clipped" : "plain");
        }
    }
    // Scaled twice over: the box stays where it was put on the screen.
    DrawList scaled;
    addFadedWithin(scaled, square(kOrange, 20), {.matrix = {2, 0, 0, 2, 60, 20}}, box, 0.5);
    const Bitmap frame = drawOverBackdrop(scaled);
    for (const Probe& probe : probes) expectPixel(frame, probe.x, probe.y, probe.plain, "scaled");
}

TEST(FadedPart, AFeatheredFadeEasesBackToWholeOutsideTheBox) {
    // The same square and box, eased out over five pixels beyond the box: from (65, 25) to (95, 55).
    const Rect box{70, 30, 20, 20};
    const auto red = [](const Bitmap& frame, int x, int y) { return static_cast<int>(frame.row(y)[x] >> 16 & 255); };
    for (const bool clipped : {false, true}) {
        DrawState state{.matrix = Matrix::translation(60, 20)};
        if (clipped) state.clipBox = Rect{60, 20, 33, 40};
        DrawList list;
        addFadedWithin(list, square(kOrange, 40), state, box, 0.5, 5);
        const Bitmap frame = drawOverBackdrop(list);
        const char* what = clipped ? "clipped" : "plain";
        expectPixel(frame, 75, 40, kHalfOrange, what);
        expectPixel(frame, 64, 40, kOrange, what);
        expectPixel(frame, 75, 24, kOrange, what);
        expectPixel(frame, 75, 55, kOrange, what);
        expectPixel(frame, 64, 24, kOrange, what);
        // Every step outwards from the box is less faded than the one before, on each side and across a corner.
        for (const auto [dx, dy, fromX, fromY] : {std::array{-1, 0, 69, 40}, std::array{0, -1, 75, 29},
                                                  std::array{0, 1, 75, 50}, std::array{-1, -1, 69, 29}}) {
            int last = red(frame, fromX - dx, fromY - dy);
            for (int step = 0; step < 5; ++step) {
                const int x = fromX + dx * step, y = fromY + dy * step, now = red(frame, x, y);
                EXPECT_GT(now, last) << what << " at (" << x << ", " << y << ")";
                EXPECT_LT(now, 255) << what << " at (" << x << ", " << y << ")";
                last = now;
            }
        }
        // The clip box still holds over the band: nothing of the square is drawn beyond it.
        if (clipped) {
            expectPixel(frame, 94, 40, kBackdrop, what);
        } else {
            EXPECT_LT(red(frame, 94, 40), 255) << "the band's right side";
        }
    }
    // A box wholly outside the clip box still eases out where its band reaches in.
    DrawList beside;
    addFadedWithin(beside, square(kOrange, 40), {.matrix = Matrix::translation(60, 20), .clipBox = Rect{60, 20, 8, 40}},
                   box, 0.5, 5);
    const Bitmap frame = drawOverBackdrop(beside);
    expectPixel(frame, 61, 40, kOrange, "beside");
    EXPECT_LT(red(frame, 67, 40), 255) << "beside, in the band";
    expectPixel(frame, 69, 40, kBackdrop, "beside, past the clip box");
}

TEST(FadedPart, AFadedClipIsSeenThroughAsOneWholeNotPictureByPicture) {
    dev::Headless host;
    const Ref<Clip> holder = make<Clip>();
    holder->addPicture(square(0x0000ff, 40));
    holder->addPicture(square(0xff0000, 40));
    holder->setPosition(60, 20);
    holder->fadedBox = Rect{10, 10, 20, 20};
    holder->fadedAlpha = 0.5;
    DrawList list;
    holder->render(list, {});
    const Bitmap frame = drawOverBackdrop(list);
    // Faded picture by picture, the blue one under the red would show through it.
    expectPixel(frame, 80, 40, 0x7f0020, "in the box, over the backdrop alone");
    expectPixel(frame, 65, 25, 0xff0000, "outside the box");
    holder->fadedBox.reset();
    DrawList solid;
    holder->render(solid, {});
    expectPixel(drawOverBackdrop(solid), 80, 40, 0xff0000, "once the box is gone");
}

TEST(FadedPart, AFadedClipThatComesBackToAnEarlierLookDrawsThePictureItMadeForIt) {
    // A figure standing faded breathes through the same frames again and again; flattening and painting each anew
    // cost a good part of a core in the widest window.
    dev::Headless host;
    const Ref<Clip> holder = make<Clip>();
    Clip& chest = holder->addPicture(square(kOrange, 20));
    holder->fadedBox = Rect{0, 0, 10, 10};
    holder->fadedAlpha = 0.5;
    holder->fadedRim = 2;
    const auto drawn = [&] {
        DrawList list;
        holder->render(list, {});
        std::vector<PicturePtr> pictures;
        for (const DrawItem& item : list.items) {
            if (pictures.empty() || pictures.back() != item.picture) pictures.push_back(item.picture);
        }
        return pictures;
    };
    const auto first = drawn();
    ASSERT_EQ(first.size(), 2u) << "the faded picture and its rim";
    EXPECT_EQ(drawn(), first) << "drawn again with nothing changed";
    chest.y = 3;
    const auto moved = drawn();
    EXPECT_NE(moved[0], first[0]);
    chest.y = 0;
    EXPECT_EQ(drawn(), first) << "back where it was";
    holder->fadedBox.reset();
    drawn();
    holder->fadedBox = Rect{0, 0, 10, 10};
    EXPECT_NE(drawn()[0], first[0]) << "once it has stood solid, what it kept is let go";
}

TEST(FadedPart, TheOutlineOfAFadedClipStaysStrongWhileWhatItHoldsIsSeenThrough) {
    dev::Headless host;
    constexpr std::uint32_t kInk = 0x101010;
    // An orange square 40 across with a dark stroke down it, faded at half across its middle band, its outer edge
    // kept 3 of its units wide. Probes are in the square's own units; the band runs from y 10 to 30.
    const PicturePtr drawing = paintedPicture({0, 0, 40, 40}, [](Pen& pen) {
        pen.rect({0, 0, 40, 40}).fill(Color(kOrange));
        pen.rect({19, 0, 2, 40}).fill(Color(kInk));
    });
    const auto mixed = [](std::uint32_t a, std::uint32_t b, double share) {
        std::uint32_t out = 0;
        for (const int shift : {0, 8, 16}) {
            out |=
                static_cast<std::uint32_t>(std::lround((a >> shift & 255) * share + (b >> shift & 255) * (1 - share)))
                << shift;
        }
        return out;
    };
    const std::uint32_t halfInk = mixed(kInk, kBackdrop, 0.5);
    // Over the faded square the rim is laid at four fifths.
    const std::uint32_t rimOrange = mixed(kOrange, kHalfOrange, 0.8);
    const struct {
        double x, y;
        std::uint32_t expected;
        const char* what;
    } probes[] = {
        {1, 20, rimOrange, "its left edge in the band"},    {38.5, 20, rimOrange, "its right edge in the band"},
        {6, 20, kHalfOrange, "just inside its rim"},        {12, 20, kHalfOrange, "deep inside"},
        {20, 20, halfInk, "a dark stroke that is no edge"}, {1, 2, kOrange, "its edge above the band"},
    };
    for (const double scale : {1.0, 2.0}) {
        const Ref<Clip> holder = make<Clip>();
        holder->addPicture(drawing);
        holder->setPosition(40, 10).setScale(scale);
        holder->fadedBox = Rect{-10, 10, 60, 20};
        holder->fadedAlpha = 0.5;
        holder->fadedRim = 3;
        DrawList list;
        holder->render(list, {});
        const Bitmap frame = drawOverBackdrop(list);
        for (const auto& probe : probes) {
            const Point at = holder->localToGlobal({probe.x, probe.y});
            expectPixel(frame, static_cast<int>(at.x), static_cast<int>(at.y), probe.expected,
                        std::string(probe.what) + " at scale " + std::to_string(scale));
        }
    }
}

}  // namespace
}  // namespace vm
