/*
 * Waits for SDL events and turns them into calls on the stage and the window. The wait is the main
 * loop's only rest, so its length sets when the next tick can run. Mouse and touch positions are
 * converted to stage points by the window first, and touches are narrowed down to one finger.
 */
#include "platform/sdl_input.h"

#include <SDL.h>

#include "platform/sdl_window.h"
#include "runtime/stage.h"

namespace vm {

void SdlInput::handleEvents(double mostMilliseconds) {
    SDL_Event event;
    // An overdue tick makes the time negative, and SDL would take -1 as a wait without end, so the
    // least is 0.
    if (!SDL_WaitEventTimeout(&event, std::max(0, ceilToInt(mostMilliseconds)))) return;
    do {
        handle(event);
    } while (SDL_PollEvent(&event));
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return window_.quit();
        case SDL_WINDOWEVENT: return handle(event.window);
        case SDL_MOUSEMOTION: return stage().pointerMove(window_.toStage(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const Point at = window_.toStage(event.button.x, event.button.y);
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_LEFT) down ? stage().pointerPress(at) : stage().pointerRelease(at);
            if (event.button.button == SDL_BUTTON_RIGHT && down) stage().rightClick(at);
            return;
        }
        // SDL counts scrolling away from the user as positive; the stage gets the opposite sign.
        case SDL_MOUSEWHEEL: return stage().wheel(stage().pointer(), -event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handle(event.tfinger);
        case SDL_TEXTINPUT: return stage().typeText(event.text.text);
        case SDL_KEYDOWN: return handle(event.key.keysym);
    }
}

void SdlInput::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED: return window_.invalidate();
        case SDL_WINDOWEVENT_LEAVE: return stage().pointerLeave();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return stage().setActive(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return stage().setActive(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_.invalidate();
            // The handler is copied first, so it may replace onResize while it runs.
            if (const auto handler = stage().onResize) stage().run(handler);
    }
}

void SdlInput::handle(const SDL_TouchFingerEvent& event) {
    // Touchpads report fingers too, but not as places on the screen, so only direct touch passes.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    if (event.type == SDL_FINGERDOWN && !finger_) finger_ = event.fingerId;
    // With finger 1 held, finger 2 is ignored until finger 1 lifts. With none held, a stray motion
    // or lift ends here too.
    if (finger_ != event.fingerId) return;
    const Point at = window_.shareToStage({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) return stage().pointerPress(at, true);
    if (event.type == SDL_FINGERMOTION) return stage().pointerMove(at, true);
    finger_.reset();
    stage().pointerRelease(at, true);
}

void SdlInput::handle(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return stage().pressKey(EditKey::Backspace);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return stage().pressKey(EditKey::Enter);
        case SDLK_ESCAPE: return stage().pressKey(EditKey::Escape);
        case SDLK_v:
            if (key.mod & KMOD_CTRL) stage().typeText(platform().desktop->clipboardText());
    }
}

}  // namespace vm
