#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "harness/game_session.h"
#include "harness/maps/survey.h"
#include "overworld/world_matrix.h"

namespace vm {
class MapObject;
struct DoorLink;
class Maps;
struct Item;
}  // namespace vm

namespace vm::dev {

// The screen as it stands now.
ScreenModel modelOf(const Maps& screen);

// Plays the world from a new game on the real screens, taking everything that it can reach and winning every battle.
// It goes round after round; what a round finds is only handed over at its end, so that each round shows where a hero
// can get to, and back from, with no more than he had.
class Explorer {
public:
    // An object of a screen.
    using Name = std::pair<int, std::string>;

    // `without` names an item that it never gets, or a formation that it never fights.
    explicit Explorer(World::Spot start, std::string without = {});

    // Plays on until a round finds nothing new. May be called again after handing the party more.
    void explore();

    // Also sets out from this cell in every later round.
    void addEntrance(World::Spot spot) { starts_.push_back(spot); }

    // Screens that the hero never enters, however the ways lead.
    std::function<bool(int map)> shut;

    std::set<int> screensReached, puzzlesSolved;
    std::set<Name> seen, reached;  // of the objects that a hero should be able to get at
    std::set<std::string> problems;

private:
    // How the switches and refillable pedestals stand, by id.
    using Setting = std::map<int, bool>;
    struct Stance {
        Setting setting;
        Cell hero;
        auto operator<=>(const Stance&) const = default;
    };

    void playRound();
    void findStranded();
    void visit(World::Spot entry);
    void notePushFree(const Maps& screen, const Survey& survey);
    std::set<Setting> settingsOnEntry(World::Spot entry);
    Maps& build(World::Spot entry, const Stance& stance);
    bool arrivesSoundly(World::Spot entry, Maps& screen);
    bool act(Maps& screen, const Survey& survey);
    bool use(Maps& screen, MapObject& object, const Survey::Approach& approach);
    bool fight(const MapObject& marker);
    bool solvePuzzles(Maps& screen, const Survey& survey);
    bool tryLayouts(Maps& screen, const Survey& survey);
    std::vector<Stance> toggles(Maps& screen, const Survey& survey, const Stance& stance);
    void followWaysOut(World::Spot entry, Maps& screen, const Survey& survey);
    void followExit(World::Spot entry, Maps& screen, Cell cell, Dir edge);
    static World::Spot arrivalBy(const DoorLink& link);
    void noteFlaws(int map, const Survey& survey);
    void problem(int map, const std::string& what);

    GameSession session_;
    std::vector<World::Spot> starts_;
    std::string without_;
    std::set<Name> used_;
    std::set<std::pair<int, int>> beaten_;       // by map and foe
    std::set<int> placed_;                       // the refillable pedestals whose item is accounted for
    std::set<int> laidOutAtOnce_;                // the same, whose layouts `tryLayouts` tries all together
    std::map<int, int> layoutsTried_;            // by map: with how many of their item
    std::map<int, Setting> fullestLayout_;       // by map: its many stands filled as far as the party's items go
    std::map<int, std::set<Setting>> leftWith_;  // by map: the settings in which it could be left

    // Of the running round.
    std::map<World::Spot, std::set<World::Spot>> leadsTo_;
    std::set<World::Spot> fruitful_;
    std::map<Item*, int> gains_;
    std::set<Name> victories_;  // by map and formation
    std::set<Name> talkedTo_;
};

}  // namespace vm::dev
