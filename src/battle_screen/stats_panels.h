#pragma once

#include <functional>

#include "widgets/panel.h"

namespace vm {

class Foe;
class Player;

// A hero's stats with what makes them up, and his resistances.
Ref<Panel> makeHeroStats(const Player& hero, std::function<void()> close);

// What the party knows of a foe. Without `close` it is only a glimpse, and takes no input.
Ref<Panel> makeFoeStats(Foe& foe, std::function<void()> close);

}  // namespace vm
