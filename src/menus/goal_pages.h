#pragma once

namespace vm {

class MapMenu;

// Pages of the goals selector, each defined in a file of its own.
void showBestiary(MapMenu& hub);
void showCards(MapMenu& hub);

}  // namespace vm
