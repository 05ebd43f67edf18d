#include "platform/host.h"

#include <chrono>
#include <random>

#include "platform/memory.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_desktop.h"
#include "platform/sdl_input.h"
#include "platform/sdl_window.h"
#include "render/text_shaper.h"
#include "runtime/random.h"

namespace vm {
namespace {

// After a longer stall the game slows down for a moment, rather than skipping what the player should have seen.
constexpr int kMostTicksPerFrame = 3;
// Freed pages, and those of the large fonts that the language list reads, go back this often. It takes 2 ms or so.
constexpr int kTicksBetweenTidying = kTicksPerSecond;
constexpr double kLongestWait = 500;

double millisecondsNow() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class Host {
public:
    Host() {
        platform() = {{&audio_}, {&window_}, {&desktop_}, {&textShaper()}, findDataFolder()};
        seedRandom(std::random_device{}() ^ desktop_.wallClock());
    }

    ~Host() {
        stage().reset();
        platform() = {};
    }

    void run(const std::function<void()>& start, bool timings) {
        stage().run(start);
        if (const auto atStart = faults(); !atStart.empty()) throw Fault(atStart.front());
        stage().tick();
        window_.present();
        if (timings) {
            std::setvbuf(stdout, nullptr, _IOLBF, 0);
            fmt::print("first frame at {}\n", desktop_.wallClock());
        }
        audio_.open();

        long long framesShown = 1;
        lastTime_ = lastTick_ = millisecondsNow();
        while (!window_.quitting()) {
            input_.handleEvents(std::min(lastTick_ + tickLength() - millisecondsNow(), kLongestWait));
            audio_.poll();
            desktop_.poll();
            const bool ticked = catchUp();
            if (ticked || tickLength() > kLongestWait) framesShown += window_.present();
            if (ticked && stage().ticks() % kTicksBetweenTidying == 0) releaseIdleMemory();
            if (timings && ticked && stage().ticks() % kTicksPerSecond == 0)
                fmt::print("{} frames shown\n", framesShown);
        }
    }

private:
    static double tickLength() { return stage().frameRate > 0 ? 1000 / stage().frameRate : INFINITY; }

    // Brings the stage's clock up to the real one. True if it ticked.
    bool catchUp() {
        const double now = millisecondsNow();
        stage().passTime(now - std::exchange(lastTime_, now));
        int ticks = 0;
        for (; ticks < kMostTicksPerFrame && now - lastTick_ >= tickLength() && !window_.quitting(); ++ticks) {
            lastTick_ += tickLength();
            stage().tick();
        }
        if (now - lastTick_ >= tickLength()) lastTick_ = now;
        return ticks > 0;
    }

    SdlWindow window_;
    SdlAudio audio_;
    SdlDesktop desktop_;
    SdlInput input_{window_};
    double lastTime_ = 0;
    double lastTick_ = 0;
};

}  // namespace

void runInWindow(const std::function<void()>& start, bool timings) {
    tuneAllocator();
    Host().run(start, timings);
}

}  // namespace vm
