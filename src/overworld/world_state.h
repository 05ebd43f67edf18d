#pragma once

#include <map>
#include <vector>

#include "overworld/cell.h"

namespace vm {

// What the overworld remembers between screens, battles and saves. `Maps` inherits it, so `Maps::foeData` is the
// usual spelling. The lists are sparse: a missing entry is a hole in the save, and means the same as 0 or false.
struct WorldState {
    // By map number, then by the number in the object's name.
    template <class T>
    using PerObject = std::map<int, std::map<int, T>>;

    static constexpr int kDropped = 1;   // a chest that has fallen into view
    static constexpr int kDone = 2;      // opened, cleared, lit, or beaten for good
    static constexpr int kRespawns = 3;  // a beaten foe that comes back

    static inline PerObject<int> foeData, chestData, keyData, torchData, ladderData, bushData, rockData, crystalData,
        snowData, dirtData;
    static inline PerObject<bool> sceneData;       // by scene id
    static inline PerObject<Cell> blockData;       // where the blocks stood when the screen's puzzle was solved
    static inline std::map<int, bool> puzzleData;  // by map number: its glow tiles are solved
    static inline std::map<int, bool> switchData;  // by switch id, for the whole world
    static inline std::map<int, bool> warpData{{0, true}};
    static inline std::vector<std::vector<bool>> mapVisits{10, std::vector<bool>(11)};  // by row, then column

    // Where a loaded game's blocks stood; only the first screen built takes them.
    static inline std::map<int, Cell> blockDataLoad;

    // The current screen's place in the world matrix, and the place that the minimap marks (-1, -1 for none).
    static inline int mapX = Constants::MAP_X;
    static inline int mapY = Constants::MAP_Y;
    static inline Cell minimapCoords{-1, -1};

    // The hero has stood on plain floor since the glow tiles last failed.
    static inline bool touchedPlainTile = true;

    // Reads an entry without creating it.
    template <class T>
    static T entry(const std::map<int, T>& list, int index) {
        const auto found = list.find(index);
        return found == list.end() ? T{} : found->second;
    }
    template <class T>
    static T entry(const PerObject<T>& lists, int map, int index) {
        const auto found = lists.find(map);
        return found == lists.end() ? T{} : entry(found->second, index);
    }

    // Forgets everything, for a new game.
    static void resetWorld();

    // Moves to the matrix cell of a map; a map outside the matrix changes nothing.
    static void setMapXY(int map);

    static void markVisited();
    static bool wasVisited(Cell place);

    // Brings back the beaten foes that respawn: everywhere, or only in the arena, the bunker and their like.
    static void respawnFoes();
    static void respawnFoesInSpecialAreas();

    // Counts the foes of a map that are beaten and will respawn.
    static int countFoesDefeated(int map);
    static bool allFoesDefeated(int map, int count) { return foeData.contains(map) && countFoesDefeated(map) == count; }
};

}  // namespace vm
