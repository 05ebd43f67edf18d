#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "harness/maps/survey.h"
#include "playthrough/fight.h"
#include "playthrough/strides.h"

namespace vm {
class MapObject;
class MapText;
}  // namespace vm

namespace vm::dev {

class Pilot;

// A camp met on a save that fells the party is met again from it, up to so many times in all, and then left be.
inline constexpr int kCampTries = 3;

// Gets about the map by clicking on cells. It finds its own way over a screen: it fights the foes, digs the dirt and
// pushes the blocks that are in the way, rides the ice, the boosters and the pads, throws the switches that may open a
// gate, and reads whatever it is shown. What cannot be done is a `Fault`.
class Walker {
public:
    explicit Walker(Pilot& pilot) : pilot_(pilot) {}

    // Runs before every battle that the walker picks.
    std::function<void()> beforeBattle;

    std::vector<FightReport> fights;

    // Brings the game back from a save once the party has fallen in a battle that may be lost; while it is empty, a
    // fall ends the run.
    std::function<void()> wayBack;

    // A save made before a camp, and the way back to it. With both set, a camp that fells the party is met again from
    // the save, as a player would, a few times at most, and then left be.
    std::function<void()> saveBeforeCamp, backToCampSave;

    // Sees each page of a talk or a scene before the click that turns it; a page that is still being typed is seen
    // again once it is whole.
    std::function<void(const MapText&)> onPage;

    // Reads, fights and waits until the hero stands still and takes orders.
    void settle();

    // Goes to a neighbouring screen by the nearest edge or door that leads there, or by the exit on this cell.
    void goTo(int map, std::optional<Cell> exit = {});

    // Goes from room to room of the mine's maze, whose rooms all share one screen, to the room at this column and row,
    // by the open sides of the rooms between.
    void crossMaze(Cell room);

    // Takes a door of this screen, such as "door2", where the screen that it leads to has other doors too.
    void goThrough(const std::string& door);

    // Walks up to an object of the layout, such as "npc2", and uses it.
    void use(const std::string& name);

    // Talks to everyone, opens every chest, empties every pedestal and fights every foe that can be got at, leaving out
    // the objects named. A foe that comes back is fought again only when it stands in the way. A camp met on a save
    // that felled the party every time is left be from then on, with whatever lies behind it.
    void explore(const std::set<std::string>& except = {});

    // Asks a warp cat of this screen, such as "cat3", to take the hero where it leads: from its screen up to the
    // Catwalk, or from the Catwalk down to its screen.
    void warpBy(const std::string& cat);

    // Leaves a camp of this screen be from now on, with whatever lies behind it, as one that felled the party every
    // time it was met.
    void leaveBe(const std::string& camp);

    // Whether an object of this screen, such as a camp, is still there to be used.
    bool stands(const std::string& name) const;

    // Solves the screen's blocks, or its glow tiles if none of them has been stepped on.
    void solvePuzzle();

    // Steps off a pier onto the nearest water beside one, where the hero takes to his raft.
    void takeToTheWater();

private:
    // The first thing that must be done on the way to somewhere.
    struct Lead {
        Cell goal;
        std::optional<Cell> hindrance;  // a foe or an obstacle
        std::vector<Survey::Approach> pushes;
        std::vector<Stride> strides;  // clicks before the one on the goal, each ending where the ground lets go
        int length = 0;
    };

    std::optional<Lead> findLead(const std::vector<Cell>& goals) const;
    std::optional<Lead> findRide(const WalkGrid& grid, const std::set<Cell>& hindrances,
                                 const std::vector<Cell>& goals) const;
    const Strides& stridesOn(const WalkGrid& grid, Cell hero) const;
    std::optional<Cell> clearWayTo(const std::function<std::vector<Cell>()>& goals);
    bool throwSwitch(std::set<std::string>& thrown);
    std::vector<Cell> waysTo(int map) const;
    void headOff(const std::function<std::vector<Cell>()>& ways, const std::function<bool()>& gone);
    std::map<Cell, Cell> inwardDoors() const;
    bool invites(const MapObject& object) const;
    bool tryToUse(const std::string& name);
    bool meetCamp(const std::string& name, bool pastAFoe);
    void approach(Cell cell);
    void click(Cell cell);
    void walkTo(Cell cell);
    void ride(const Stride& stride);
    void push(const std::vector<Survey::Approach>& pushes);
    void readOn();

    Pilot& pilot_;
    std::set<std::pair<int, std::string>> used_;
    std::set<std::pair<int, std::string>> unbeaten_;  // camps, by screen, that felled the party every time
    mutable std::map<std::tuple<WalkGrid, Footwear, std::map<Cell, Cell>, Cell>, Strides> strides_;
};

}  // namespace vm::dev
