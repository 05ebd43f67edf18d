/*
 * Carries out a playthrough's clicks and waits on the calling thread, while a second thread
 * watches that frames keep ending. The two share only the atomic `frames_`, raised after each
 * frame. Waits are bounded in game ticks, which cannot help when a frame hangs, so the watchdog
 * goes by real time.
 */
#include "playthrough/pilot.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include <fmt/format.h>

namespace vm::dev {

Pilot::Pilot(Run& running, GameSession::Start start)
    : run(running),
      game(start, {.seed = run.args.seed, .width = run.args.wide ? 1680 : 1280, .dataFolder = run.args.saveDir}),
      watchdog_([this](std::stop_token stop) { watchFrames(stop); }) {
    game.afterFrame = [this] { ++frames_; };
}

// A frame that never ends cannot be noticed from inside.
void Pilot::watchFrames(std::stop_token stop) const {
    constexpr std::chrono::seconds kPatience{120};
    std::mutex unshared;
    std::unique_lock lock(unshared);
    std::condition_variable_any alarm;
    for (long long seen = -1; !stop.stop_requested();) {
        // Starting `seen` at -1 keeps the first look from matching. Two looks alike, 120 seconds
        // apart, mean that no frame ended between them; the one under way is then `seen + 1`.
        if (std::exchange(seen, frames_) == frames_) {
            fmt::print(stderr, "playthrough: frame {} has not ended in {} s\n", seen + 1, kPatience.count());
            // A `Fault` thrown on this thread could not reach the stuck one.
            std::abort();
        }
        // Returns early when a stop is asked for, so the pilot's end need not wait out the two
        // minutes.
        alarm.wait_for(lock, stop, kPatience, [] { return false; });
    }
}

void Pilot::await(const std::string& what, const std::function<bool()>& condition, int mostSeconds) {
    if (!game.stepUntil(condition, mostSeconds * kTicksPerSecond)) throw Fault("waited in vain for " + what);
}

void Pilot::press(const std::string& path) {
    await("a button \"" + path + "\"", [&] { return canPress(path); });
    game.click(path);
}

void Pilot::note(const std::string& deed) {
    ++deeds_[deed];
    run.count(deed);
}

int Pilot::timesDone(const std::string& deed) const {
    const auto found = deeds_.find(deed);
    return found == deeds_.end() ? 0 : found->second;
}

void Pilot::shoot(const std::string& name) {
    // The name is entered before the file is numbered, so the first picture is 001.
    if (run.args.shots.empty() || !shots_.insert(name).second) return;
    game.screenshot(run.args.shots / fmt::format("{:03}-{}.png", shots_.size(), name));
}

void Pilot::glance(const std::string& name) {
    game.step(kTicksPerSecond / 3);
    shoot(name);
}

}  // namespace vm::dev
