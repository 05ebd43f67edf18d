#include "overworld/world_matrix.h"

#include <algorithm>

namespace vm::World {

namespace {

constexpr int kColumns = 19;
constexpr int kRows = 16;

// The first eleven columns of the first ten rows are the overworld; the rest are interiors, dungeons and the sea.
// clang-format off
constexpr int kMatrix[kRows][kColumns] = {
    { 40,  41,  42,  87,  88,  72,  73,  74,  75,  70,  71, 151, 150, 152, 153, 154, 155,  17,  -1},
    { 37,  38,  39,  86,  76,  77,  78,  79,  80,  68,  69, 156, 157, 158, 207, 208, 209, 210,  -1},
    { 33,  34,  35,  36,  81,  82,  83,  84,  85,  66,  67,  -1,  -1, 206,  -1,  -1, 191, 195,  -1},
    { 29,  30,  31,  32,  44,  51,  52,  53,  54,  64,  65,  -1, 203, 204, 205, 198, 192, 193, 194},
    { 25,  26,  27,  28,  45,  55,  56,  57,  58,  62,  63,  -1, 200, 201, 202, 197, 190, 196,  -1},
    { 21,  22,  23,  24,  46,  47,  48,  49,  50,  60,  61,  18,  19,  20, 140, 141, 142,  -1,  -1},
    { 89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99, 143, 144, 145, 146, 147, 148,  -1,  -1},
    {100, 101, 102, 109, 110, 111, 118, 119, 120, 121, 122, 139, 137, 212, 215, 216, 217, 218, 219},
    {103, 104, 105, 112, 113, 114, 123, 124, 125, 126, 127, 138,  -1, 213, 214, 337, 338, 339,  -1},
    {106, 107, 108, 115, 116, 117, 128, 129, 130, 131, 132, 324, 166,  -1,  -1,  -1,  -1,  -1,  -1},
    { -1,  -1,  -1, 300,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1},
    {315,  -1, 304, 302, 301,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1},
    {316,  -1, 306, 303, 305,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1},
    {317,  -1,  -1, 308, 307,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1},
    {313,  -1,  -1, 309,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1},
    {314,  -1, 312, 310, 311,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1},
};
// clang-format on

constexpr std::string_view kPlaceNames[kMinimapRows][kMinimapColumns] = {
    {"GRAND_GALLERY", "GRAND_GALLERY", "GRAND_GALLERY", "FORGOTTEN_RUINS", "FORGOTTEN_TEMPLE", "MYSTIC_WOODS",
     "MYSTIC_WOODS", "WITCHES_HOUSE", "MYSTIC_WOODS", "MYSTIC_WOODS", "BAMBOO"},
    {"GRAND_GALLERY", "GRAND_GALLERY", "GRAND_GALLERY", "FORGOTTEN_RUINS", "FORGOTTEN_RUINS", "MYSTIC_WOODS",
     "MYSTIC_WOODS", "MYSTIC_WOODS", "MYSTIC_WOODS", "MIRETHS_HOUSE", "BAMBOO"},
    {"FARMERS_MARKET", "HOPE_HARBOR", "EQUIP_SHOP", "DUNGEON_IN", "RAFT_MAKER", "MYSTIC_WOODS", "MYSTIC_WOODS",
     "MYSTIC_WOODS", "MYSTIC_WOODS", "GREENWOOD_VILLAGE", "ITEM_FOOD_SHOPS"},
    {"WILD_TROPICS", "WILD_TROPICS", "WILD_TROPICS", "CAMPSITE", "ICE_CAVE_OUT", "IRON_FORTRESS", "IRON_FORTRESS",
     "PRISON", "IRON_FORTRESS", "LIBRARY", "EQUIP_SHOP"},
    {"WILD_TROPICS", "WILD_TROPICS", "ITEM_FOOD_SHOPS", "HOPE_HARBOR", "THE_WASTELANDS", "IRON_FORTRESS",
     "IRON_FORTRESS", "IRON_FORTRESS", "IRON_FORTRESS", "GREENWOOD_VILLAGE", "GREENWOOD_VILLAGE"},
    {"JERRYS_HOUSE", "DRAVIKS_HOUSE", "HOPE_HARBOR", "ICE_CAVE_IN", "THE_WASTELANDS", "THE_WASTELANDS",
     "THE_WASTELANDS", "THE_WASTELANDS", "DUNGEON_IN", "RAINBOW_RIVER", "RAINBOW_RIVER"},
    {"FROZEN_VALLEY", "RIVER", "RAINBOW_GATE", "RIVER", "RIVER", "RIVER", "RIVER", "RIVER", "RIVER", "RAINBOW_RIVER",
     "RAINBOW_RIVER"},
    {"FROZEN_VALLEY", "FROZEN_VALLEY", "FROZEN_VALLEY", "FOOD_SHOP", "GRAVEYARD", "ITEM_SHOP", "THE_RAPTURE",
     "THE_RAPTURE", "THE_RAPTURE", "THE_RAPTURE", "TEMPLE_OF_TRIALS"},
    {"FROZEN_VALLEY", "FROZEN_VALLEY", "CAMPSITE", "EQUIP_SHOP", "GRAVEYARD", "REDPINE_TOWN", "THE_RAPTURE",
     "THE_RAPTURE", "FINAL_DESTINATION", "CAMPSITE", "LAVA_LAKE"},
    {"FROZEN_VALLEY", "FROZEN_VALLEY", "FROZEN_VALLEY", "REDPINE_TOWN", "REDPINE_TOWN", "DUNGEON_IN", "THE_RAPTURE",
     "THE_RAPTURE", "THE_RAPTURE", "LAVA_LAKE", "LAVA_LAKE"},
};

constexpr std::pair<int, int> kMapRanges[] = {{17, 42},   {44, 132},  {137, 148}, {150, 210}, {212, 219},
                                              {300, 317}, {320, 324}, {326, 333}, {335, 339}};

// The currents of the sea: where the left, right, upper and lower edge of each of its screens lead.
struct Currents {
    int map;
    int beyond[4];
};
constexpr Currents kSea[] = {
    {300, {300, 300, 115, 302}}, {302, {304, 302, 300, 302}}, {304, {302, 302, 300, 306}}, {306, {304, 303, 304, 304}},
    {303, {306, 305, 300, 302}}, {305, {303, 303, 301, 307}}, {301, {303, 305, 300, 305}}, {307, {308, 303, 305, 303}},
    {308, {306, 307, 302, 309}}, {309, {308, 307, 308, 310}},
};

struct Warp {
    Spot destination;
    Cell inHub;
};
constexpr Warp kWarps[] = {
    {{38, {12, 5}}, {4, 5}},  {{22, {7, 8}}, {6, 5}},   {{32, {15, 9}}, {5, 6}},  {{47, {7, 7}}, {7, 6}},
    {{83, {10, 3}}, {10, 5}}, {{104, {3, 4}}, {11, 6}}, {{113, {9, 6}}, {12, 5}}, {{66, {15, 7}}, {9, 6}},
    {{60, {2, 7}}, {8, 5}},   {{125, {5, 6}}, {13, 6}}, {{197, {9, 8}}, {17, 6}}, {{310, {4, 9}}, {14, 5}},
};

}  // namespace

bool isMap(int map) {
    return std::ranges::any_of(kMapRanges, [map](auto range) { return map >= range.first && map <= range.second; });
}

std::vector<int> allMaps() {
    std::vector<int> maps;
    for (auto [first, last] : kMapRanges) {
        for (int map = first; map <= last; ++map) maps.push_back(map);
    }
    return maps;
}

int mapAt(Cell place) {
    return place.x >= 0 && place.x < kColumns && place.y >= 0 && place.y < kRows ? kMatrix[place.y][place.x] : -1;
}

std::optional<Cell> placeOf(int map) {
    if (map < 0) return std::nullopt;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            if (kMatrix[y][x] == map) return Cell{x, y};
        }
    }
    return std::nullopt;
}

Cell placeBeyond(Cell place, Dir edge) {
    const int map = mapAt(place);
    if (map == kMaze || edge == Dir::NONE) return place;
    if (place.y == 6 && place.x >= 11 && place.x <= 16) {  // the glitch row folds back on itself
        if (map == 147 && edge == Dir::UP) return place + Dir::RIGHT;
        if (map == 148 && edge == Dir::DOWN) return place + Dir::LEFT;
        return place;
    }
    if (place.y >= 10 && place.y <= 14) {
        const auto* sea = std::ranges::find(kSea, map, &Currents::map);
        return sea == std::end(kSea) ? place : *placeOf(sea->beyond[static_cast<int>(edge) - 1]);
    }
    return place + edge;
}

std::string_view placeName(Cell place) {
    const bool shown = place.x >= 0 && place.x < kMinimapColumns && place.y >= 0 && place.y < kMinimapRows;
    return shown ? kPlaceNames[place.y][place.x] : std::string_view{};
}

std::optional<Spot> warpTarget(int fromMap, int cat) {
    if (cat < 0 || cat >= std::ssize(kWarps)) return std::nullopt;
    return fromMap == kWarpHub ? kWarps[cat].destination : Spot{kWarpHub, kWarps[cat].inHub};
}

}  // namespace vm::World
