#pragma once

#include "items/thing.h"
#include "widgets/panel.h"

namespace vm {

class MapMenu;

// The box that shows what the party has got, what it has handed over for that, or what a quest asks for.
class TreasureMenu : public Panel {
public:
    // Grants the first three things, and shows them.
    static Ref<TreasureMenu> grant(MapMenu& hub, const Things& things, const Things& handedOver);

    // Shows the first three wants, and how many of each the party holds.
    static Ref<TreasureMenu> ask(MapMenu& hub, const Things& wants);

    TreasureMenu(MapMenu& hub, std::string title, double height, std::string_view closingSound);

    bool fadingIn() const { return alpha < 1; }
};

}  // namespace vm
