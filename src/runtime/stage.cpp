/*
 * Runs the display tree's clock: it fires timers as time passes, steps tweens and clips on each
 * tick, and passes input to the pointer router or the focused field. Host calls that run scripts
 * open an entry, which puts off freeing objects until the outermost call ends. Scripts and
 * handlers go through `run`, which puts off starting new clips and deferred actions until the
 * outermost script ends. These two counters let the tree change while loops over it are still
 * under way.
 */
#include "runtime/stage.h"

#include <algorithm>

#include "runtime/clip_wiring.h"
#include "runtime/pointer_router.h"
#include "runtime/text_field.h"

namespace vm {
namespace {

// A task also ends when its owner is gone, even if nobody stopped it.
bool alive(const std::shared_ptr<Task::State>& task) {
    return task->active && task->owner;
}
bool ended(const std::shared_ptr<Task::State>& task) {
    return !alive(task);
}

}  // namespace

// Spans one call from the host. Nothing is freed until the outermost one ends.
class Stage::Entry {
public:
    explicit Entry(Stage& stage) : stage_(stage) {
        ++stage_.depth_;
        // Clips and actions left waiting since the last call are dealt with before this call does
        // its work.
        stage_.settle();
    }
    ~Entry() {
        if (--stage_.depth_ == 0) Object::collect();
    }

private:
    Stage& stage_;
};

Stage& stage() {
    // Never destroyed: static handles may still let go of clips after `main` has returned.
    static Stage* const theStage = new Stage;
    return *theStage;
}

Stage::Stage() : root_(make<Clip>()), router_(std::make_unique<PointerRouter>(*root_)) {
    root_->name = "stage";
    root_->onStage_ = true;
    root_->scriptDue_ = false;
}

Stage::~Stage() = default;

void Stage::reset() {
    root_->removeChildren();
    // Asked before the wiring goes, because the recount needs the former answer.
    const bool ticked = root_->ticks();
    root_->wiring_.reset();
    root_->recountTicking(ticked);
    router_ = std::make_unique<PointerRouter>(*root_);
    unstarted_.clear();
    deferred_.clear();
    tweens_.clear();
    timers_.clear();
    focus_ = nullptr;
    onActivate = onDeactivate = onResize = nullptr;
    frameRate = kTicksPerSecond;
    quality = Quality::Low;
    showRedrawRegions = false;
    extraWidth_ = now_ = 0;
    ticks_ = 0;
    if (depth_ == 0) Object::collect();
}

void Stage::setExtraWidth(double extra) {
    extraWidth_ = std::clamp(extra, 0.0, kMostExtraWidth);
}

Point Stage::pointer() const {
    return router_->position();
}
bool Stage::pointerDown() const {
    return router_->pressed();
}
bool Stage::usingTouch() const {
    return router_->touch();
}
Clip& Stage::listenerAt(Point position) const {
    return router_->listenerAt(position);
}
bool Stage::wantsHandCursor() const {
    return router_->wantsHandCursor();
}

void Stage::setFocus(TextField* field) {
    focus_ = field;
}
// A field that is off the stage gets no typing, though it is still remembered and counts again if
// it returns.
TextField* Stage::focus() const {
    return focus_ && focus_->onStage() ? focus_.get() : nullptr;
}

void Stage::defer(std::function<void()> action) {
    deferred_.push_back(std::move(action));
}

void Stage::schedule(const std::shared_ptr<Task::State>& task) {
    (task->duration > 0 ? tweens_ : timers_).push_back(task);
}

void Stage::run(const std::function<void()>& action) {
    const Entry entry(*this);
    // While this is above zero `settle` does nothing, so a nested run leaves its new clips to the
    // outermost one.
    ++running_;
    guarded(action);
    --running_;
    settle();
}

void Stage::settleNow() {
    ++running_;
    // Starting a clip may create more clips or defer more actions, so this repeats until both
    // lists are empty. Each list is swapped out before its loop, which lets additions collect in a
    // fresh one. All waiting clips start before the next batch of deferred actions.
    while (!unstarted_.empty() || !deferred_.empty()) {
        for (const Ref<Clip>& clip : std::exchange(unstarted_, {})) {
            if (clip->onStage()) clip->start();
        }
        if (!unstarted_.empty()) continue;
        for (const auto& action : std::exchange(deferred_, {})) guarded(action);
    }
    --running_;
}

void Stage::step() {
    // At a frame rate of 0 or less, time still advances by a thirtieth of a second.
    passTime(1000 / (frameRate > 0 ? frameRate : kTicksPerSecond));
    if (frameRate > 0) tick();
}

void Stage::passTime(double milliseconds) {
    const Entry entry(*this);
    // Thirty steps must make a whole second, although a step is no whole number of milliseconds.
    const double until = now_ + milliseconds, lastDue = until + 1e-6;
    // Picks the earliest timer afresh each round, since a handler may add or stop timers. With the
    // clock at 900, passing 600 ms fires a 250 ms timer due at 1000 three times: at 1000, 1250 and
    // 1500.
    for (;;) {
        std::erase_if(timers_, ended);
        const auto next = std::min_element(timers_.begin(), timers_.end(),
                                           [](const auto& a, const auto& b) { return a->dueAt < b->dueAt; });
        if (next == timers_.end() || (*next)->dueAt > lastDue) break;
        const std::shared_ptr<Task::State> timer = *next;
        // The handler sees the time at which its timer was due, not the end of the whole span.
        now_ = std::max(now_, timer->dueAt);
        timer->dueAt += timer->period;
        // Rescheduled or ended before the handler runs, so the handler can still stop a repeating
        // timer. A period of 0 means one shot.
        timer->active = timer->period > 0;
        run(timer->finished);
    }
    now_ = std::max(now_, until);
}

void Stage::stepTweens() {
    // By index and up to the old count: a step may start tweens, which take their first step in the next tick.
    for (std::size_t index = 0, count = tweens_.size(); index < count; ++index) {
        // A shared copy, because a step that schedules another tween may move the vector's
        // storage.
        const std::shared_ptr<Task::State> tween = tweens_[index];
        if (!alive(tween)) continue;
        run([&] {
            const bool last = ++tween->elapsed >= tween->duration;
            const double time = static_cast<double>(tween->elapsed) / tween->duration;
            if (last) tween->active = false;
            // Durations count ticks: 4 gives times of 0.25, 0.5 and 0.75, then exactly 1. The last
            // step bypasses the easing, so the end value does not depend on it.
            if (tween->step) tween->step(last ? 1 : tween->easing ? tween->easing(time) : time);
            if (last && tween->finished) tween->finished();
        });
    }
    std::erase_if(tweens_, ended);
}

// In the order of the tree, the clips that have a timeline or a frame handler. Most clips have neither, and the trees
// that hold none of those are passed over.
void Stage::gather(Clip& clip, std::vector<Clip*>& snapshot) {
    const bool ticks = clip.ticks();
    if (ticks) snapshot.push_back(&clip);
    // `ticking_` covers the clip and its subtree, so when it equals the clip's own share nothing
    // below needs a visit.
    if (clip.ticking_ == static_cast<int>(ticks)) return;
    for (const Ref<Clip>& child : clip.children_) {
        if (Clip* const below = child.get(); below->ticking_ > 0) gather(*below, snapshot);
    }
}

void Stage::tick() {
    const Entry entry(*this);
    ++ticks_;
    // Taken out of the member, so a tick started from within a handler would fill a list of its
    // own.
    std::vector<Clip*> snapshot = std::exchange(spareSnapshot_, {});
    snapshot.clear();
    // Gathered before any script runs, so clips added during this tick wait for the next. The raw
    // pointers stay valid because the entry holds back collection.
    gather(*root_, snapshot);
    stepTweens();
    for (Clip* clip : snapshot) {
        // Tested clip by clip, as an earlier handler may have removed this one's handler.
        if (clip->wiring_ && clip->wiring_->enterFrame) run([clip] { clip->runEnterFrame(); });
    }
    for (Clip* clip : snapshot) {
        if (clip->playing_ && clip->length_ > 1) run([clip] { clip->advance(); });
    }
    spareSnapshot_ = std::move(snapshot);
}

void Stage::pointerMove(Point position, bool touch) {
    const Entry entry(*this);
    router_->move(position, touch);
}

void Stage::pointerPress(Point position, bool touch) {
    const Entry entry(*this);
    router_->press(position, touch, now_);
}

void Stage::pointerRelease(Point position, bool touch) {
    const Entry entry(*this);
    router_->release(position, touch, now_);
}

void Stage::pointerLeave() {
    const Entry entry(*this);
    router_->leave();
}

void Stage::rightClick(Point position) {
    const Entry entry(*this);
    router_->send(Event::RightClick, position);
}

void Stage::wheel(Point position, double notchesDown) {
    const Entry entry(*this);
    router_->send(Event::Wheel, position, {0, notchesDown});
}

void Stage::typeText(std::string_view utf8) {
    if (TextField* field = focus()) run([&] { field->type(utf8); });
}

void Stage::pressKey(EditKey key) {
    if (TextField* field = focus()) run([&] { field->press(key); });
}

void Stage::setActive(bool active) {
    // `handler` is a copy, so it may replace the member while it runs.
    if (const auto handler = active ? onActivate : onDeactivate) run(handler);
}

DrawList Stage::render() {
    const Entry entry(*this);
    // Done before drawing, so that what the roll-over handlers change shows in this same frame.
    router_->refreshHover();
    DrawList list;
    root_->render(list, {});
    return list;
}

}  // namespace vm
