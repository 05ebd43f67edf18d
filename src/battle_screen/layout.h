#pragma once

#include "runtime/geometry.h"
#include "widgets/gui.h"

// Where the parts of the battle screen stand. The bars keep to the edges of a wide screen; the commands and their
// lists stay in the middle, between the two sides.
namespace vm::BattleLayout {

inline constexpr double kEdge = 6;
inline constexpr double kUnderFoeBars = 50;
inline constexpr double kBottom = 556;
inline constexpr double kPartyWidth = 296;
inline constexpr double kCornerWidth = 192;  // the weather and the summon points, bottom right
inline constexpr Rect kCommands{310, 478, 484, kBottom - 478};

inline double left() {
    return GUI::screenArea().x + kEdge;
}
inline double right() {
    return GUI::screenArea().right() - kEdge;
}

// The middle of the face on the plate of standby hero 0 or 1, whose name stands under his bars.
inline Point standbySpot(int place) {
    return {left() + 38, 100.0 + 92 * place};
}
inline Rect standbyPlate(int place) {
    const Point spot = standbySpot(place);
    return {spot.x - 38, spot.y - 35, 76, 88};
}

}  // namespace vm::BattleLayout
