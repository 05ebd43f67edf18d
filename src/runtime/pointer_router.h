#pragma once

#include <vector>

#include "runtime/clip.h"

namespace vm {

// Turns the raw moves and presses of one pointer into events on clips.
class PointerRouter {
public:
    explicit PointerRouter(Clip& root) : root_(root) {}

    void move(Point position, bool touch);
    void press(Point position, bool touch, double now);
    void release(Point position, bool touch, double now);
    void send(Event event, Point position, Point offset = {});

    // The pointer has left the window, or the window has lost it.
    void leave();

    // Rolls over and out where clips have come, gone or moved under a resting mouse.
    void refreshHover();

    // The topmost listening clip at a stage point; the root if there is none.
    Clip& listenerAt(Point position) const;

    Point position() const { return position_; }
    bool touch() const { return touch_; }
    bool pressed() const { return !pressed_.empty(); }
    bool wantsHandCursor() const;

private:
    using Chain = std::vector<Ref<Clip>>;  // a clip, its parent, and so on up to the root

    Chain chainAt(Point position) const;
    void hover(const Chain& chain);
    void deliver(Event event, const Chain& chain, Point offset = {});
    void call(Clip& clip, Event event, bool stageWide, const PointerEvent& details);
    void collectStageListeners(Clip& clip, Event event, Chain& found) const;

    Clip& root_;
    Chain hovered_;
    Chain pressed_;
    Point position_;
    Point pressedAt_;
    double pressTime_ = 0;
    bool touch_ = false;
    bool inside_ = false;
};

}  // namespace vm
