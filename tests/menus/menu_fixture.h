#pragma once

#include <gtest/gtest.h>

#include "battle/players.h"
#include "harness/menu_session.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/options.h"

namespace vm {

// Runs each test twice: with taps and holds, and with hovering and dragging.
class MenuTest : public testing::TestWithParam<bool> {
protected:
    MenuTest() { Options::stylus = GetParam(); }

    // Asks a clip to explain itself.
    void pointAt(std::string_view path) {
        const Point at = game.reach(game.find(path)).value();
        Options::stylus ? game.hover(at) : game.longPress(at);
    }

    dev::MenuSession game;
    Player& dravik = *Players::player1;
};

#define IN_BOTH_INPUT_MODES(Suite)                     \
    using Suite = MenuTest;                            \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Bool(), \
                             [](const auto& mode) { return mode.param ? "pointer" : "touch"; })

}  // namespace vm
