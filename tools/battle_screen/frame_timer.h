// Times each frame that a bench steps and draws, and reports the frames as the budgets of the battle screen count them.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace vm::dev {

class Headless;
class Run;

class FrameTimer {
public:
    // From now until this is gone, every frame of the game is drawn and timed.
    explicit FrameTimer(Headless& game);
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // Gives the median, the 99th percentile (against its budget) and the slowest frame as figures of `what`.
    void report(Run& run, std::string_view what);

private:
    using Clock = std::chrono::steady_clock;

    Headless& game_;
    std::vector<double> milliseconds_;
    Clock::time_point last_ = Clock::now();
};

}  // namespace vm::dev
