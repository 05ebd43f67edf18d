#include "harness/maps/survey.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <queue>
#include <ranges>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace vm::dev {

namespace {

constexpr std::size_t kMostBlockPositions = 40'000, kMostGlowPositions = 400'000;

using Cells = std::bitset<Constants::gridSquares>;

// A door or an unseen foe takes the hero off the screen as he steps on it.
bool endsWalk(Tile::Code code) {
    return code == Tile::DOOR || code == Tile::HIDDEN_FOE;
}

// The step rule and what the ground does, asked of the grid each time.
struct GroundRules {
    const Footwear& feet;

    bool allows(const WalkGrid& grid, Cell from, Dir dir) const { return grid.allowsStep(from, dir, feet); }
    ForcedStep forced(const WalkGrid& grid, Cell at, Dir facing, bool boosting) const {
        return grid.forcedAt(at, facing, boosting, feet);
    }
};

// The same, remembered by the codes that they read: the search asks them millions of times of a few dozen codes.
class RememberedRules {
public:
    explicit RememberedRules(const Footwear& feet) : feet_(feet) {
        steps_.fill(kUnknown);
        forced_.fill({ForcedStep::NONE, kUnasked});
    }

    bool allows(const WalkGrid& grid, Cell from, Dir dir) {
        const Cell to = from + dir;
        if (!to.onGrid()) return false;
        std::int8_t& known = steps_[(grid.at(to) * kCodes + grid.at(from)) * kDirs + static_cast<int>(dir)];
        if (known == kUnknown) known = WalkGrid::tryNode(grid.at(to), grid.at(from), dir, feet_) ? 1 : 0;
        return known != 0;
    }

    ForcedStep forced(const WalkGrid& grid, Cell at, Dir facing, bool boosting) {
        ForcedStep& known = forced_[(grid.at(at) * kDirs + static_cast<int>(facing)) * 2 + (boosting ? 1 : 0)];
        if (known.dir == kUnasked) known = grid.forcedAt(at, facing, boosting, feet_);
        return known;
    }

private:
    static constexpr int kCodes = Tile::OFF_GRID + 1, kDirs = 5;
    static constexpr std::int8_t kUnknown = -1;
    static constexpr Dir kUnasked = static_cast<Dir>(0xff);

    Footwear feet_;
    std::array<std::int8_t, kCodes * kCodes * kDirs> steps_;
    std::array<ForcedStep, kCodes * kDirs * 2> forced_;
};

// Takes one step and lets the ground carry the hero on. Gives the cell where he stops, and what was passed only to
// whoever asks: the search walks every cell of every arrangement of the blocks, and wants only the ends.
template <typename Rules>
std::optional<Cell> ridden(const WalkGrid& grid, Rules& rules, Cell from, Dir dir, Ride& ride,
                           std::vector<Cell>* passed) {
    if (!rules.allows(grid, from, dir)) return std::nullopt;
    Cell at = from;
    bool boosting = false;
    for (int steps = 0; steps < 4 * Constants::gridSquares; ++steps) {
        at = at + dir;
        if (passed) passed->push_back(at);
        const ForcedStep forced = rules.forced(grid, at, dir, boosting);
        if (forced.kind != ForcedStep::NONE && !(at + forced.dir).onGrid()) ride.offGridAt = at;
        if (forced.kind == ForcedStep::NONE || !rules.allows(grid, at, forced.dir)) return at;
        dir = forced.dir;
        boosting = forced.kind == ForcedStep::BOOST;
    }
    ride.endlessAt = from + dir;
    return std::nullopt;
}

std::string keyOf(const Cells& cells, Cell cell) {
    return std::string(reinterpret_cast<const char*>(&cells), sizeof cells) + static_cast<char>(cell.index());
}

class Surveyor {
public:
    explicit Surveyor(const ScreenModel& screen) : screen_(screen), rules_(screen.feet) {}

    Ground groundFrom(Cell start) {
        const Cells reach = walk(screen_.grid, start);
        Ground ground;
        for (int place = 0; place < Constants::gridSquares; ++place) {
            if (reach[place]) ground.cells[place / 64] |= std::uint64_t{1} << (place % 64);
        }
        const bool glowFloor = std::ranges::any_of(std::views::iota(0, Constants::gridSquares), [&](int place) {
            return screen_.grid.at(Cell::ofIndex(place)) == Tile::GLOW;
        });
        if (glowFloor) ground.start = start;
        return ground;
    }

    // All but the glow tiles, which are walked from the start itself; and where the hero first stood beside each wall,
    // for the chests that the search took for walls.
    std::pair<Survey, std::map<Cell, Survey::Approach>> pushes(Cell start) {
        std::vector<Cell> home;
        for (const Block& block : screen_.blocks) home.push_back(block.cell);
        discover(screen_.grid, home, start);
        for (std::size_t index = 0; index < positions_.size() && !found_.tooManyPositions; ++index) expand(index);
        if (!found_.tooManyPositions) findShutIn();
        return {found_, besideWall_};
    }

    Survey glowFrom(const Survey& pushes, Cell start) {
        found_ = pushes;
        found_.glowSolvable = glowSolvable(start);
        return found_;
    }

private:
    // One arrangement of the blocks, with all the cells that the hero can walk to in it.
    struct Position {
        WalkGrid grid;
        std::vector<Cell> blocks;
        Cell hero;
        Cells reach;
        std::vector<std::size_t> cameFrom;
        Cells waysOn;  // where he can leave, push a block or work a switch
        bool wayOut = false;
        std::vector<Survey::Approach> pushes;  // the fewest that lead here
    };

    // Takes one step and lets the ground carry the hero on. Gives the cell where he stops.
    std::optional<Cell> step(const WalkGrid& grid, Cell from, Dir dir, std::vector<Cell>* passed = nullptr) {
        Ride ride;
        const std::optional<Cell> end = ridden(grid, rules_, from, dir, ride, passed);
        if (ride.offGridAt) found_.slideOffGrid = ride.offGridAt;
        if (ride.endlessAt) found_.endlessSlide = ride.endlessAt;
        return end;
    }

    Cells walk(const WalkGrid& grid, Cell start) {
        Cells reach;
        // Each cell is put on it once at most.
        std::array<Cell, Constants::gridSquares> open;
        std::size_t waiting = 0;
        const auto arrive = [&](Cell cell) {
            if (!reach[cell.index()]) open[waiting++] = cell;
            reach.set(cell.index());
        };
        for (arrive(start); waiting > 0;) {
            const Cell cell = open[--waiting];
            if (endsWalk(grid.at(cell))) continue;
            // A pad acts only on a hero who stops on it; he may also walk across.
            if (grid.at(cell) == Tile::TELEPORTER) arrive(screen_.teleports.at(cell));
            for (Dir dir : kDirections) {
                // Most steps are plain, onto ground that carries nobody on, and need no ride.
                if (!rules_.allows(grid, cell, dir)) continue;
                if (rules_.forced(grid, cell + dir, dir, false).kind == ForcedStep::NONE) {
                    arrive(cell + dir);
                } else if (const std::optional<Cell> next = step(grid, cell, dir)) {
                    arrive(*next);
                }
            }
        }
        return reach;
    }

    std::size_t discover(const WalkGrid& grid, const std::vector<Cell>& blocks, Cell hero) {
        const Cells reach = walk(grid, hero);
        // Blocks of one shape are as good as each other.
        std::vector<std::tuple<const Cell*, bool, int>> places;
        for (std::size_t i = 0; i < blocks.size(); ++i)
            places.emplace_back(screen_.blocks[i].shape.data(), screen_.blocks[i].ice, blocks[i].index());
        std::ranges::sort(places);
        std::string key = keyOf(reach, {});
        for (const auto& place : places) key += static_cast<char>(std::get<int>(place));
        const auto [entry, isNew] = known_.emplace(key, positions_.size());
        if (isNew) positions_.push_back({grid, blocks, hero, reach});
        found_.tooManyPositions = positions_.size() > kMostBlockPositions;
        return entry->second;
    }

    void expand(std::size_t index) {
        // Only what the pushes read: the list grows under them.
        const Position& position = positions_[index];
        const Position here{position.grid, position.blocks, position.hero, position.reach, {}, {},
                            false,         position.pushes};
        if (!found_.blockSolution && goalsCovered(here.grid, screen_.goals)) {
            found_.blockSolution = here.blocks;
            found_.solvingPushes = here.pushes;
        }
        for (int place = 0; place < Constants::gridSquares; ++place) {
            if (!here.reach[place]) continue;
            const Cell cell = Cell::ofIndex(place);
            const Tile::Code code = here.grid.at(cell);
            const Dir edge = here.grid.exitAt(cell, screen_.feet);
            // What a cell offers is noted from the first arrangement in which it is reached, the one of fewest pushes.
            if (!noted_[place]) {
                noted_.set(place);
                found_.pushesToReach.try_emplace(cell, here.pushes);
                if (edge != Dir::NONE) found_.exits.emplace(cell, edge);
                if (code == Tile::DOOR || code == Tile::SUPER_TELEPORTER) found_.doors.insert(cell);
                if (code == Tile::HIDDEN_FOE) found_.triggers.insert(cell);
            } else if (edge != Dir::NONE && !found_.exits.contains(cell)) {
                found_.exits.emplace(cell, edge);
            }
            if (edge != Dir::NONE || endsWalk(code) || code == Tile::SUPER_TELEPORTER) markWayOut(index, cell);
            if (endsWalk(code) || Tile::isAfloat(code) || code == Tile::TELEPORTER || code == Tile::SUPER_TELEPORTER)
                continue;
            for (Dir dir : kDirections) reachFor(index, here, cell, dir);
        }
    }

    void markWayOut(std::size_t index, Cell cell) {
        positions_[index].wayOut = true;
        positions_[index].waysOn.set(cell.index());
    }

    void reachFor(std::size_t index, const Position& here, Cell hero, Dir dir) {
        const Cell front = hero + dir;
        const Tile::Code code = here.grid.at(front);
        if (code == Tile::WALL && !besideWallNoted_[front.index()]) {
            besideWallNoted_.set(front.index());
            besideWall_.emplace(front, Survey::Approach{hero, dir});
        }
        if (!Tile::usedFromBeside(code) && !(Tile::usedFromBelow(code) && dir == Dir::UP)) return;
        if (!usableNoted_[front.index()]) {
            usableNoted_.set(front.index());
            found_.usable.emplace(front, Survey::Approach{hero, dir});
        }
        if (code == Tile::SWITCH || code == Tile::HELPER) markWayOut(index, hero);
        if (code != Tile::PUSH_BLOCK && code != Tile::ICE_BLOCK) return;

        for (std::size_t i = 0; i < here.blocks.size(); ++i) {
            Block block = screen_.blocks[i];
            block.cell = here.blocks[i];
            if (!block.covers(front) || !block.canMove(here.grid, dir)) continue;
            WalkGrid grid = here.grid;
            block.push(grid, dir);
            std::vector<Cell> blocks = here.blocks;
            blocks[i] = block.cell;
            const std::size_t known = positions_.size(), next = discover(grid, blocks, hero);
            if (next == known) {
                positions_[next].pushes = here.pushes;
                positions_[next].pushes.push_back({hero, dir});
            }
            positions_[next].cameFrom.push_back(index);
            positions_[index].waysOn.set(hero.index());
        }
    }

    void findShutIn() {
        std::vector<std::size_t> open;
        for (std::size_t index = 0; index < positions_.size(); ++index) {
            if (positions_[index].wayOut) open.push_back(index);
        }
        while (!open.empty()) {
            const std::size_t index = open.back();
            open.pop_back();
            for (std::size_t before : positions_[index].cameFrom) {
                if (!std::exchange(positions_[before].wayOut, true)) open.push_back(before);
            }
        }
        const auto closed = std::ranges::find(positions_, false, &Position::wayOut);
        if (closed != positions_.end()) found_.shutIn = closed->hero;

        // Slides and pads lead one way only, so he may be shut in without pushing anything.
        const Position& first = positions_.front();
        for (int place = 0; place < Constants::gridSquares && !found_.shutIn; ++place) {
            if (first.reach[place] && (walk(first.grid, Cell::ofIndex(place)) & first.waysOn).none())
                found_.shutIn = Cell::ofIndex(place);
        }
    }

    bool glowSolvable(Cell start) {
        const WalkGrid& grid = screen_.grid;
        Cells tiles;
        for (int place = 0; place < Constants::gridSquares; ++place)
            tiles[place] = grid.at(Cell::ofIndex(place)) == Tile::GLOW;
        if (tiles.none()) return false;

        // The walk that has lit the most goes on first, and of equals the shortest, so that the answer does not wander.
        using Walk = std::pair<Cells, std::vector<Cell>>;
        const auto lags = [](const Walk& a, const Walk& b) {
            return std::pair(a.first.count(), b.second.size()) < std::pair(b.first.count(), a.second.size());
        };
        std::priority_queue<Walk, std::vector<Walk>, decltype(lags)> open;
        open.push({{}, {start}});
        std::unordered_set<std::string> seen;
        while (!open.empty() && seen.size() < kMostGlowPositions) {
            const auto [lit, stops] = Walk(open.top());
            const Cell cell = stops.back();
            open.pop();
            if (lit == tiles) {
                found_.glowWalk = stops;
                return true;
            }
            if (endsWalk(grid.at(cell))) continue;
            for (Dir dir : kDirections) {
                std::vector<Cell> passed;
                const std::optional<Cell> next = step(grid, cell, dir, &passed);
                Cells now = lit;
                const bool clean = std::ranges::none_of(passed, [&](Cell tile) {
                    const bool again = now[tile.index()];
                    now[tile.index()] = tiles[tile.index()];
                    return again;
                });
                if (!next || !clean || !seen.insert(keyOf(now, *next)).second) continue;
                Walk longer{now, stops};
                longer.second.push_back(*next);
                open.push(std::move(longer));
            }
        }
        found_.tooManyPositions |= !open.empty();
        return false;
    }

    const ScreenModel& screen_;
    RememberedRules rules_;
    Survey found_;
    std::vector<Position> positions_;
    std::unordered_map<std::string, std::size_t> known_;
    Cells noted_, usableNoted_, besideWallNoted_;  // the cells already noted
    std::map<Cell, Survey::Approach> besideWall_;
};

}  // namespace

Ride rideFrom(const WalkGrid& grid, const Footwear& feet, Cell from, Dir dir) {
    Ride ride;
    GroundRules rules{feet};
    ride.end = ridden(grid, rules, from, dir, ride, &ride.passed);
    return ride;
}

namespace {

// Boots make a difference only on their own ground, and a raft only on water.
Footwear feetThatMatter(const WalkGrid& grid, Footwear feet) {
    std::set<Tile::Code> codes;
    for (int place = 0; place < Constants::gridSquares; ++place) codes.insert(grid.at(Cell::ofIndex(place)));
    const std::pair<bool Footwear::*, Tile::Code> kGround[] = {
        {&Footwear::leafy, Tile::LILY},   {&Footwear::thermal, Tile::LAVA}, {&Footwear::rubber, Tile::ACID},
        {&Footwear::winged, Tile::CLOUD}, {&Footwear::spiked, Tile::ICE},   {&Footwear::magnetic, Tile::METAL},
        {&Footwear::raft, Tile::WATER}};
    for (auto [boots, ground] : kGround) {
        if (!codes.contains(ground)) feet.*boots = false;
    }
    return feet;
}

}  // namespace

Ground groundOf(const ScreenModel& screen, Cell start) {
    return Surveyor(screen).groundFrom(start);
}

// The pushes are searched once for all the ground, which on a screen of blocks is most of the work.
const Survey& surveyFrom(const ScreenModel& screen, Cell start) {
    std::vector<std::tuple<Cell, const Cell*>> blocks;
    for (const Block& block : screen.blocks) blocks.emplace_back(block.cell, block.shape.data());
    auto key = std::tuple(screen.grid, screen.feet, blocks, screen.goals, screen.teleports, start);
    static std::map<decltype(key), Survey> answers;
    auto answer = answers.find(key);
    if (answer != answers.end()) return answer->second;

    // A chest is a wall to walk and push by, whether it is shut or open; only where it is used from differs.
    ScreenModel walled = screen;
    std::vector<Cell> chests;
    for (int place = 0; place < Constants::gridSquares; ++place) {
        const Cell cell = Cell::ofIndex(place);
        if (screen.grid.at(cell) != Tile::CHEST) continue;
        walled.grid.put(cell, Tile::WALL);
        chests.push_back(cell);
    }
    walled.feet = feetThatMatter(walled.grid, screen.feet);
    Ground ground = groundOf(screen, start);
    auto onGround = std::tuple(walled.grid, walled.feet, blocks, screen.goals, screen.teleports, ground.cells);
    static std::map<decltype(onGround), std::pair<Survey, std::map<Cell, Survey::Approach>>> searched;
    auto pushes = searched.find(onGround);
    if (pushes == searched.end()) pushes = searched.emplace(std::move(onGround), Surveyor(walled).pushes(start)).first;
    const auto& [searchedSurvey, besideWall] = pushes->second;
    Survey survey = ground.start ? Surveyor(screen).glowFrom(searchedSurvey, start) : searchedSurvey;
    for (const Cell chest : chests) {
        if (const auto beside = besideWall.find(chest); beside != besideWall.end())
            survey.usable.emplace(chest, beside->second);
    }
    survey.ground = std::move(ground);
    return answers.emplace(std::move(key), std::move(survey)).first->second;
}

}  // namespace vm::dev
