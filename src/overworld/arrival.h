#pragma once

#include <memory>

#include "overworld/cell.h"

namespace vm {

class Maps;
class MapObject;

// Whether the party can work it now, and it may change the ground: a lever, a refillable stand, a torch to light, a
// block to push, a foe in sight to fight, a rock or tree that its tools clear, a lock that its key opens.
bool canBeWorked(const MapObject& object);

// Whether a hero on this cell can go on from the screen, over the ground's own slides and currents: walk off it (out
// by an open edge, through a door, a teleporter or a warp statue, or into the battle of an unseen foe), once he has
// cleared what clears its own cell (a rock, a lock, a foe in sight); or push a block; or get beside a lever, a stand or
// a torch while spikes or a gate stand shut at the edge of the ground that he walks.
bool canGoOnFrom(const Maps& screen, Cell from);

// Where a hero whom a save puts on `saved` is to stand: there, if he can go on from it; otherwise on the nearest plain
// cell from which he can. `offGrid` says that the save gave no cell of this screen.
Cell arrivalFor(const Maps& screen, Cell saved, bool offGrid);

class WaysOn;

// The same rule for one screen as it stands now, to be asked of many cells: what it has worked out of the screen's
// ground and pushes is kept between them.
class Arrivals {
public:
    explicit Arrivals(const Maps& screen);
    ~Arrivals();

    Cell arrivalFor(Cell saved, bool offGrid) const;

private:
    std::unique_ptr<const WaysOn> ways_;
};

}  // namespace vm
