// Tweens and timers: starting and stopping them. The stage runs them.
#include "runtime/task.h"

#include <algorithm>

#include "runtime/clip_wiring.h"
#include "runtime/stage.h"

namespace vm {

// The handle holds the state weakly, so a released state counts as ended, and so does one whose
// clip is gone while its flag is still set.
bool Task::active() const {
    const auto state = state_.lock();
    return state && state->active && state->owner;
}

void Task::cancel() {
    if (const auto state = state_.lock()) state->active = false;
}

Task& Task::then(std::function<void()> action) {
    if (const auto state = state_.lock()) state->finished = std::move(action);
    return *this;
}

// Clip and handle keep weak pointers, so the state lives just as long as the stage holds it. A
// removed clip gets an empty handle, on which `then` and `cancel` do nothing.
Task Clip::schedule(Task::State state) {
    if (removed_) return {};
    state.owner = this;
    const auto shared = std::make_shared<Task::State>(std::move(state));
    std::erase_if(wiring().tasks, [](const auto& task) { return task.expired(); });
    wiring_->tasks.push_back(shared);
    stage().schedule(shared);
    return Task(shared);
}

Task Clip::tween(double& value, double to, int ticks, Easing easing) {
    // Two tweens on one variable would overwrite each other, so the clip's earlier one stops,
    // found by address.
    for (const auto& task : wiring().tasks) {
        if (const auto state = task.lock(); state && state->value == &value) state->active = false;
    }
    // `from` is read now, not at the first step. The variable is held by reference and must
    // outlive the task. A share of 1 sets `to` itself, free of rounding.
    return schedule({
        .step = [&value, from = value, to](double share) { value = share == 1 ? to : mix(from, to, share); },
        .easing = easing,
        .value = &value,
        .duration = std::max(ticks, 1),
    });
}

Task Clip::animate(int ticks, std::function<void(double)> step, Easing easing) {
    return schedule({.step = std::move(step), .easing = easing, .duration = std::max(ticks, 1)});
}

Task Clip::afterTicks(int ticks, std::function<void()> action) {
    return animate(ticks, {}).then(std::move(action));
}

// A duration above 0 marks a tween. That includes `afterTicks`, while `after` and `every` leave it
// at 0 and run on.
void Clip::stopTweens() {
    for (const auto& task : wiring().tasks) {
        if (const auto state = task.lock(); state && state->duration > 0) state->active = false;
    }
}

Task Clip::after(double milliseconds, std::function<void()> action) {
    return schedule({.finished = std::move(action), .dueAt = stage().now() + std::max(milliseconds, 1.0)});
}

Task Clip::every(double milliseconds, std::function<void()> action) {
    const double period = std::max(milliseconds, 1.0);
    return schedule({.finished = std::move(action), .dueAt = stage().now() + period, .period = period});
}

}  // namespace vm
