/*
 * Resets, marks and queries the overworld's static records. A missing record counts as untouched,
 * so erasing a foe's entry is what brings it back.
 */
#include "overworld/world_state.h"

#include <algorithm>

#include "overworld/map_data.h"
#include "overworld/world_matrix.h"
#include "shell/options.h"

namespace vm {

namespace {

// Only entries of 3 go: {1: 3, 2: 2} becomes {2: 2}, so foe 1 stands again and foe 2 stays beaten.
void respawn(std::map<int, int>& foes) {
    std::erase_if(foes, [](const auto& foe) { return foe.second == WorldState::kRespawns; });
}

}  // namespace

void WorldState::resetWorld() {
    for (auto* lists : {&foeData, &chestData, &keyData, &torchData, &ladderData, &bushData, &rockData, &crystalData,
                        &snowData, &dirtData}) {
        lists->clear();
    }
    sceneData.clear();
    blockData.clear();
    blockDataLoad.clear();
    puzzleData.clear();
    switchData.clear();
    warpData = {{0, true}};
    touchedPlainTile = true;
    mapX = Constants::MAP_X;
    mapY = Constants::MAP_Y;
    MapData::initMapVars();
    mapVisits.assign(World::kMinimapRows, std::vector<bool>(World::kMinimapColumns));
}

void WorldState::setMapXY(int map) {
    if (const auto place = World::placeOf(map)) {
        mapX = place->x;
        mapY = place->y;
    }
}

void WorldState::markVisited() {
    // Rows from 10 on, the sea among them, are not recorded. Columns have no such limit: mapX 13
    // grows its row to 14 entries.
    if (mapX < 0 || mapY < 0 || mapY >= World::kMinimapRows) return;
    if (std::ssize(mapVisits) <= mapY) mapVisits.resize(mapY + 1);
    std::vector<bool>& row = mapVisits[mapY];
    if (std::ssize(row) <= mapX) row.resize(mapX + 1);
    row[mapX] = true;
}

bool WorldState::wasVisited(Cell place) {
    return place.x >= 0 && place.y >= 0 && place.y < std::ssize(mapVisits) &&
           place.x < std::ssize(mapVisits[place.y]) && mapVisits[place.y][place.x];
}

void WorldState::respawnFoes() {
    // The special areas come first because their foes respawn even when noGrinding ends the call.
    respawnFoesInSpecialAreas();
    if (Options::noGrinding) return;
    for (auto& [map, foes] : foeData) respawn(foes);
}

void WorldState::respawnFoesInSpecialAreas() {
    for (int map : {314, 198, 152, 317}) {
        // The contains() test keeps operator[] from creating an empty entry, which
        // allFoesDefeated() would take for a known map.
        if (foeData.contains(map)) respawn(foeData[map]);
    }
}

int WorldState::countFoesDefeated(int map) {
    if (!foeData.contains(map)) return 0;
    return static_cast<int>(
        std::ranges::count_if(foeData[map], [](const auto& foe) { return foe.second == kRespawns; }));
}

}  // namespace vm
