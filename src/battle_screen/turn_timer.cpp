#include "battle_screen/turn_timer.h"

#include "battle_screen/layout.h"
#include "runtime/stage.h"
#include "shell/options.h"
#include "shell/sfx.h"

namespace vm {
namespace {

constexpr int kHurrySeconds = 10;

}  // namespace

TurnTimer::TurnTimer(std::function<void()> onTimeUp)
    : Panel({BattleLayout::left() + 115, BattleLayout::kEdge, 72, 38}, Surface::Plate), onTimeUp_(std::move(onTimeUp)) {
    name = "turnTimer";
    visible = Options::turnTimeLimit;
    addSprite(*this, "icons/ui#clock", {19, 19}, 27);
    figure_ = &addText(*this, {30, 0, 36, 38}, {}, lettering(21, Align::Center));
    resetTime();
}

void TurnTimer::resetTime() {
    pause();
    setTime(kSeconds);
}

void TurnTimer::unpause() {
    if (Options::turnTimeLimit && !timer_.active()) timer_ = every(1000, [this] { tick(); });
}

void TurnTimer::tick() {
    const bool inBackground = stage().frameRate < 10;
    if (inBackground) return;
    if (time_ == 0) {
        pause();
        onTimeUp_();
    }
    setTime(std::max(time_ - 1, 0));
    if (time_ <= kHurrySeconds) SFX::playSound("tick");
}

void TurnTimer::setTime(int seconds) {
    time_ = seconds;
    figure_->setText(std::to_string(seconds));
    figure_->style.color = seconds <= kHurrySeconds ? Palette::kBad : Palette::kWhite;
}

PlayerArrow::PlayerArrow() {
    name = "playerArrow";
    alpha = 0;
    Clip& arrow = addSprite(*this, "icons/ui#turn", {}, 34);
    onEnterFrame([&arrow] { arrow.y = -7 * std::abs(std::sin(stage().ticks() * 0.13)); });
}

void PlayerArrow::appearAt(Point spot) {
    stopTweens();
    setPosition(spot.x, spot.y - 24);
    alpha = 0;
    tween(alpha, 1, 4);
    tween(y, spot.y, 7, Ease::backOut);
    afterTicks(3, [] { SFX::playSound("startTurn"); });
}

void PlayerArrow::leave() {
    tween(alpha, 0, 4);
}

}  // namespace vm
