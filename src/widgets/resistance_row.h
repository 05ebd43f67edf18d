#pragma once

#include "runtime/clip.h"

namespace vm {

class Target;

enum class Resisted { Elements, Statuses, Debuffs };

// Adds a caption and under it a row of icons, each with the percentage that the fighter resists and its name as a
// tooltip. A cell is named by its key ("fire", "burn", "attack2") and holds the label "figure".
inline constexpr double kResistanceRowHeight = 72;
Clip& addResistanceRow(Clip& parent, Point topLeft, double width, const Target& fighter, Resisted what);

}  // namespace vm
