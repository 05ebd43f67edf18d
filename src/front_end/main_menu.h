#pragma once

#include "runtime/clip.h"

namespace vm {

class TitleScene;

// The title and the screens that it leads to. Every change passes through a fade, and so does the start of the game.
class MainMenu : public Clip {
public:
    enum Screen { TITLE, CREDITS, OPTIONS, CONTINUE, MEDALS, CUSTOM, CLOUD, LOADING, START };

    // What the start of the game loads: one of these, or slot 1 to 8.
    static constexpr int kNewGame = 0, kAlreadyLoaded = 9;
    static inline int loadFile = kNewGame;

    MainMenu();
    ~MainMenu() override;

    Screen screen() const { return screen_; }

    // A second call before the screen is covered replaces the destination.
    void fadeTo(Screen destination);

    // Fades to the game. Once a game has been imported, the title takes no more input.
    void start(int file);

    // Brings the logo and the menu in, at the end of the intro.
    void playOpening();

    // Leaves whatever is shown for the map, with the game that `loadFile` names.
    static void enterGame();

private:
    void finishFade();
    void show(Screen shown);
    void stepBack();
    void leave();
    void addHeading(const std::string& key);
    void buildTitle();
    void markTheWayOn();
    void buildLinks();
    void buildRefresh();
    void buildErrorLog();
    void buildCustom(Clip& place);
    void buildLoading();

    Screen screen_ = TITLE, destination_ = TITLE;
    bool hasWayBack_ = false;  // the screen has a back button
    Ref<TitleScene> scene_;
    Ref<Clip> page_, fader_;
};

}  // namespace vm
