#pragma once

#include "runtime/clip.h"

namespace vm {

class Target;

enum class Resisted { Elements, Statuses, Debuffs };

// How a page draws its cells: how faint the icon of a cell with nothing to tell is, and how strong the light behind
// the icon of one that has something.
struct ResistanceLook {
    double quietIcon = 0.3;
    double glow = 0;
};
inline constexpr ResistanceLook kEquipmentPageLook{.quietIcon = 0.3, .glow = 0.5};
inline constexpr ResistanceLook kStatsPageLook{.quietIcon = 0.2, .glow = 0.6};

// Adds a caption and under it a row of icons, each with the percentage that the fighter resists and its name as a
// tooltip. A cell is named by its key ("fire", "burn", "attack2") and holds the sprite "icon", the label "figure" and,
// where the look has one and the fighter resists or suffers, the light "glow".
inline constexpr double kResistanceRowHeight = 72;
Clip& addResistanceRow(Clip& parent, Point topLeft, double width, const Target& fighter, Resisted what,
                       const ResistanceLook& look = {});

}  // namespace vm
