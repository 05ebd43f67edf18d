#pragma once

#include <functional>
#include <memory>

#include "runtime/easing.h"
#include "runtime/object.h"

namespace vm {

class Clip;

// The handle of a running tween or timer. Dropping it leaves the task running; it ends with its clip.
class Task {
public:
    struct State {
        Weak<Clip> owner;
        bool active = true;
        std::function<void()> finished;

        // Timers: milliseconds on the stage's clock.
        double dueAt = 0;
        double period = 0;

        // Tweens: ticks.
        std::function<void(double)> step;
        Easing easing = nullptr;
        const double* value = nullptr;
        int elapsed = 0;
        int duration = 0;
    };

    Task() = default;
    explicit Task(const std::shared_ptr<State>& state) : state_(state) {}

    bool active() const;

    // Stops it where it is; harmless if it has ended.
    void cancel();

    // Sets what a tween does after its last step.
    Task& then(std::function<void()> action);

private:
    std::weak_ptr<State> state_;
};

}  // namespace vm
