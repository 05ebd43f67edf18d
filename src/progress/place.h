#pragma once

#include <string>
#include <string_view>

// Where the hero is, as the rules and the saves consult it. The map screens set it: overworld/map_data.h.
namespace vm::MapData {

// The areas. Each is also the key of its name in the names table.
inline constexpr std::string_view HOPE_HARBOR = "HOPE_HARBOR", WILD_TROPICS = "WILD_TROPICS",
                                  GRAND_GALLERY = "GRAND_GALLERY", ICE_CAVE = "ICE_CAVE",
                                  THE_WASTELANDS = "THE_WASTELANDS", IRON_FORTRESS = "IRON_FORTRESS",
                                  GREENWOOD_VILLAGE = "GREENWOOD_VILLAGE", MYSTIC_WOODS = "MYSTIC_WOODS",
                                  FORGOTTEN_RUINS = "FORGOTTEN_RUINS", RAINBOW_RIVER = "RAINBOW_RIVER",
                                  FROZEN_VALLEY = "FROZEN_VALLEY", REDPINE_TOWN = "REDPINE_TOWN",
                                  THE_RAPTURE = "THE_RAPTURE", LAVA_LAKE = "LAVA_LAKE",
                                  UNKNOWN_LOCATION = "UNKNOWN_LOCATION", WARP_ZONE = "WARP_ZONE",
                                  GLITCH_ZONE = "GLITCH_ZONE", FREEZEFLAME_DUNGEON = "FREEZEFLAME_DUNGEON",
                                  MINESHAFT_MAZE = "MINESHAFT_MAZE", DEATHLY_HOLLOWS = "DEATHLY_HOLLOWS",
                                  CRYSTAL_CAVERNS = "CRYSTAL_CAVERNS", TEMPLE_OF_TRIALS = "TEMPLE_OF_TRIALS",
                                  GLITCH_ZONE_2 = "GLITCH_ZONE_2", WORMHOLE = "WORMHOLE", THE_SEA = "THE_SEA",
                                  DATA_BUNKER = "DATA_BUNKER", BATTLE_ARENA = "BATTLE_ARENA",
                                  LIBRARY = "GREENWOOD_LIBRARY";

inline int mapNo = 0;
inline std::string area;  // empty before the first screen of a game
inline int areaNo = 0;    // the picture on a save slot

}  // namespace vm::MapData
