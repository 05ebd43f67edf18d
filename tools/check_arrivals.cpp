// Proves that a loaded game never traps the hero: wherever a save puts him, on any cell of any screen or off the grid,
// in a new game, late in the first quest and in the second, he stands where he can go on, by walking off the screen
// or by working what opens a way, and he is moved only from where he could not.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "front_end/save/saved_game.h"
#include "harness/game_session.h"
#include "harness/maps/arrivals.h"
#include "harness/maps/explorer.h"
#include "harness/maps/story.h"
#include "overworld/arrival.h"
#include "overworld/layout/layout.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/world_matrix.h"
#include "registry.h"
#include "runtime/fault.h"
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

// Where a loaded hero stands: where he can go on; where he cannot, and no game that was played can have put him, as
// only an edited or damaged save does; or where he is trapped.
enum class Standing { FREE, NEVER_REACHED, TRAPPED };

class ArrivalCheck {
public:
    ArrivalCheck(Run& run, GameSession& session, const WorldState& state)
        : run_(run), session_(session), state_(state), world_(worldAsItStands()) {}

    void check(int map) {
        where_ = fmt::format("{}, {}", layouts().at(map).file, state_.name);
        proven_.clear();
        // Off the grid, the save's own check chooses the cell.
        Maps* screen = &load(map, {-1, -1});
        if (screen->layout.map != map) return;  // sent on at once, as a door or a scene sends him
        // A screen that no way leaves in this state cannot have been saved on in it: it is reached by a way that this
        // state does not have, such as the raft.
        bool anyWayOff = false;
        for (int index = 0; index < Constants::gridSquares && !anyWayOff; ++index) {
            const Cell cell = Cell::ofIndex(index);
            anyWayOff = screen->grid.at(cell) == Tile::FLOOR && screen->grid.canStand(cell, Footwear::held()) &&
                        canWalkOff(*screen, cell, false);
        }
        if (!anyWayOff) return run_.count("screens with no way off");
        run_.count("screens");
        if (proveFree(map, screen, screen->heroCell()) != Standing::FREE)
            problem(fmt::format("a save off the grid puts the hero on {},{}, where he cannot go on",
                                screen->heroCell().x, screen->heroCell().y));

        // Every cell, by the rule that the load applies.
        std::map<Cell, std::vector<Cell>> arrivals;
        std::vector<Cell> moved;
        auto rule = std::make_unique<const Arrivals>(*screen);
        for (int index = 0; index < Constants::gridSquares; ++index) {
            const Cell saved = Cell::ofIndex(index);
            const Cell arrival = rule->arrivalFor(saved, false);
            arrivals[arrival].push_back(saved);
            run_.count("cells");
            if (arrival == saved) continue;
            moved.push_back(saved);
            // He is moved only from where he could not walk off.
            if (screen->grid.canStand(saved, Footwear::held()) && canWalkOff(*screen, saved))
                problem(fmt::format("a save on {},{} moves the hero to {},{}, though he could walk off", saved.x,
                                    saved.y, arrival.x, arrival.y));
        }
        rule.reset();  // it reads the screen, which proving loads anew
        // Wherever a save puts him, even where no game played can have left him, he must be able to go on.
        for (const auto& [arrival, saves] : arrivals) {
            if (proveFree(map, screen, arrival) != Standing::FREE)
                problem(fmt::format("a save on {},{} puts the hero on {},{}, where he cannot go on", saves.front().x,
                                    saves.front().y, arrival.x, arrival.y));
        }
        // A game played is left where it was: he is moved only from where no working of his could have led him on.
        for (const Cell saved : moved) {
            if (!screen->grid.canStand(saved, Footwear::held())) continue;
            const Standing standing = proveFree(map, screen, saved);
            if (standing == Standing::NEVER_REACHED) run_.count("cells that no game played can reach, moved from");
            if (standing != Standing::FREE) continue;
            // The rule was asked of the screen as it stands with him elsewhere; a script that minds where he stands
            // may set it otherwise for him there, as the real load does.
            screen = &load(map, saved);
            run_.count("loads");
            if (screen->layout.map == map && screen->heroCell() != saved)
                problem(
                    fmt::format("a save on {},{} moves the hero to {},{}, though he could work his way on from there",
                                saved.x, saved.y, screen->heroCell().x, screen->heroCell().y));
        }
        if (moved.empty()) return;
        // One of them loaded, by the real path: what moves on the screen may have moved by now, so it is the cell that
        // he lands on that must let him go on.
        const Cell saved = moved[dice_.below(static_cast<int>(moved.size()))];
        screen = &load(map, saved);
        run_.count("loads");
        const Cell landed = screen->heroCell();
        if (screen->layout.map == map && proveFree(map, screen, landed) != Standing::FREE)
            problem(fmt::format("a save on {},{} puts the hero on {},{}, where he cannot go on", saved.x, saved.y,
                                landed.x, landed.y));
    }

private:
    // The world of this state, as a save would hold it; where it puts the hero each load says.
    static SavedGame worldAsItStands() {
        Game::tempSave = Game::Position{Constants::MAP_X, Constants::MAP_Y, Constants::PLAYER_X, Constants::PLAYER_Y,
                                        World::mapAt({Constants::MAP_X, Constants::MAP_Y})};
        // The blocks stand where each screen puts them.
        return SavedGame::capture(false);
    }

    // Loads, and reports the faults of the load that the screen, shown as the check of the maps shows it, does not
    // give: those are that check's to report.
    Maps& load(int map, Cell cell) {
        loadSavedOnto(session_, map, cell, world_);
        const std::vector<std::string> faults = takeFaults();
        if (faults.empty()) return *Game::maps;
        showScreen(session_, map);
        const std::vector<std::string> shown = takeFaults();
        for (const std::string& fault : faults) {
            if (std::ranges::find(shown, fault) == shown.end())
                problem(fmt::format("a save on {},{}: {}", cell.x, cell.y, fault));
        }
        loadSavedOnto(session_, map, cell, world_);
        takeFaults();
        return *Game::maps;
    }

    // Walking off is proven on the screen as it is; working is proven on a screen loaded afresh, which is loaded again
    // for what follows. What a cell's ground proves holds for all of that ground.
    Standing proveFree(int map, Maps*& screen, Cell cell) {
        run_.count("cells proven");
        // A hero put in a wall goes on by stepping out of it, or by what he works from there.
        const Footwear feet = Footwear::held();
        if (!screen->grid.canStand(cell, feet) && std::ranges::any_of(kDirections, [&](Dir dir) {
                const std::optional<Cell> out = rideFrom(screen->grid, feet, cell, dir).end;
                return out && out->onGrid() && screen->grid.canStand(*out, feet) &&
                       proveFree(map, screen, *out) == Standing::FREE;
            }))
            return Standing::FREE;
        const Ground ground = groundOf(modelOf(*screen), cell);
        if (const auto known = proven_.find(ground); known != proven_.end()) return known->second;
        run_.count("grounds proven");
        if (canWalkOff(*screen, cell)) return proven_[ground] = Standing::FREE;
        run_.count("grounds worked");
        const Cell heroWas = screen->heroCell();
        load(map, cell);
        // The load may have moved him from a ground that no working of his leads off; it is that ground which is
        // proven.
        if (Game::maps->layout.map == map && Game::maps->grid.canStand(cell, feet)) Game::maps->player->cell = cell;
        const WorkedWay worked =
            Game::maps->layout.map != map ? WorkedWay{.off = true} : workItsWayOff(session_, Game::maps->heroCell());
        // He came onto this ground when a way led in. Since then only what he works from it has changed, and in no
        // setting of that is there a way in, nor a door from elsewhere: so the world cannot be as it is with him here,
        // unless a save was changed by hand.
        bool shutOff = !worked.off && worked.everySetting && worked.shutOff;
        if (shutOff) {
            if (!doors_) doors_ = arrivalsByDoor(session_);
            shutOff = std::ranges::none_of((*doors_)[map], [&](Cell cell) { return worked.reached.contains(cell); });
        }
        screen = &load(map, heroWas);
        return proven_[ground] = worked.off ? Standing::FREE : shutOff ? Standing::NEVER_REACHED : Standing::TRAPPED;
    }

    void problem(const std::string& what) { run_.problem(where_ + ": " + what); }

    Run& run_;
    GameSession& session_;
    const WorldState& state_;
    const SavedGame world_;
    Random dice_{run_.args.seed};
    std::string where_;
    std::map<Ground, Standing> proven_;
    std::optional<std::map<int, std::set<Cell>>> doors_;  // where each door puts him, read once a state
};

const Step kArrivals{"check", "arrivals", [](Run& run) {
                         std::vector<int> screens;
                         for (const auto& [map, layout] : layouts()) {
                             if (!isPending("map", std::to_string(map)) && run.wants(std::to_string(map)))
                                 screens.push_back(map);
                         }
                         Random dice(run.args.seed);
                         GameSession session;
                         session.setParty({1, 5, 2, 4, 3}, 30);
                         for (const WorldState& state : kStates) {
                             state.enter();
                             std::vector<int> sample = screens;
                             if (run.args.quick) {
                                 for (std::size_t index = 0; index + 1 < sample.size(); ++index)
                                     std::swap(sample[index],
                                               sample[index + dice.below(static_cast<int>(sample.size() - index))]);
                                 sample.resize(std::min<std::size_t>(sample.size(), kScreensInSample));
                             }
                             ArrivalCheck check(run, session, state);
                             for (const int map : sample) {
                                 if (state.allGatesOpen || layouts().at(map).behind.empty()) check.check(map);
                             }
                         }
                     }};

}  // namespace
}  // namespace vm::dev
