#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "widgets/controls.h"

// Pieces that the front end's panels share.
namespace vm {

// The size of a panel that stands both on the title and on the map.
inline constexpr Rect kPagePanel{0, 0, 960, 470};

// A tick box, or a button that is gold while chosen, for a control of `Settings`. Both follow the setting by
// themselves. The tick box brings its hint along at the row's end, unless told not to.
Toggle& addSwitch(Clip& parent, const Rect& box, std::string_view controlKey, bool withHint = true);
Button& addChoice(Clip& parent, const Rect& box, std::string_view controlKey);

// The font that a language's own name is written in.
Font fontOfLanguage(int language);

// A panel above a veil that keeps the pointer from everything else.
class Dialog : public Clip {
public:
    explicit Dialog(const Rect& box);

    Panel& panel;
    // Its way out, taken by the player's "back" as well: unless it offers another, it closes.
    std::function<void()> back;
};

// The dialog in front, of those that stand inside `screen`; null when none is open.
Dialog* frontDialog(Clip& screen);

// Asks a question, a key of the menus table. It closes on "no", and on "yes" if `confirmed` gives true.
Dialog& addQuestion(Clip& parent, Point centre, std::string key, std::function<bool()> confirmed,
                    std::function<void()> declined = {});

// Tells the player something, until "ok" is pressed.
Dialog& addNotice(Clip& parent, Point centre, std::string key);

}  // namespace vm
