#pragma once

#include <cstdint>
#include <optional>

union SDL_Event;
struct SDL_WindowEvent;
struct SDL_TouchFingerEvent;
struct SDL_Keysym;

namespace vm {

class SdlWindow;

// Hands the desktop's events to the stage.
class SdlInput {
public:
    explicit SdlInput(SdlWindow& window) : window_(window) {}

    // Waits up to this long for events, and handles all that have come.
    void handleEvents(double mostMilliseconds);

private:
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void handle(const SDL_TouchFingerEvent& event);
    void handle(const SDL_Keysym& key);

    SdlWindow& window_;
    std::optional<std::int64_t> finger_;  // only the first finger down counts
};

}  // namespace vm
