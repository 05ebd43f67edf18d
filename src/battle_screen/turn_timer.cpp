/*
 * Counts the shared turn time down once a second and shows an arrow over a chosen spot. unpause()
 * starts a repeating task, and its tick() lowers the time until, past zero, it stops the task and
 * calls the handler given at construction. resetTime() stops the task too, so a fresh count runs
 * only after another unpause(). The arrow keeps its spot from appearAt() until leave().
 */
#include "battle_screen/turn_timer.h"

#include "battle_screen/layout.h"
#include "runtime/stage.h"
#include "shell/options.h"
#include "shell/sfx.h"

namespace vm {
namespace {

constexpr int kHurrySeconds = 10;
constexpr double kBob = 7;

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
    // The active() test keeps a repeated call from replacing the running task and starting its
    // second afresh.
    if (Options::turnTimeLimit && !timer_.active()) timer_ = every(1000, [this] { tick(); });
}

void TurnTimer::tick() {
    // Below 10 frames a second the whole tick is dropped, so the count stands still.
    const bool inBackground = stage().frameRate < 10;
    if (inBackground) return;
    // Zero stays up for one tick: counting from 30, the handler is called on the 31st.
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
    arrow_ = &addSprite(*this, "icons/ui#turn", {}, 34);
    onEnterFrame([this] { arrow_->y = -kBob * std::abs(std::sin(stage().ticks() * 0.13)); });
}

void PlayerArrow::appearAt(Point spot) {
    spot_ = spot;
    stopTweens();
    setPosition(spot.x, spot.y - 24);
    alpha = 0;
    tween(alpha, 1, 4);
    tween(y, spot.y, 7, Ease::backOut);
    afterTicks(3, [] { SFX::playSound("startTurn"); });
}

void PlayerArrow::leave() {
    spot_.reset();
    tween(alpha, 0, 4);
}

Rect PlayerArrow::reach(Point spot) const {
    if (!arrowBox_) arrowBox_ = arrow_->bounds();
    const Rect resting =
        (Matrix::translation(spot.x + arrow_->x, spot.y) * Matrix::scaling(arrow_->scaleX, arrow_->scaleY))
            .apply(*arrowBox_);
    // The bob only lifts, by 0 to 7, so the box grows upward: a resting y of 100 and height of 30
    // become 93 and 37.
    return {resting.x, resting.y - kBob, resting.width, resting.height + kBob};
}

}  // namespace vm
