#include "front_end/medal_box.h"

#include <algorithm>

#include "front_end/medals.h"
#include "runtime/stage.h"
#include "shell/sfx.h"
#include "widgets/icon.h"
#include "widgets/label.h"

namespace vm {
namespace {

constexpr double kWidth = 320, kHeight = 72;
constexpr int kSlideFrames = 10, kStoreFrame = 84, kLastFrame = 110;

}  // namespace

MedalBox::MedalBox() {
    name = "medalBox";
    x = (kStageWidth - kWidth) / 2;
    mouseChildren = false;
    setScript(1, [this] {
        stop();
        removeChildren();
    });
    setScript(kStoreFrame, Medals::delayedUnlock);
    setLength(kLastFrame);
}

void MedalBox::show(Medal& medal) {
    removeChildren();
    add<Panel>(Rect{0, 0, kWidth, kHeight});
    add<Icon>(&medal, nullptr, IconOptions{.mode = Icon::MEDAL, .x = 13, .y = 10});
    addLabel(*this, {74, 10, kWidth - 88, 20}, "medalGet", lettering(14));
    addText(*this, {74, 30, kWidth - 88, 30}, medal.name, heading(20, Align::Left));
    SFX::playSound("medal");
    moveToTop();
    gotoAndPlay(2);
}

void MedalBox::frameChanged() {
    const int fromEitherEnd = std::min({currentFrame() - 1, kLastFrame - currentFrame(), kSlideFrames});
    y = mix(-kHeight - 8, 12, Ease::backOut(static_cast<double>(fromEitherEnd) / kSlideFrames));
}

}  // namespace vm
