#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "overworld/hub/map_menu.h"
#include "widgets/controls.h"

namespace vm {

// The size of a page above a selector, and of one that has the map to itself.
inline constexpr Point kPageSize{976, 408}, kTallPageSize{976, 472};

// A window over the map. A page keeps only what the player has chosen, and after every change draws itself anew from
// the state of the game. Its origin is its top left corner.
class FramedPage : public MenuPage {
public:
    void partyHealed() override;

protected:
    // Leaves an empty window of this size.
    void clear(Point size = kPageSize);

    void addTitle(std::string key, double width = 420);

    // Plays a splash alert over a point of the page.
    void alert(std::string_view label, Point at);

    // Runs now, and again whenever resting changes the heroes' HP.
    void keepFresh(std::function<void()> show);

private:
    std::vector<std::function<void()>> fresheners_;
};

// The strip of buttons above the menu bar that chooses between the pages of a menu.
class Selector : public MenuPage {
public:
    Selector(int buttonCount, double buttonWidth);

    // Adds the next button, which turns gold when it is pressed.
    Button& addChoice(std::string buttonName, std::string key, std::function<void()> onChoose);

    // Marks the button of this name, as a press would.
    void mark(std::string_view buttonName);

private:
    double buttonWidth_;
    std::vector<Ref<Button>> buttons_;
};

// ---- Pieces of pages

Panel& addWell(Clip& parent, const Rect& box);

// A small heading in the skin's light colour.
Label& addCaption(Clip& parent, const Rect& box, std::string key, Align align = Align::Left);

// One line of figures or a name, which tests find by `name`.
Label& addValue(Clip& parent, std::string name, const Rect& box, std::string words, const TextStyle& style);

// A well with an icon, a caption and an amount: gold, AP, a count.
Label& addCounter(Clip& parent, std::string name, const Rect& box, std::string icon, std::string key,
                  std::string amount);

Button& addBackButton(Clip& parent, const Rect& box, std::function<void()> onClick);

// Adds the buttons "page1" and up after their caption, ending at `topRight`; none if there is only one page.
void addPageButtons(Clip& parent, Point topRight, int pages, int shown, const std::function<void(int)>& turnTo);

// Gives "Level 12".
std::string levelText(double level);

}  // namespace vm
