#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/clip.h"
#include "runtime/stage.h"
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

    // The middle of the top edge of the button that a tip about a menu points at: the menu's own while the bar is up,
    // rising with the bar as it comes back, and the Menu button while the bar is folded away, since that is where the
    // player goes for it then.
    Point tipTarget(std::string_view menuKey) const;
    // While the bar is folded away, the Menu button in the window's corner, in the bar's own space.
    std::optional<Rect> foldedButton() const;

    // Shows which menu is open, the back button while there is a page, and the small button unless the box is open.
    void refresh(std::string_view openMenu, bool pageShown, bool dialogueShown);

private:
    Ref<Clip> row_, back_, crest_, minimenu_;
    std::function<void()> unfold_;
    bool folded_ = false;
};

// Points at a button of the bar and says what it is good for. It follows the bar: folded away, it points at the Menu
// button instead.
class TipBubble : public Clip {
public:
    // Its words stand this long, over one screen or several, and then fade, leaving the pointer bobbing over the button
    // until the player has used what it points at: a tip read once hides nothing of the map after that.
    static constexpr int kTicksToRead = 8 * kTicksPerSecond;

    TipBubble(const MenuBar& bar, std::string key, std::string_view menuKey);

private:
    // Slides aside, or stands higher, its pointer still on its button, while the hero, a person, a chest or a puzzle's
    // block, switch or stand is under it, and comes back once clear; by the Menu button in the corner it may also stand
    // beside the button. Where every place hides something other than the hero, its words wait; where the hero alone,
    // he shows through.
    void keepClear();
    void bob();

    std::string key_;

    const MenuBar& bar_;
    std::string menuKey_;
    Ref<Panel> plate_;
    Ref<Clip> pointer_;
    // How much of the plate shows: 1 while it is read, falling to 0 once it has been.
    double words_ = 1;
    bool read_ = false;
    int bobTicks_ = 0;
};

}  // namespace vm
