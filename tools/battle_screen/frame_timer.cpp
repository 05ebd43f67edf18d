/*
 * Draws each frame of a game as it is stepped and notes the time since the previous one, so a
 * sample covers both stepping and drawing. The constructor hooks into the game's afterFrame, and
 * report unhooks it before it sorts the samples and reads its figures by position.
 */
#include "battle_screen/frame_timer.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "harness/headless.h"
#include "registry.h"

namespace vm::dev {
namespace {

constexpr double kFrameBudgetMs = 33;

}  // namespace

FrameTimer::FrameTimer(Headless& game) : game_(game) {
    game_.afterFrame = [this] {
        game_.draw();
        const Clock::time_point now = Clock::now();
        milliseconds_.push_back(std::chrono::duration<double, std::milli>(now - std::exchange(last_, now)).count());
    };
}

FrameTimer::~FrameTimer() {
    game_.afterFrame = nullptr;
}

void FrameTimer::report(Run& run, std::string_view what) {
    game_.afterFrame = nullptr;
    if (milliseconds_.empty()) return run.problem(fmt::format("the {} drew no frame", what));
    std::ranges::sort(milliseconds_);
    run.figure(fmt::format("{}, median frame", what), milliseconds_.at(milliseconds_.size() / 2), "ms");
    // With 200 samples this takes index 198, the second slowest.
    run.figure(fmt::format("{}, 99th percentile frame", what), milliseconds_.at(milliseconds_.size() * 99 / 100), "ms",
               kFrameBudgetMs);
    run.figure(fmt::format("{}, slowest frame", what), milliseconds_.back(), "ms");
    run.count("battle frames", static_cast<long long>(milliseconds_.size()));
}

}  // namespace vm::dev
