#pragma once

#include "menus/framed_page.h"

namespace vm {

// Opens "stats", "skills" or "equips" on a hero's page.
void openHeroMenu(MapMenu& hub, std::string_view menuKey, Player& hero);

// The left column of a hero's page: name, level and the figure, dressed as it is now.
inline constexpr double kHeroColumnWidth = 220;
void addHeroColumn(Clip& page, const Player& hero, double height = kPageSize.y - 32);

// A patch of lit ground for a figure whose feet are at `feet`.
void addSpotlight(Clip& well, Point feet, double radius);

// Each is defined beside its page.
void showStatsPage(MapMenu& hub, Player& hero);
void showSkillsPage(MapMenu& hub, Player& hero);
void showEquipsPage(MapMenu& hub, Player& hero);

}  // namespace vm
