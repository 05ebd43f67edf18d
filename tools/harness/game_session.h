#pragma once

#include <initializer_list>

#include "harness/headless.h"

namespace vm::dev {

// The real game on a host without a window. Each one is a fresh launch: nothing of an earlier one is left, except the
// files of a data folder that both were given.
class GameSession : public Headless {
public:
    enum class Start {
        Launch,      // the choice of language, as a player first sees it
        Title,       // the title screen, with the intro over
        Catalogues,  // a new game's heroes, items and flags on an empty stage; set up a battle, or call enterMap()
        NewGame,     // the first map screen
    };

    explicit GameSession(Start start = Start::Catalogues, const Setup& setup = {}, int language = 0);
    explicit GameSession(const Setup& setup) : GameSession(Start::Catalogues, setup) {}
    ~GameSession() override;

    // Makes these heroes the party, and raises all five to a level.
    void setParty(std::initializer_list<int> heroNumbers, int level = 1);

    // Builds the map menu, on the first screen of a new game or on a cell of any screen, and lets the fade end.
    void enterMap();
    void enterMap(int map, int column, int row);

private:
    void skipToTitle();
    void showMap();
};

}  // namespace vm::dev
