#pragma once

#include "render/compositor.h"
#include "runtime/services.h"

struct SDL_Window;
struct SDL_Cursor;

namespace vm {

// The game's window. The stage is drawn by the processor, and only what changed is sent to the screen.
class SdlWindow : public Window {
public:
    // Throws a `Fault` if there is no display.
    SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    ~SdlWindow() override;

    int pixelWidth() const override;
    int pixelHeight() const override;
    void setSize(int width, int height) override;
    void setFullscreen(bool fullscreen) override;
    void setFullscreenSize(int width, int height) override;
    void quit() override { quitting_ = true; }

    bool quitting() const { return quitting_; }

    // The stage point under a place in the window, given in the desktop's units or as shares of the window's size.
    Point toStage(int x, int y) const;
    Point shareToStage(Point share) const;

    // The screen has lost what it showed.
    void invalidate() { invalid_ = true; }

    // Shows the stage as it is now. False if nothing had changed.
    bool present();

private:
    void followStage();

    SDL_Window* window_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    Compositor compositor_;
    bool ownScreenMode_ = false;  // full screen changes the screen's mode
    bool invalid_ = true;
    bool showingHand_ = false;
    bool quitting_ = false;
};

}  // namespace vm
