// Proves that a loaded game never traps the hero: wherever a save puts him, on any cell of any screen or off the grid,
// in a new game, late in the first quest and in the second, he stands where a way off the screen can be walked.
#include <set>

#include <fmt/format.h>

#include "harness/game_session.h"
#include "harness/maps/arrivals.h"
#include "harness/maps/story.h"
#include "overworld/arrival.h"
#include "overworld/layout/layout.h"
#include "overworld/maps.h"
#include "registry.h"
#include "runtime/random.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/pending.h"

namespace vm::dev {
namespace {

struct WorldState {
    const char* name;
    void (*enter)();
    bool allGatesOpen;  // otherwise a screen behind a gate of the story cannot have been reached, nor saved on
};

const WorldState kStates[] = {
    {"a new game", [] {}, false},
    {"late in the first quest", grantEverything, true},
    {"the second quest", [] { Main::newGamePlus(); }, false},
};

// Under the sanitizers a sample of the screens, which changes with the seed, so that in time every one is proven there.
constexpr int kScreensInSample = 16;
// Of the cells that a save leaves the hero on, those proven by the survey on each screen.
constexpr int kStayingInSample = 6;

void checkScreen(Run& run, GameSession& session, const WorldState& state, int map, Random& dice) {
    const std::string where = fmt::format("{}, {}", layouts().at(map).file, state.name);
    // Off the grid, the save's own check chooses the cell.
    Maps& screen = loadSavedOnto(session, map, {-1, -1});
    if (Game::maps->layout.map != map) return;  // sent on at once, as a door or a scene sends him
    // A screen whose floor no way leaves in this state cannot have been saved on in it: it is reached by a way that
    // this state does not have, such as the raft.
    const Footwear feet = Footwear::held();
    bool anyWayOff = false;
    for (int index = 0; index < Constants::gridSquares && !anyWayOff; ++index) {
        const Cell cell = Cell::ofIndex(index);
        anyWayOff = screen.grid.at(cell) == Tile::FLOOR && screen.grid.canStand(cell, feet) && canWalkOff(screen, cell);
    }
    if (!anyWayOff) return run.count("screens with no way off");
    if (!canWalkOff(screen, screen.heroCell()))
        run.problem(fmt::format("{}: a save off the grid puts the hero on {},{}, with no way off", where,
                                screen.heroCell().x, screen.heroCell().y));
    // Every cell by the rule that the load applies. Where it leaves him, the rule's own walk found a way off; where it
    // moves him, the cell it chose is proven by the survey, and so is a sample of the others, which the seed changes.
    std::vector<Cell> moved, stayed;
    std::set<Cell> chosen;
    for (int index = 0; index < Constants::gridSquares; ++index) {
        const Cell saved = Cell::ofIndex(index);
        const Cell arrival = arrivalFor(screen, saved, false);
        run.count("cells");
        (arrival == saved ? stayed : moved).push_back(saved);
        if (arrival != saved) chosen.insert(arrival);
    }
    for (int each = 0; each < kStayingInSample && !stayed.empty(); ++each)
        chosen.insert(stayed[dice.below(static_cast<int>(stayed.size()))]);
    for (const Cell arrival : chosen) {
        run.count("cells proven");
        if (!canWalkOff(screen, arrival))
            run.problem(fmt::format("{}: a save puts the hero on {},{}, with no way off", where, arrival.x, arrival.y));
    }
    if (moved.empty()) return;
    // One of them loaded, by the real path: what moves on the screen may have moved off its cell by now, so it is
    // the cell he lands on that must have a way off.
    const Cell saved = moved[dice.below(static_cast<int>(moved.size()))];
    Maps& loaded = loadSavedOnto(session, map, saved);
    run.count("loads");
    if (loaded.layout.map == map && !canWalkOff(loaded, loaded.heroCell()))
        run.problem(fmt::format("{}: a save on {},{} puts the hero on {},{}, with no way off", where, saved.x, saved.y,
                                loaded.heroCell().x, loaded.heroCell().y));
}

const Step kArrivals{"check", "arrivals", [](Run& run) {
                         GameSession session;
                         session.setParty({1, 5, 2, 4, 3}, 30);
                         Random dice(run.args.seed);
                         std::vector<int> screens;
                         for (const auto& [map, layout] : layouts()) {
                             if (!isPending("map", std::to_string(map))) screens.push_back(map);
                         }
                         for (const WorldState& state : kStates) {
                             state.enter();
                             std::vector<int> sample = screens;
                             if (run.args.quick) {
                                 for (std::size_t index = 0; index + 1 < sample.size(); ++index)
                                     std::swap(sample[index],
                                               sample[index + dice.below(static_cast<int>(sample.size() - index))]);
                                 sample.resize(std::min<std::size_t>(sample.size(), kScreensInSample));
                             }
                             for (const int map : sample) {
                                 if (!state.allGatesOpen && !layouts().at(map).behind.empty()) continue;
                                 checkScreen(run, session, state, map, dice);
                                 run.count("screens");
                             }
                         }
                     }};

}  // namespace
}  // namespace vm::dev
