#pragma once

#include <initializer_list>
#include <string_view>

#include "harness/game_session.h"

namespace vm {
class MapMenu;
struct Shop;
}  // namespace vm

namespace vm::dev {

// A game standing on its first screen with nothing in the way, for driving the map menu's pages.
class MenuSession : public GameSession {
public:
    explicit MenuSession(const Setup& setup = {}, int language = 0);

    MapMenu& hub() const;

    // Five heroes late in the game, with gold, AP and some of everything that the pages list.
    void ownEverything();

    // Clicks these clips one after another.
    void press(std::initializer_list<std::string_view> paths);

    // Closes what is open and clicks a button of the bar, and then these clips.
    void open(std::string_view barButton, std::initializer_list<std::string_view> paths = {});
    void openShop(const Shop& shop);

    // The words of a showing text field. Throws a `Fault` if there is none.
    std::string textOf(std::string_view path) const;
};

// One shop of each kind, each with its largest stock: equipment, food, materials, stat foods.
std::vector<Shop> everyKindOfShop();

}  // namespace vm::dev
