#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "render/bitmap.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace vm {
class Compositor;
}

namespace vm::dev {

// The names of all sound effects.
std::set<std::string, std::less<>> soundRecipes();

// Plays nothing, but keeps time like a sound card and remembers what was asked of it. An unknown effect is a fault.
class SilentAudio : public Audio {
public:
    static constexpr double kTrackLength = 60000;  // every track is this long here
    static constexpr double kBarLength = 2000;

    SilentAudio();

    std::vector<std::string> recentSounds;  // the last few hundred, oldest first
    std::string track;                      // empty when none plays
    double trackStart = 0;
    int trackRepeats = 0;
    double musicVolume = 1;
    double soundVolume = 1;
    std::map<std::string, double, std::less<>> loopStarts;  // of the tracks whose repeats begin after bar 1

    void playSound(std::string_view id, double volume) override;
    void setSoundVolume(double volume) override { soundVolume = volume; }
    std::optional<double> musicLength(std::string_view) override { return kTrackLength; }
    std::optional<double> musicBarStart(std::string_view, int number) override { return kBarLength * (number - 1); }
    std::optional<double> musicLoopStart(std::string_view name) override;
    bool playMusic(std::string_view name, double start, int repeats, std::function<void()> completed) override;
    void stopMusic() override;
    void setMusicVolume(double volume) override { musicVolume = volume; }
    double musicPosition() override;

private:
    double startedAt_ = 0;
    Task completion_;
};

class PretendWindow : public Window {
public:
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool quitRequested = false;

    int pixelWidth() const override { return width; }
    int pixelHeight() const override { return height; }
    void setSize(int newWidth, int newHeight) override;
    void setFullscreen(bool on) override { fullscreen = on; }
    void quit() override { quitRequested = true; }
};

class PretendDesktop : public Desktop {
public:
    std::string clipboard;
    std::vector<std::string> openedLinks;
    std::optional<std::filesystem::path> dialogAnswer;  // what every file dialog answers, one tick later
    long long clockAtStart = 1'800'000'000'000;

    std::string clipboardText() override { return clipboard; }
    bool setClipboardText(const std::string& text) override;
    bool openLink(const std::string& address) override;
    bool chooseFileToOpen(const std::string& extension, PathChosen chosen) override;
    bool chooseFileToSave(const std::string& suggestedName, PathChosen chosen) override;
    long long wallClock() override;
};

// A host without a window or a sound card: an empty stage on a virtual clock, seeded, with a data folder of its own.
// Only one may exist at a time. Input goes the same way as a player's.
class Headless {
public:
    struct Setup {
        std::uint64_t seed = 1;
        int width = 1280;
        int height = 720;
        std::filesystem::path dataFolder;  // empty: a temporary one, removed at the end
    };

    Headless() : Headless(Setup{}) {}
    explicit Headless(const Setup& setup);
    Headless(const Headless&) = delete;
    virtual ~Headless();

    SilentAudio audio;
    PretendWindow window;
    PretendDesktop desktop;

    // Called after every frame that this host steps.
    std::function<void()> afterFrame;

    void step(int frames = 1);

    // Steps until the condition holds; false if it still does not after `mostFrames`.
    bool stepUntil(const std::function<bool()>& condition, int mostFrames = 3000);

    // ---- Input, at stage points. A click is move, press, one frame, release, one frame.

    void hover(Point at);
    void click(Point at);
    void rightClick(Point at = {500, 280});
    void drag(Point from, Point to, bool touch = false);
    void tap(Point at);
    void longPress(Point at, int frames = 20);
    void swipeDown(Point from = {500, 150});

    // The topmost showing clip with this name or path (see `Clip::find`), or an empty handle.
    Ref<Clip> find(std::string_view path) const;

    // Every showing clip in `within` that offers itself to be pressed, whether or not something covers it.
    static std::vector<Ref<Clip>> pressables(Clip& within = stage().root());

    // A stage point where the pointer would reach the clip; nothing if it is hidden, covered or off the stage.
    std::optional<Point> reach(const Ref<Clip>& clip) const;

    // Clicks a clip where a player could. Throws a `Fault` if there is no such clip or it is out of reach.
    void click(const Ref<Clip>& clip);
    void click(std::string_view path);

    // ---- Looking

    // Draws the stage as the window would, redrawing only what changed since the last call.
    const Bitmap& draw();
    void screenshot(const std::filesystem::path& png) { draw().savePng(png); }

    // The text of every showing field that does not fit its box or lies partly off the stage.
    std::vector<std::string> overflowingTexts() const;

    // What is wrong with the showing texts, one line each: a text that does not fit, is drawn below
    // `kSmallestStageSize` units, or covers another.
    static constexpr double kSmallestStageSize = 12;
    std::vector<std::string> textFaults() const;

private:
    std::unique_ptr<Compositor> compositor_;
    std::filesystem::path temporaryFolder_;
};

}  // namespace vm::dev
