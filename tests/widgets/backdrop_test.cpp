#include "widgets/backdrop.h"

#include <gtest/gtest.h>

#include "harness/game_session.h"

namespace vm {
namespace {

// Where a backdrop painted across the layout's widest stage is drawn in a window of this size, and what the window
// shows.
struct Drawn {
    std::vector<DrawItem> copies;
    Rect shown;
};

Drawn drawn(int width, int height) {
    dev::GameSession game({.width = width, .height = height});
    const PicturePtr scenery = solidPicture(kPaintedStage, 0x336699);
    stage().root().add<Backdrop<>>().picture = scenery;
    Drawn result{.shown = stage().visibleArea()};
    for (const DrawItem& item : stage().render().items)
        if (item.picture == scenery) result.copies.push_back(item);
    return result;
}

TEST(Backdrop, MirrorsItsEdgesOnlyWhereTheWindowReachesPastThem) {
    for (const auto& [width, copies] : {std::pair{1280, 1}, {2340, 1}, {2560, 3}}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(drawn(width, 1080).copies.size(), static_cast<std::size_t>(copies));
    }
    const Drawn wide = drawn(2560, 1080);
    Rect covered = kPaintedStage;
    for (const DrawItem& copy : wide.copies) {
        if (copy.state.matrix == Matrix()) continue;
        // Each copy is the strip inside an edge turned over, so the scenery meets itself at the seam.
        EXPECT_DOUBLE_EQ(copy.state.matrix.a, -1);
        const Rect box = copy.bounds();
        EXPECT_TRUE(box.right() <= kPaintedStage.x + 1e-9 || box.x >= kPaintedStage.right() - 1e-9);
        covered = covered.united(box);
    }
    EXPECT_LE(covered.x, wide.shown.x);
    EXPECT_GE(covered.right(), wide.shown.right());
}

}  // namespace
}  // namespace vm
