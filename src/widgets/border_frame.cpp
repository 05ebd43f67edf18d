/*
 * Draws a black block from kWidestStage.x and another from kStageWidth, but only while
 * AspectRatios::disabled is set and the stage has extra width.
 */
#include "widgets/border_frame.h"

#include "runtime/stage.h"
#include "shell/aspect_ratios.h"

namespace vm {

void BorderFrame::draw(DrawList& list, const DrawState& state) const {
    if (!AspectRatios::disabled || stage().extraWidth() <= 0) return;
    static const PicturePtr kSide = solidPicture({0, 0, kMostExtraWidth / 2, kStageHeight}, 0x000000);
    for (const double left : {kWidestStage.x, kStageWidth}) list.add(kSide, state.nested(Matrix::translation(left, 0)));
}

}  // namespace vm
