#pragma once

#include "overworld/hub/map_menu.h"

namespace vm {

// The cheats and challenges, as a page of the map menu. `MapMenu::openMenu("cheats")` opens it.
class CheatsMenu : public MenuPage {
public:
    CheatsMenu();
};

}  // namespace vm
