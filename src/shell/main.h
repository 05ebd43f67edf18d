#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/clip.h"

namespace vm {

class BorderFrame;
class IntroMovie;
class MainMenu;
class MedalBox;
class Minigame;
class Preloader;
class TextField;

// The document clip, which holds every screen. Its timeline is the start-up: it waits on frame 2 for a language, builds
// the catalogues from the label "exit" on, stops at the title, and stands on "game" during play.
class Main : public Clip {
public:
    Main();
    ~Main() override;

    static inline std::string errorLog;

    // A handler that opens a tooltip clears this, so that the same press does not close it again.
    static inline bool stageClickEnabled = true;

    // Tell the next map screen to start a new game, or a new game plus.
    static inline bool newGameFlag = false;
    static inline bool newGamePlusFlag = false;

    // The window takes requests for its size and for links.
    static constexpr bool messagesEnabled = true;

    Ref<Preloader> preloader;
    Ref<Minigame> minigame;
    Ref<MainMenu> mainMenu;
    Ref<IntroMovie> intro;
    Ref<MedalBox> medalBox;
    Ref<BorderFrame> borderFrame;
    Ref<Clip> blackness;
    Ref<TextField> errorDisplay;

    // The current screen's cursor follower; runs on every move of the pointer and every frame of a battle.
    std::function<void()> mouseFunction;

    // Appends to the error log; `show` puts the log on the screen.
    static void log(std::string_view text, bool flag = true, bool show = false);

    // Stops a clip and everything in it, except the medal pop-up.
    static void stopAllChildren(Clip& clip);

    // Puts every catalogue into the state of a game not yet begun, as the way to the title does over four frames.
    void initMore();

    // The resets of a new game and of a new game plus.
    static void newGame();
    static void newGamePlus();

    // The intro hands over to the title, and then leaves.
    void introDone();
    void removeIntro();

    // Brings the medal pop-up above everything else.
    void raiseMedalBox();

    void onActivate();
    void onDeactivate();

private:
    void showPreloader();
    void leavePreloader();
    void initMore1();
    static void initMore2();
    static void initMore3();
    void initMore4();
    void showTitle();
    static void showFault(const std::string& what);

    bool inBackground_ = false;
    double frameRateBeforeBackground_ = 0;
};

}  // namespace vm
