/*
 * Owns the SDL window and brings the stage's picture to it. The compositor draws into its own
 * frame and reports the boxes that changed; present copies just those to the window's surface, or
 * the whole frame after invalidate. Full screen either changes the display's mode or covers the
 * desktop as it is, depending on what setFullscreenSize found earlier. Window units and pixels can
 * differ on dense displays, so input positions pass through shares of the window's size.
 */
#include "platform/sdl_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "art/pictures.h"

namespace vm {
namespace {

constexpr int kFirstWidth = 1280, kFirstHeight = 720;
constexpr int kLeastWidth = 480, kLeastHeight = 270;
constexpr int kIconSize = 64;

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it and
// keep its size. Four bytes a pixel give a row of width * 4.
SurfacePtr viewOf(const Bitmap& bitmap, Uint32 format) {
    auto* first = const_cast<std::uint32_t*>(bitmap.pixels.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(first, bitmap.width, bitmap.height, 32, bitmap.width * 4, format),
            SDL_FreeSurface};
}

void setIcon(SDL_Window* window) {
    DrawList list;
    list.add(findPicture("icon"), {});
    if (list.items.empty()) return;
    Compositor compositor;
    compositor.draw(list, {.width = kIconSize, .height = kIconSize, .view = list.bounds(), .backdrop = Color()});
    // This format keeps the alpha, which an icon needs. SDL takes its own copy, so the surface and
    // the compositor may go at once.
    SDL_SetWindowIcon(window, viewOf(compositor.frame(), SDL_PIXELFORMAT_ARGB8888).get());
}

// Without a display, the library falls back on drivers that show nothing; those count only when asked for by name.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// An X server without a window manager leaves a request for full screen unanswered: the window keeps its size while
// the game draws for the whole display. There the window is laid over its display by hand. The X library is the one
// the windowing library has already opened, looked up at run time so that other systems do not need it.
void coverDisplayWithoutManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // Loaded once and kept for the life of the process.
    static void* const x = SDL_LoadObject("libX11.so.6");
    if (!x) return;
    const auto find = [](const char* name) { return SDL_LoadFunction(x, name); };
    // The types come from the X headers through decltype, which does not link against the library.
    const auto internAtom = reinterpret_cast<decltype(&XInternAtom)>(find("XInternAtom"));
    const auto getProperty = reinterpret_cast<decltype(&XGetWindowProperty)>(find("XGetWindowProperty"));
    const auto release = reinterpret_cast<decltype(&XFree)>(find("XFree"));
    const auto moveResize = reinterpret_cast<decltype(&XMoveResizeWindow)>(find("XMoveResizeWindow"));
    const auto raise = reinterpret_cast<decltype(&XRaiseWindow)>(find("XRaiseWindow"));
    const auto flush = reinterpret_cast<decltype(&XFlush)>(find("XFlush"));
    if (!internAtom || !getProperty || !release || !moveResize || !raise || !flush) return;

    Display* display = info.info.x11.display;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* value = nullptr;
    const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const int status = getProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType, &type,
                                   &format, &count, &left, &value);
    if (value) release(value);
    // A window manager announces itself with this property on the root window. Where it is found,
    // the manager answers the request for full screen, and moving the window here would interfere.
    if (status == Success && count > 0) return;

    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds) != 0) return;
    moveResize(display, info.info.x11.window, bounds.x, bounds.y, static_cast<unsigned>(bounds.w),
               static_cast<unsigned>(bounds.h));
    raise(display, info.info.x11.window);
    flush(display);
}

}  // namespace

SdlWindow::SdlWindow() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Vellmoor");
    // Otherwise SDL would also turn touches into mouse events, and each tap would reach the stage
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !hasDisplay()) throw Fault("there is no display to open a window on");

    // X11 takes pixels through shared memory, which is quicker to start and lighter than a graphics context.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Hidden until its first frame. It starts too small, because on X11 setting a least size that changes nothing waits
    // a tenth of a second for the change.
    window_ = SDL_CreateWindow("Vellmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw Fault(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, kLeastWidth, kLeastHeight);
    // The least size has already grown the window from 1 by 1 to 480 by 270, so this still counts
    // as a change and also centers it.
    SdlWindow::setSize(kFirstWidth, kFirstHeight);
    setIcon(window_);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    SDL_FreeCursor(hand_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

int SdlWindow::pixelWidth() const {
    int width = 0;
    SDL_GetWindowSizeInPixels(window_, &width, nullptr);
    return width;
}

int SdlWindow::pixelHeight() const {
    int height = 0;
    SDL_GetWindowSizeInPixels(window_, nullptr, &height);
    return height;
}

void SdlWindow::setSize(int width, int height) {
    int oldWidth = 0, oldHeight = 0;
    SDL_GetWindowSize(window_, &oldWidth, &oldHeight);
    // An unchanged size leaves the window where the player has put it, as the lines below would
    // center it again.
    if (width == oldWidth && height == oldHeight) return;
    const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(0, SDL_GetWindowDisplayIndex(window_)));
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, centered, centered);
}

void SdlWindow::setFullscreen(bool fullscreen) {
    // If the display refuses its own mode, this falls through to covering the desktop at its
    // current size.
    if (fullscreen && ownScreenMode_ && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0) return;
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (fullscreen) coverDisplayWithoutManager(window_);
}

void SdlWindow::setFullscreenSize(int width, int height) {
    const SDL_DisplayMode wanted{.w = width, .h = height};
    SDL_DisplayMode closest{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    // SDL may answer with a larger mode than the one asked for, so only an exact match counts. A
    // width of 0 or less switches back to the desktop's mode.
    const bool offered =
        width > 0 && SDL_GetClosestDisplayMode(display, &wanted, &closest) && closest.w == width && closest.h == height;
    ownScreenMode_ = offered && SDL_SetWindowDisplayMode(window_, &closest) == 0;
}

Point SdlWindow::toStage(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    // Half a unit is added to aim at the middle of it: in a width of 1280, x = 640 gives 640.5 /
    // 1280, which is pixel 1281 of 2560 on a display of double density.
    return shareToStage({(x + 0.5) / width, (y + 0.5) / height});
}

Point SdlWindow::shareToStage(Point share) const {
    const int width = pixelWidth(), height = pixelHeight();
    // Drawing fits the visible area into the pixels, so the inverse of that transform leads from a
    // pixel back to the stage.
    return fitView(stage().visibleArea(), width, height).inverted().apply(Point{share.x * width, share.y * height});
}

bool SdlWindow::present() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return false;
    SDL_ShowWindow(window_);
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return false;
    if (invalid_) claimPages(screen->pixels, static_cast<std::size_t>(screen->pitch) * screen->h);
    std::vector<PixelBox> changed = compositor_.drawStage(screen->w, screen->h);
    followStage();
    // The early returns above leave invalid_ set, so a minimized window still gets its full redraw
    // later.
    if (std::exchange(invalid_, false)) changed = {compositor_.frame().box()};
    if (changed.empty()) return false;

    // A format without alpha makes the blit a plain copy rather than a blend.
    const SurfacePtr frame = viewOf(compositor_.frame(), SDL_PIXELFORMAT_RGB888);
    std::vector<SDL_Rect> boxes;
    for (const PixelBox& box : changed) {
        // SDL writes the clipped rectangle back into the target, so it gets a copy and the list
        // stays intact for the update below.
        SDL_Rect place = boxes.emplace_back(SDL_Rect{box.left, box.top, box.width(), box.height()});
        SDL_BlitSurface(frame.get(), &boxes.back(), screen, &place);
    }
    SDL_UpdateWindowSurfaceRects(window_, boxes.data(), static_cast<int>(boxes.size()));
    return true;
}

// The cursor's shape, and whether the keyboard and input methods are listened to.
void SdlWindow::followStage() {
    if (const bool hand = stage().wantsHandCursor(); std::exchange(showingHand_, hand) != hand) {
        SDL_SetCursor(hand && hand_ ? hand_ : SDL_GetDefaultCursor());
    }
    // Compared with SDL's own state rather than a flag kept here, so input methods are switched
    // only when the two differ.
    if (const bool typing = stage().focus(); typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

}  // namespace vm
