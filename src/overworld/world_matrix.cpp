/*
 * Keeps the tables that turn screen numbers into places of the world matrix and back, and works
 * out where edges and warp cats lead. chart() fills one shared Atlas, a layout at a time; the
 * lookups go through chartedAtlas(), which has the layouts read first. A screen without a place
 * answers none, and a place without a screen -1.
 */
#include "overworld/world_matrix.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "overworld/layout/layout.h"
#include "shell/pending.h"

namespace vm::World {

namespace {

// Rows 10 to 14 are the sea, whose screens lead where their currents go.
constexpr int kFirstSeaRow = 10, kLastSeaRow = 14;

struct Warp {
    Spot destination;
    Cell inHub;
};

// The world as the layouts place it.
struct Atlas {
    std::map<int, Cell> places;
    std::map<Cell, int> maps;
    std::map<Cell, std::string> minimapNames;
    std::map<int, std::array<int, 4>> currents;
    std::map<int, Warp> warps;
};

// chart() must use this and not chartedAtlas(), which would ask for the layouts while they are
// still being read.
Atlas& atlas() {
    static Atlas charted;
    return charted;
}

// The layouts chart the world as they are read.
const Atlas& chartedAtlas() {
    layouts();
    return atlas();
}

}  // namespace

void chart(const Layout& layout) {
    Atlas& world = atlas();
    if (layout.place) {
        // The test comes before the first write, so a refused layout leaves the tables as they
        // were.
        if (world.maps.contains(*layout.place)) {
            throw ContentError(layout.file, 0, fmt::format("map {} has its place already", world.maps[*layout.place]));
        }
        world.places[layout.map] = *layout.place;
        world.maps[*layout.place] = layout.map;
        if (!layout.minimapName.empty()) world.minimapNames[*layout.place] = layout.minimapName;
    }
    if (layout.currents) world.currents[layout.map] = *layout.currents;
    if (layout.map != kWarpHub) return;
    for (const Placement& cat : layout.objects) {
        if (cat.kind == "cat" && cat.to && cat.arrive) world.warps[cat.index] = {*cat.to, *cat.arrive};
    }
}

bool isMap(int map) {
    return findLayout(map) || isPending("map", std::to_string(map));
}

std::vector<int> allMaps() {
    // The set lists a number once even if it is both built and pending, and puts the result in
    // ascending order.
    std::set<int> maps;
    for (const auto& [map, layout] : layouts()) maps.insert(map);
    for (const PendingItem& item : pendingItems()) {
        if (item.kind == "map") maps.insert(std::atoi(item.name.c_str()));
    }
    return {maps.begin(), maps.end()};
}

int mapAt(Cell place) {
    const auto found = chartedAtlas().maps.find(place);
    return found == chartedAtlas().maps.end() ? -1 : found->second;
}

std::optional<Cell> placeOf(int map) {
    const auto found = chartedAtlas().places.find(map);
    return found == chartedAtlas().places.end() ? std::nullopt : std::optional(found->second);
}

Cell placeBeyond(Cell place, Dir edge) {
    const int map = mapAt(place);
    if (map == kMaze || edge == Dir::NONE) return place;
    if (place.y == 6 && place.x >= 11 && place.x <= 16) {  // the glitch row folds back on itself
        if (map == 147 && edge == Dir::UP) return place + Dir::RIGHT;
        if (map == 148 && edge == Dir::DOWN) return place + Dir::LEFT;
        return place;
    }
    if (place.y >= kFirstSeaRow && place.y <= kLastSeaRow) {
        const auto sea = chartedAtlas().currents.find(map);
        if (sea == chartedAtlas().currents.end()) return place;
        // The currents hold one map number per edge. NONE has returned above, so subtracting 1
        // starts the index at the first real direction; a number without a place leaves the place
        // unchanged.
        return placeOf(sea->second[static_cast<int>(edge) - 1]).value_or(place);
    }
    // The result may be a place without a screen, for which mapAt() gives -1.
    return place + edge;
}

std::string_view placeName(Cell place) {
    const auto found = chartedAtlas().minimapNames.find(place);
    return found == chartedAtlas().minimapNames.end() ? std::string_view{} : found->second;
}

std::optional<Spot> warpTarget(int fromMap, int cat) {
    const auto warp = chartedAtlas().warps.find(cat);
    if (warp == chartedAtlas().warps.end()) return std::nullopt;
    // From map 17 a cat leads out to its destination; from any other map the same number leads
    // back to map 17, at inHub.
    return fromMap == kWarpHub ? warp->second.destination : Spot{kWarpHub, warp->second.inHub};
}

}  // namespace vm::World
