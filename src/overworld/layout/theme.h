#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/pictures.h"
#include "overworld/walk_grid.h"
#include "runtime/color.h"

namespace vm {

// What the symbols of a layout look like in one kind of place; see docs/content/maps.md.
struct Theme {
    enum class Pattern { NONE, PLANKS, TILES, CHECKS, COBBLES, BRICKS, STRIPES, CRAGS, RIPPLES };

    struct Band {
        Color color;
        double width = 0;
    };
    struct Scatter {
        std::string picture;
        double percent = 0;  // of the cells that get one
    };

    // A ground or a wall: cells of one symbol are painted as one shape.
    struct Material {
        char symbol = 0;
        Tile::Code code = Tile::FLOOR;
        bool square = false;
        bool stilts = false;  // it stands on posts over the water
        Color fill;
        std::vector<Color> patches;
        std::vector<Band> rims;   // outside the shape, widest first
        std::vector<Band> bands;  // inside it, widest first
        std::vector<Band> faces;  // a wall's front from the foot up; each width is the height at which it ends
        Pattern pattern = Pattern::NONE;
        Color line;
        std::vector<Scatter> scatter;
    };

    // Something that stands on each cell of its symbol and blocks it.
    struct Prop {
        char symbol = 0;
        std::vector<std::string> pictures;
        std::vector<std::string> low;  // used where a tall one would hide open ground
        double jitter = 0;
        bool joined = false;         // drawn with the tags "east" and "south" where its like stands there
        std::optional<Color> shade;  // of the ground under a stand of them
    };

    // Reads content/maps/themes/<name>.theme once and keeps it.
    static const Theme& named(std::string_view name);

    Tags tags;
    std::vector<Material> grounds, walls;  // in the order of painting
    std::vector<Prop> props;

    // Null if the theme does not define the symbol.
    const Material* ground(char symbol) const;
    const Material* wall(char symbol) const;
    const Prop* prop(char symbol) const;
};

}  // namespace vm
