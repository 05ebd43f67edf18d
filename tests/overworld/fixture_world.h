#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

#include "harness/game_session.h"
#include "overworld/hub/map_menu.h"
#include "overworld/hub/map_text.h"
#include "overworld/map_player.h"
#include "overworld/maps/script.h"

namespace vm {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << cell.x << ',' << cell.y;
}

// Puts small sketched screens in the place of the game's, for the length of a test.
class FixtureWorld : public testing::Test {
protected:
    // Neighbours from left to right.
    static constexpr int kWest = 21, kHome = 22, kEast = 23;

    FixtureWorld();
    ~FixtureWorld() override;

    // The rows start in the top left corner and the rest is rock. A symbol is a terrain, or else one of the grounds
    // ~ water, H pier, / ice, % lava and @ cloud; W and E are rapids. Objects are parted by semicolons.
    // The screen is a cave unless another theme is named.
    void sketch(int map, std::initializer_list<std::string_view> rows, std::string_view objects = {},
                std::function<void()> script = {}, std::string_view theme = "cave");

    // Puts the game's own screens back in place of sketches, layout and script.
    void useRealScreens(std::initializer_list<int> maps);

private:
    std::map<int, Layout> realLayouts_;
    std::map<int, std::function<void()>> realScripts_;
};

// The same, with a hero to send about by the pointer.
class Walking : public FixtureWorld {
protected:
    static Maps& screen() { return *Game::maps; }
    static MapMenu& hub() { return *Game::mapMenu; }
    static Cell hero() { return screen().heroCell(); }
    static Tile::Code at(Cell cell) { return screen().grid.at(cell); }

    void enter(Cell cell, int map = kHome);

    // `press` only clicks; `go` first puts a treasure box away and then waits for all that follows.
    void press(Cell cell);
    void go(Cell cell);
    void rest();

    // Clicks through the dialogue box, and gives the pages that it showed.
    Pages readAll();

    bool heard(std::string_view sound) const;

    // Builds the screen anew in each of the three ways, checking after each: by a door, a battle, and a save and load.
    void expectToLast(const std::function<void()>& check);
    void saveAndLoad();

    dev::GameSession session;
};

}  // namespace vm
