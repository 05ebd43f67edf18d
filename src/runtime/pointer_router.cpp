/*
 * Finds the clip under the pointer and turns moves, presses and releases into events for that clip
 * and its ancestors. A search from the root yields a chain, innermost clip first; hovering
 * compares the new chain with the last one, and a release compares the chain under the pointer
 * with the one remembered from the press. Delivery calls the handlers along the chain and then the
 * stage-wide ones found anywhere in the tree. Each handler runs through the stage as an event of
 * its own, so the tree may change between two calls.
 */
#include "runtime/pointer_router.h"

#include <algorithm>
#include <cmath>

#include "runtime/clip_wiring.h"
#include "runtime/stage.h"

namespace vm {
namespace {

constexpr double kShortestSwipe = 70;  // stage units
constexpr double kLongestSwipeTime = 500;

bool holds(const std::vector<Ref<Clip>>& chain, const Ref<Clip>& clip) {
    return std::find(chain.begin(), chain.end(), clip) != chain.end();
}

// `outer` is the point in the coordinates of the clip's parent.
Clip* findListener(Clip& clip, Point outer, Point global) {
    // A hidden clip hides its whole subtree from the pointer.
    if (!clip.visible) return nullptr;
    if (clip.mouseChildren && clip.numChildren() > 0) {
        const Point local = clip.matrix().inverted().apply(outer);
        // Outside the clip box neither the children nor the clip itself can be found.
        if (clip.clipBox && !clip.clipBox->contains(local)) return nullptr;
        // Last child first, so that where siblings overlap the later one wins. The clip itself is
        // tried after all its children have declined.
        for (int index = clip.numChildren() - 1; index >= 0; --index) {
            if (Clip* found = findListener(*clip.children()[index], local, global)) return found;
        }
    }
    // A clip without a parent needs no hit test: if it listens, it is found wherever the pointer
    // is.
    return clip.listens() && (!clip.parent() || clip.hitTest(global)) ? &clip : nullptr;
}

// Snaps a movement to one axis with y pointing down: (-80, 30) gives (-1, 0). A tie counts as
// vertical, so (50, 50) gives (0, 1).
Point swipeDirection(Point way) {
    if (std::abs(way.x) > std::abs(way.y)) return {way.x < 0 ? -1.0 : 1.0, 0};
    return {0, way.y < 0 ? -1.0 : 1.0};
}

}  // namespace

void Clip::Wiring::listen(Event event, bool stageWide, PointerHandler handler) {
    // There is at most one handler for an event and scope, so a new one replaces the old, and an
    // empty one just removes it.
    std::erase_if(listeners, [&](const Listener& each) { return each.event == event && each.stageWide == stageWide; });
    if (handler) listeners.push_back({event, stageWide, std::move(handler)});
}

void Clip::on(Event event, PointerHandler handler) {
    wiring().listen(event, false, std::move(handler));
}
void Clip::onStageEvent(Event event, PointerHandler handler) {
    wiring().listen(event, true, std::move(handler));
}

const PointerHandler* Clip::handler(Event event, bool stageWide) const {
    if (!wiring_) return nullptr;
    for (const auto& each : wiring_->listeners) {
        if (each.event == event && each.stageWide == stageWide) return &each.handler;
    }
    return nullptr;
}

// Stage-wide handlers do not count here: they hear events from anywhere, so they need not make
// their clip a target.
bool Clip::listens() const {
    if (!mouseEnabled) return false;
    return blocksPointer || (wiring_ && std::any_of(wiring_->listeners.begin(), wiring_->listeners.end(),
                                                    [](const auto& each) { return !each.stageWide; }));
}

bool Clip::hitTest(Point global) const {
    return hitTest(std::span(&global, 1)).front();
}

// Tests many points against one rendering of the content, which is made when the first point needs
// it. The clip box is checked first, then a hit area stands in for the drawing; otherwise the
// bounds of the drawn items decide, not their exact shapes.
std::vector<bool> Clip::hitTest(std::span<const Point> globals) const {
    const Matrix toLocal = stageMatrix().inverted();
    std::optional<DrawList> drawn;
    std::vector<bool> hits;
    hits.reserve(globals.size());
    for (const Point global : globals) {
        const Point local = toLocal.apply(global);
        if (clipBox && !clipBox->contains(local)) {
            hits.push_back(false);
        } else if (hitArea) {
            hits.push_back(hitArea->contains(local));
        } else {
            if (!drawn) renderContent(drawn.emplace(), {});
            hits.push_back(
                std::ranges::any_of(drawn->items, [&](const DrawItem& item) { return item.bounds().contains(local); }));
        }
    }
    return hits;
}

Clip& PointerRouter::listenerAt(Point position) const {
    Clip* found = findListener(root_, position, position);
    return found ? *found : root_;
}

PointerRouter::Chain PointerRouter::chainAt(Point position) const {
    Chain chain;
    for (Clip* clip = &listenerAt(position); clip; clip = clip->parent()) chain.push_back(clip);
    return chain;
}

bool PointerRouter::wantsHandCursor() const {
    return std::any_of(hovered_.begin(), hovered_.end(), [](const Ref<Clip>& clip) { return clip->handCursor; });
}

void PointerRouter::move(Point position, bool touch) {
    position_ = position;
    touch_ = touch;
    inside_ = true;
    const Chain chain = chainAt(position);
    hover(chain);
    deliver(Event::Move, chain);
    // The copy keeps the delivery loop valid if a handler causes `pressed_` to change.
    if (pressed()) deliver(Event::Drag, Chain(pressed_), position - pressedAt_);
}

void PointerRouter::press(Point position, bool touch, double now) {
    // Cleared before the move, or a press that was never released would receive a drag here.
    pressed_.clear();
    move(position, touch);
    pressedAt_ = position;
    pressTime_ = now;
    pressed_ = chainAt(position);
    deliver(Event::Press, Chain(pressed_));
}

void PointerRouter::release(Point position, bool touch, double now) {
    // Moves first while the press still stands, so that dragged clips hear of the final position.
    if (position != position_) move(position, touch);
    // Emptied before the release events go out, so their handlers already see the pointer as up.
    const Chain began = std::exchange(pressed_, {});
    const Point way = position - pressedAt_;
    const bool dragged = std::any_of(began.begin(), began.end(),
                                     [](const Ref<Clip>& clip) { return clip->handler(Event::Drag, false); });
    // A touch from (300, 200) to (220, 210) within 500 ms is about 80.6 units long and becomes a
    // swipe of (-1, 0). The pressed clips then get no release or click. A drag handler anywhere in
    // the pressed chain rules swipes out.
    if (touch && !began.empty() && !dragged && way.length() >= kShortestSwipe &&
        now - pressTime_ <= kLongestSwipeTime) {
        leave();
        deliver(Event::ReleaseOutside, began);
        deliver(Event::Swipe, began, swipeDirection(way));
        return;
    }
    const Chain under = chainAt(position);
    Chain clicked, left;
    // Pressing a button and letting go elsewhere on its panel clicks the panel, while the button
    // gets the release outside.
    for (const Ref<Clip>& clip : began) (holds(under, clip) ? clicked : left).push_back(clip);
    deliver(Event::Release, under);
    deliver(Event::Click, clicked);
    deliver(Event::ReleaseOutside, left);
    if (touch) leave();
}

void PointerRouter::send(Event event, Point position, Point offset) {
    move(position, false);
    deliver(event, chainAt(position), offset);
}

void PointerRouter::leave() {
    inside_ = false;
    hover({});
}

void PointerRouter::refreshHover() {
    if (inside_ && !touch_) hover(chainAt(position_));
}

void PointerRouter::hover(const Chain& chain) {
    if (chain == hovered_) return;
    // Stored before any handler runs, so a nested hover compares with the new chain. Clips in both
    // chains hear nothing; the others roll out from the innermost and roll over from the
    // outermost.
    const Chain before = std::exchange(hovered_, chain);
    const PointerEvent details{position_, {}, touch_, chain.empty() ? &root_ : chain.front().get()};
    for (const Ref<Clip>& clip : before) {
        if (!holds(chain, clip)) call(*clip, Event::RollOut, false, details);
    }
    for (auto clip = chain.rbegin(); clip != chain.rend(); ++clip) {
        if (!holds(before, *clip)) call(**clip, Event::RollOver, false, details);
    }
}

void PointerRouter::deliver(Event event, const Chain& chain, Point offset) {
    if (chain.empty()) return;
    const PointerEvent details{position_, offset, touch_, chain.front().get()};
    // Gathered first, so that a screen opened by this event does not hear it too.
    Chain everywhere;
    collectStageListeners(root_, event, everywhere);
    for (const Ref<Clip>& clip : chain) call(*clip, event, false, details);
    for (const Ref<Clip>& clip : everywhere) call(*clip, event, true, details);
}

void PointerRouter::collectStageListeners(Clip& clip, Event event, Chain& found) const {
    if (clip.handler(event, true)) found.push_back(&clip);
    for (const Ref<Clip>& each : clip.children()) collectStageListeners(*each, event, found);
}

void PointerRouter::call(Clip& clip, Event event, bool stageWide, const PointerEvent& details) {
    const PointerHandler* handler = clip.handler(event, stageWide);
    // Checked at the moment of the call, because an earlier handler in the same delivery may have
    // taken the clip off the stage or disabled it.
    if (!handler || !clip.onStage() || (!stageWide && !clip.mouseEnabled)) return;
    // A copy, because the handler may replace itself.
    stage().run([copy = *handler, &details] { copy(details); });
}

}  // namespace vm
