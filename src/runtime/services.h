#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/object.h"
#include "runtime/text_engine.h"

// What the game needs from the machine. `platform/` supplies it for a player; the test harness supplies stand-ins.
namespace vm {

class Audio {
public:
    virtual ~Audio() = default;

    // Starts the effect content/sounds names `id`, at a volume from 0 to 1. An unknown id is silent.
    virtual void playSound(std::string_view id, double volume) = 0;

    // Scales every effect, those that are playing too.
    virtual void setSoundVolume(double volume) = 0;

    // The length of the track content/music/<name>.abc in milliseconds; nothing if there is no such track.
    virtual std::optional<double> musicLength(std::string_view name) = 0;

    // The start of bar `number` (from 1) of a track in milliseconds; nothing if there is no such track or bar.
    virtual std::optional<double> musicBarStart(std::string_view name, int number) = 0;

    // Where a track's repeats begin when it is played from its beginning (its score may name a bar), in milliseconds;
    // nothing if there is no such track.
    virtual std::optional<double> musicLoopStart(std::string_view name) = 0;

    // Replaces the music. It plays from `start` to its end, then `repeats` more times from `start` (from the loop
    // point that its score names, if `start` is 0), and then `completed` is called between ticks; stopping or
    // replacing it cancels that. False if there is no such track.
    virtual bool playMusic(std::string_view name, double start, int repeats, std::function<void()> completed = {}) = 0;
    virtual void stopMusic() = 0;

    // 1 is the track's own level; a little more is allowed.
    virtual void setMusicVolume(double volume) = 0;

    // Milliseconds from the track's beginning; 0 when none plays.
    virtual double musicPosition() = 0;
};

class Window {
public:
    virtual ~Window() = default;

    // The size of what the stage is drawn into, in pixels; `Stage::onResize` tells of a change.
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual void setSize(int width, int height) = 0;
    virtual void setFullscreen(bool fullscreen) = 0;

    // The screen mode of full screen; 0 by 0, or a size that the screen lacks, keeps the desktop's own.
    virtual void setFullscreenSize(int /*width*/, int /*height*/) {}

    // Ends the program after the running tick.
    virtual void quit() = 0;
};

class Desktop {
public:
    using PathChosen = std::function<void(std::optional<std::filesystem::path>)>;

    virtual ~Desktop() = default;

    virtual std::string clipboardText() = 0;
    virtual bool setClipboardText(const std::string& text) = 0;

    // Hands an address to the system's opener, never through a shell.
    virtual bool openLink(const std::string& address) = 0;

    // The desktop's own file dialogs. The answer comes later, between ticks: a path, or nothing if the player
    // cancelled. False, and no answer, if the desktop has no dialog or one is open already.
    virtual bool chooseFileToOpen(const std::string& extension, PathChosen chosen) = 0;
    virtual bool chooseFileToSave(const std::string& suggestedName, PathChosen chosen) = 0;

    // Milliseconds since 1970.
    virtual long long wallClock() = 0;

    // A desktop has neither: both answer false, "unavailable".
    virtual bool vibrate(int /*milliseconds*/) { return false; }
    virtual bool requestRating() { return false; }
};

// A service that a host must have supplied before it is used.
template <class Service>
struct Supplied {
    Service* service = nullptr;

    Service* operator->() const {
        if (!service) throwEmptyHandle(typeid(Service*));
        return service;
    }
};

struct Platform {
    Supplied<Audio> audio;
    Supplied<Window> window;
    Supplied<Desktop> desktop;
    Supplied<TextEngine> text;

    // Where saves and options live; it may not exist yet.
    std::filesystem::path dataFolder;
};

inline Platform& platform() {
    static Platform thePlatform;
    return thePlatform;
}

}  // namespace vm
