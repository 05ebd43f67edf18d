/*
 * Returns the given state, followed by a mirrored and clipped copy for each painted edge that lies
 * inside the visible area, so one picture can be drawn up to three times to fill a wide window.
 */
#include "widgets/backdrop.h"

#include <algorithm>

namespace vm {

std::vector<DrawState> backdropStates(const DrawState& state) {
    std::vector<DrawState> states{state};
    const Rect shown = stage().visibleArea();
    for (const double edge : {kPaintedStage.x, kPaintedStage.right()}) {
        const bool left = edge < kStageWidth / 2;
        const double room = left ? edge - shown.x : shown.right() - edge;
        if (room <= 0) continue;
        // Past the window's edge by the most a shake moves the stage.
        const double width = std::min(room + 20, kPaintedStage.width / 2);
        const Rect strip{left ? edge - width : edge, -kStageHeight, width, 3 * kStageHeight};
        // Maps x to 2 * edge - x: at the left edge, -125, scenery at -120 shows again at -130.
        DrawState mirrored = state.nested(Matrix{-1, 0, 0, 1, 2 * edge, 0});
        const Rect box = state.matrix.apply(strip);
        mirrored.clipBox = state.clipBox ? state.clipBox->intersected(box) : box;
        states.push_back(std::move(mirrored));
    }
    return states;
}

}  // namespace vm
