// The ways off a map screen: edges, doors, warps and battles.
#include "overworld/hub/map_menu.h"
#include "overworld/map_flags.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/swisher.h"
#include "shell/flags.h"
#include "shell/game.h"

namespace vm {

namespace {

// Both the grid and the maze close on themselves.
int wrapped(int value, int count) {
    // This corrects a single step over the edge: with a count of 20, both -1 and -5 give 19, and
    // 20 gives 0.
    return value < 0 ? count - 1 : value >= count ? 0 : value;
}

}  // namespace

// Gives nothing for no direction, for a map without a place on the grid, and for a neighbour
// without a layout.
std::optional<int> Maps::mapBeyond(Dir edge) const {
    if (edge == Dir::NONE || !World::placeOf(layout.map)) return std::nullopt;
    const int map = World::mapAt(World::placeBeyond(*World::placeOf(layout.map), edge));
    return findLayout(map) ? std::optional(map) : std::nullopt;
}

bool Maps::startBattle(int marker) {
    const MapBattle* battle = MapData::battle(marker);
    // A refusal comes before any state is touched, so the caller can go on as if the marker were
    // not there.
    if (!battle || !battle->chosenFormation()) return false;
    Game::battleNo = marker;
    Game::mapNo = layout.map;
    interact = Dir::NONE;
    fader->gotoAndPlay("fadeOut2");
    return true;
}

void Maps::takeDoor(const DoorLink& link) {
    // The first door taken wins; later calls are ignored until nextMap empties doorDetails.
    if (doorDetails) return;
    doorDetails = link;
    fader->gotoAndPlay("door" + std::to_string(link.fade));
    playSound(link.sound);
}

void Maps::nextMap() {
    blockDataLoad.clear();
    treasures = 0;
    treasureSoundPlayed = false;

    // This must come before the exchange below, because destination still reads doorDetails.
    const int map = destination();
    const std::optional<DoorLink> door = std::exchange(doorDetails, std::nullopt);
    MapMenu::faderFrame = fader->currentFrame();
    if (warpID >= 0) {
        player->cell = tempWarpData.cell;
        player->facing = Dir::DOWN;
        MapMenu::faderFrame = Swisher::kAfterWarp;
    } else if (door) {
        // Doors mark the map twice over: here for the screen being left, and again after setMapXY
        // for the one being entered.
        markVisited();
        player->cell = door->cell;
        // Fades 1 and 2 keep the hero's facing, higher ones turn him down. Odd fades reopen with
        // the iris and even ones with the glare, so fade 3 does both: facing down, iris.
        if (door->fade > 2) player->facing = Dir::DOWN;
        MapMenu::faderFrame = door->fade % 2 == 1 ? Swisher::kAfterIris : Swisher::kAfterGlare;
    } else {
        leaveByEdge();
    }
    setMapXY(map);
    if (warpID < 0) markVisited();
    minimapCoords = {mapX, mapY};
    Flags::setFlagsOnMapChange();
    hub.makeMap(map);
}

int Maps::destination() const {
    // A warp outranks a door, and a door outranks an edge. An edge with nothing beyond leads back
    // to the same map.
    if (warpID >= 0) return tempWarpData.map;
    if (doorDetails) return doorDetails->map;
    return mapBeyond(moveMap).value_or(layout.map);
}

void Maps::leaveByEdge() {
    if (layout.map == World::kMaze) {
        const Cell room = Cell{MapData::MX, MapData::MY} + moveMap;
        MapData::MX = wrapped(room.x, World::kMazeSize);
        MapData::MY = wrapped(room.y, World::kMazeSize);
    }
    // The hero steps in at the opposite side: column -1 becomes the last column, and the last
    // column plus one becomes 0.
    player->cell = {wrapped(player->cell.x, Constants::gridWidth), wrapped(player->cell.y, Constants::gridHeight)};
}

}  // namespace vm
