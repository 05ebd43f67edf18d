#pragma once

namespace vm {

class MapMenu;

// Opens the items menu on its food.
void openFoodPage(MapMenu& hub);

}  // namespace vm
