#pragma once

#include <functional>

#include "runtime/clip.h"
#include "widgets/panel.h"

namespace vm {

class MapMenu;

// The row of buttons under the map and, on a wide screen, the button that brings it back once it has slid away.
class MenuBar : public Clip {
public:
    explicit MenuBar(MapMenu& hub);

    bool folded() const { return folded_; }

    // Sizes the button that brings the bar back to the room beside the map, once the map has been scaled.
    void fitMinimenu();
    void setFolded(bool folded, bool atOnce = false);

    // The middle of a menu's button, for a tip to point at.
    static double buttonCentre(std::string_view menuKey);

    // Shows which menu is open, the back button while there is a page, and the small button unless the box is open.
    void refresh(std::string_view openMenu, bool pageShown, bool dialogueShown);

private:
    Ref<Clip> row_, back_, crest_, minimenu_;
    std::function<void()> unfold_;
    bool folded_ = false;
};

// Points at a button of the bar and says what it is good for.
class TipBubble : public Clip {
public:
    TipBubble(std::string key, double pointX);

private:
    // Slides aside, or moves to the top of the screen, while the hero, a person or a chest stands under it, and comes
    // back once clear. Where every place hides something, it keeps off the hero first.
    void keepClear();

    Ref<Panel> plate_;
    Ref<Clip> pointer_;
    double pointerX_ = 0;
};

}  // namespace vm
