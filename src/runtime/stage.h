#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/clip.h"

namespace vm {

class PointerRouter;
class TextField;

inline constexpr double kStageWidth = 1000;
inline constexpr double kStageHeight = 562.5;
// Room for the widest common monitors (12:5); a still wider window shows bars at its sides.
inline constexpr double kMostExtraWidth = 350;
inline constexpr int kTicksPerSecond = 30;

// The whole stage at its widest: what a cover, a fade or a backdrop must fill.
inline constexpr Rect kWidestStage{-kMostExtraWidth / 2, 0, kStageWidth + kMostExtraWidth, kStageHeight};

// Art and text are anti-aliased at every quality; the higher ones add supersampling.
enum class Quality { Low, Medium, High };

// The root of the display tree, with its clock. A host (the window, or a test) feeds it time and input.
class Stage {
public:
    Stage();
    ~Stage();

    // ---- For the game

    Clip& root() { return *root_; }

    // Wide screens show half of the extra width on each side of the layout, so x = 500 stays the middle.
    void setExtraWidth(double extra);
    double extraWidth() const { return extraWidth_; }
    Rect visibleArea() const { return {-extraWidth_ / 2, 0, kStageWidth + extraWidth_, kStageHeight}; }

    // Ticks a second; at 0 nothing ticks, but timers still fire.
    double frameRate = kTicksPerSecond;
    Quality quality = Quality::Low;

    // Outlines what each frame redraws.
    bool showRedrawRegions = false;

    // The application comes to the front, goes to the background, or its window changes size.
    std::function<void()> onActivate, onDeactivate, onResize;

    // Milliseconds and ticks since the stage was made.
    double now() const { return now_; }
    long long ticks() const { return ticks_; }

    Point pointer() const;
    bool pointerDown() const;

    // Whether the last input came from a finger.
    bool usingTouch() const;

    // The topmost listening clip at a point; the root if there is none.
    Clip& listenerAt(Point position) const;

    // The field that typing goes to, if any.
    void setFocus(TextField* field);
    TextField* focus() const;

    // Runs the action when the running script or event has ended.
    void defer(std::function<void()> action);

    // ---- For the host

    // Lets one frame's time pass (firing the timers that fall due), then ticks.
    void step();

    // Lets time pass without ticking.
    void passTime(double milliseconds);

    // One frame: tweens, then enter-frame handlers, then every playing clip moves on, parents before children.
    void tick();

    // Runs an action as an event of its own: what it throws is a fault, and the clips it made start when it ends.
    void run(const std::function<void()>& action);

    void pointerMove(Point position, bool touch = false);
    void pointerPress(Point position, bool touch = false);
    void pointerRelease(Point position, bool touch = false);
    void pointerLeave();
    void rightClick(Point position);
    void wheel(Point position, double notchesDown);
    void typeText(std::string_view utf8);
    void pressKey(EditKey key);
    void setActive(bool active);
    bool wantsHandCursor() const;

    // What to draw now, in stage coordinates.
    DrawList render();

    // Empties the stage and puts its clock and settings back to the start.
    void reset();

private:
    friend class Clip;
    class Entry;

    void awaitStart(Clip& clip) { unstarted_.push_back(&clip); }
    void schedule(const std::shared_ptr<Task::State>& task);
    // Most scripts start no clip and defer nothing: that is told here, without a call.
    void settle() {
        if (running_ == 0 && (!unstarted_.empty() || !deferred_.empty())) settleNow();
    }
    void settleNow();
    void stepTweens();
    static void gather(Clip& clip, std::vector<Clip*>& snapshot);

    Ref<Clip> root_;
    std::unique_ptr<PointerRouter> router_;
    std::vector<Ref<Clip>> unstarted_;
    std::vector<std::function<void()>> deferred_;
    std::vector<std::shared_ptr<Task::State>> tweens_, timers_;
    std::vector<Clip*> spareSnapshot_;  // the room of the last tick's list of clips, for the next
    Weak<TextField> focus_;
    double extraWidth_ = 0;
    double now_ = 0;
    long long ticks_ = 0;
    int depth_ = 0;    // host calls under way; objects are freed when the outermost ends
    int running_ = 0;  // scripts and handlers under way; new clips start when the outermost ends
};

Stage& stage();

}  // namespace vm
