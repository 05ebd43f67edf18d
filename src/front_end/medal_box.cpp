/*
 * Slides a medal's plate in and out along one timeline of 110 frames. show fills the clip and
 * plays from frame 2, and frameChanged sets the height on every frame. Frame 84 releases the
 * waiting store unlocks, and frame 1 stops the clip and empties it.
 */
#include "front_end/medal_box.h"
#include "front_end/medal_keeping.h"

#include <algorithm>

#include "overworld/maps.h"
#include "overworld/swisher.h"
#include "progress/medals.h"
#include "runtime/stage.h"
#include "shell/game.h"
#include "shell/sfx.h"
#include "widgets/icon.h"
#include "widgets/label.h"

namespace vm {
namespace {

constexpr double kWidth = 320, kHeight = 72, kTop = 12, kGap = 8;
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
    top_ = goal_ = kTop;
    // With a banner already up, the plate goes straight to its place instead of gliding there: a
    // banner ending at 100 sets goal_ to 108.
    if (restingTop() > kTop) top_ = goal_;
    moveToTop();
    gotoAndPlay(2);
}

// A banner that comes while the plate is shown pushes it down, and it stays there until it leaves.
double MedalBox::restingTop() {
    constexpr double kGlide = 0.3;
    const std::optional<double> banner =
        Game::maps && Game::maps->fader ? Game::maps->fader->bannerBottom() : std::nullopt;
    if (banner) goal_ = std::max(goal_, *banner + kGap);
    // Covers 30% of what is left at each call, so the glide's speed depends on one call per frame.
    top_ += (goal_ - top_) * kGlide;
    return top_;
}

void MedalBox::frameChanged() {
    // Gives 1 on frame 2, 10 from frame 11 to 100, and 0 on frame 110, so one curve serves both
    // ways.
    const int fromEitherEnd = std::min({currentFrame() - 1, kLastFrame - currentFrame(), kSlideFrames});
    y = mix(-kHeight - 8, restingTop(), Ease::backOut(static_cast<double>(fromEitherEnd) / kSlideFrames));
}

}  // namespace vm
