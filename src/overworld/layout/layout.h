#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/thing.h"
#include "overworld/layout/line_options.h"
#include "overworld/layout/theme.h"
#include "overworld/map_battle.h"
#include "overworld/world_matrix.h"
#include "runtime/geometry.h"

namespace vm {

// An object or a piece of scenery, as one line of a layout puts it down.
struct Placement {
    std::string name;  // "chest3"
    std::string kind;  // "chest"
    int index = 0;
    Cell cell;
    Point foot;        // scenery may stand between cells
    std::string look;  // the drawing, if the line names one
    LineOptions options;
    int line = 0;  // of the layout, for the checker's reports

    // A door's or a warp cat's far end ("to=38:12,5"), and where the hall receives one who comes back by a cat.
    std::optional<World::Spot> to;
    std::optional<Cell> arrive;

    // What a chest holds, if its line says ("holds=herb*2,luckyclover").
    Things holds;

    // The battle behind a foe marker, if its line gives one ("formation=road2 icon=BushGreen respawn").
    std::optional<MapBattle> battle;
};

// A terrain symbol that means the same in every theme.
struct Marking {
    char symbol;
    Tile::Code code;
    std::string_view picture;  // painted on the ground
    std::string_view tag;
};

// The cells and objects of one map screen; docs/content/maps.md describes the file.
struct Layout {
    static constexpr char kBare = '.', kUnderScenery = 'x', kGoal = 'O', kGlowTile = '*';

    static Layout parse(int map, const std::vector<ContentLine>& lines);

    int map = 0;
    std::string file;
    const Theme* theme = nullptr;
    bool dark = false;
    std::vector<std::string> groundRows, terrainRows;
    std::vector<Placement> objects, scenery;

    // Its place in the world matrix and its name on the minimap, if it has them; on the sea, the screens that its
    // left, right, upper and lower edges lead to.
    std::optional<Cell> place;
    std::string minimapName;
    std::optional<std::array<int, 4>> currents;

    // The background and music of the battles whose rows name none ("battles background=jungle_road music=NymphisFae").
    BattleDefaults battleDefaults;

    // For the checker: what the story must have given before the screen is reached, what it need not have given for
    // the screen and all it holds to be got at, and where a hero arrives from a screen that is still pending.
    std::vector<std::string> behind, without, pushed;
    std::vector<Cell> entrances;

    // Off the grid, both go on as they are at its edge.
    char groundAt(Cell cell) const;
    char terrainAt(Cell cell) const;

    // Null for bare ground, walls and props.
    const Marking* markingAt(Cell cell) const;

    // The walk code of a cell before any object takes it.
    Tile::Code codeAt(Cell cell) const;
};

// Every layout under content/maps by map number, read on first use.
std::map<int, Layout>& layouts();

// Null while the screen is pending.
const Layout* findLayout(int map);

}  // namespace vm
