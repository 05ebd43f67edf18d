// A wall's face is painted inside the wall's curved outline, where every fill costs about as much as a large one: the
// patterns of faces fill their many small shapes a few at a time, however long the face.
#include <gtest/gtest.h>

#include "overworld/painter/patterns.h"

namespace vm {
namespace {

// Counts what would cost under a clip, and draws nothing.
class CountingPen : public Pen {
public:
    int fills = 0, shapes = 0;

    Pen& moveTo(Point) override { return ++shapes, *this; }
    Pen& lineTo(Point) override { return *this; }
    Pen& curveTo(Point, Point, Point) override { return *this; }
    Pen& quadTo(Point, Point) override { return *this; }
    Pen& arc(Point, double, double, double) override { return ++shapes, *this; }
    Pen& close() override { return *this; }
    Pen& fill(const Paint&) override { return ++fills, *this; }
    Pen& fillEvenOdd(const Paint&) override { return ++fills, *this; }
    Pen& stroke(const Paint&, double) override { return ++fills, *this; }
    Pen& erase() override { return *this; }
    Pen& clip() override { return *this; }
    Pen& save() override { return *this; }
    Pen& restore() override { return *this; }
    Pen& transform(const Matrix&) override { return *this; }
    Pen& draw(const Picture&, const Matrix&, double, const ColorTransform&) override { return ++fills, *this; }
    Pen& draw(const DrawItem&) override { return ++fills, *this; }
    Pen& drawRim(const Picture&, double) override { return ++fills, *this; }
    Pen& stamp(const Picture&, const Matrix&, double) override { return ++fills, *this; }
};

TEST(WallFaces, APatternOfManyShapesIsFilledInAFewGoes) {
    const struct {
        Theme::Pattern pattern;
        const char* name;
    } faces[] = {{Theme::Pattern::CRAGS, "crags"}, {Theme::Pattern::BRICKS, "bricks"}};
    for (const auto& face : faces) {
        SCOPED_TRACE(face.name);
        for (const double width : {200.0, 1300.0}) {
            CountingPen pen;
            Random random(7);
            paintPattern(pen, face.pattern, {0, 0, width, 3.0 * kCellHeight}, Color(0x2b1a2f, 0.4), random);
            EXPECT_GT(pen.shapes, 12) << "a face " << width << " wide";
            EXPECT_LE(pen.fills, 3) << "a face " << width << " wide";
        }
    }
}

}  // namespace
}  // namespace vm
