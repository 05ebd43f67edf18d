#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/figure.h"

// How foes are drawn: in battle, as icons and on the map. docs/content/foes.md lists the tags that a rig can read.
namespace vm {

class Random;
struct FigureState;
struct FoeRecord;

// The rig and the look of one figure.
struct FoeCostume {
    std::string rig;
    Look look;
    std::string palette = "none";  // of its clips' effects
};

// How the figures of one clip prefix are dressed.
struct FoeArt {
    std::string_view rig;
    // The species' tags in the order of their skins. With several skins each, these add "v1", "v2" and so on.
    std::vector<std::string_view> species;
    // The palette that is `$own` in the effects of each species, in the same order.
    std::vector<std::string_view> palettes;
    int skinsEach = 1;
    std::vector<std::pair<int, std::string_view>> otherSkins;
    // Draws the fields that an entrance clip would, for a figure that has had no entrance: an icon, a summon.
    std::function<void(FigureState&, Random&)> rollVariants;
    // The last word on the costume, for a family that needs more than tags, or has a rig for each species.
    std::function<void(const FigureState&, FoeCostume&)> adjust;
};

// Defining one of these dresses every clip of a prefix.
struct FoeLook {
    FoeLook(std::string_view prefix, FoeArt art);
};

// What a figure of this prefix wears in this state; the rig's name is empty if the prefix has no FoeLook.
FoeCostume foeCostume(std::string_view prefix, const FigureState& state);

// A foe outside any battle, standing still at the size of its drawing. Skin 0 is the class's first.
Ref<Figure> foeFigure(const FoeRecord& foe, int skin = 0);

// A foe waiting on a map, idling, with its feet on the origin. Empty if no foe class has that name.
Ref<Figure> foeMapFigure(std::string_view foeClass);

}  // namespace vm
