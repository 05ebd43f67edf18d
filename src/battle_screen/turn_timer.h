#pragma once

#include <functional>
#include <optional>

#include "widgets/label.h"
#include "widgets/panel.h"

namespace vm {

// The thirty seconds that the heroes of one round share under the time-limit challenge. Without it, it does nothing.
class TurnTimer : public Panel {
public:
    static constexpr int kSeconds = 30;

    explicit TurnTimer(std::function<void()> onTimeUp);

    int time() const { return time_; }
    void resetTime();
    void pause() { timer_.cancel(); }
    void unpause();

private:
    void tick();
    void setTime(int seconds);

    std::function<void()> onTimeUp_;
    Ref<Label> figure_;
    Task timer_;
    int time_ = kSeconds;
};

// Bobs over the hero whose turn it is.
class PlayerArrow : public Clip {
public:
    PlayerArrow();

    void appearAt(Point spot);
    void leave();

    // The box on the stage that it bobs in at a spot; and at its own, or none while it is away.
    Rect reach(Point spot) const;
    Rect reach() const { return spot_ ? reach(*spot_) : Rect{}; }

private:
    Ref<Clip> arrow_;
    std::optional<Point> spot_;
    mutable std::optional<Rect> arrowBox_;  // of the arrow's own picture
};

}  // namespace vm
