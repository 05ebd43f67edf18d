#include "overworld/arrival.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "items/items.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/creatures.h"
#include "overworld/objects/obstacles.h"
#include "overworld/objects/push_block.h"
#include "overworld/objects/puzzle_tiles.h"
#include "overworld/objects/teleporters.h"
#include "overworld/objects/treasure.h"
#include "runtime/rehearsal.h"

namespace vm {
namespace {

using Cells = std::bitset<Constants::gridSquares>;

// Where a step ends once the ice, the currents and the boosts have had their way.
Cell rideFrom(const WalkGrid& grid, const Footwear& feet, Cell from, Dir dir) {
    Cell at = from + dir;
    bool boosting = false;
    for (int carried = 0; carried < Constants::gridSquares; ++carried) {
        const ForcedStep forced = grid.forcedAt(at, dir, boosting, feet);
        if (forced.kind == ForcedStep::NONE || !grid.allowsStep(at, forced.dir, feet)) break;
        boosting = forced.kind == ForcedStep::BOOST;
        dir = forced.dir;
        at = at + dir;
    }
    return at;
}

// What a script of the screen now set up would open: the spikes and gates that stand shut, and whether it changes the
// ground itself. It is rehearsed with the levers set as `levers` has them, and leaves the world as it was.
struct Opening {
    std::set<const MapObject*> barriers;
    bool groundChanged = false;
};

Opening rehearse(const Maps& screen, const std::function<void()>& script, std::map<int, bool> levers) {
    // Its script writes to the screen that ran it last; for any other, what it opens cannot be told.
    if (MapData::map.get() != &screen) return {.groundChanged = true};
    Maps& live = *MapData::map;
    const WalkGrid before = live.grid;
    MapData::Rehearsal trial{std::move(levers), {}};
    struct During {
        explicit During(MapData::Rehearsal& trial) {
            ++rehearsalDepth;
            MapData::rehearsal = &trial;
        }
        ~During() {
            MapData::rehearsal = nullptr;
            --rehearsalDepth;
        }
    };
    {
        const During during(trial);
        script();
    }
    Opening opening{std::move(trial.opened)};
    for (int index = 0; index < Constants::gridSquares; ++index) {
        const Cell cell = Cell::ofIndex(index);
        if (live.grid.at(cell) == before.at(cell)) continue;
        opening.groundChanged = true;
        live.grid.put(cell, before.at(cell));
    }
    return opening;
}

}  // namespace

class WaysOn {
public:
    explicit WaysOn(const Maps& screen) : screen_(screen), feet_(Footwear::held()) {
        for (const Ref<MapObject>& object : screen.objects()) {
            if (const auto* chest = dynamic_cast<const Chest*>(object.get()); chest && chest->falling())
                mark(landing_, object->cell);
            if (const auto* barrier = dynamic_cast<const Barrier*>(object.get());
                barrier && barrier->active() && !barrier->isOpen() && object->cell.onGrid())
                shut_.set(object->cell.index());
            if (!canBeWorked(*object)) continue;
            if (const auto* lever = dynamic_cast<const Switch*>(object.get())) {
                for (const Dir dir : kDirections) {
                    if ((lever->cell + dir).onGrid()) leversBeside_[(lever->cell + dir).index()].push_back(lever->id);
                }
                continue;
            }
            // A rock, a lock or a foe is walked through as if it were cleared; the blocks are pushed wherever they
            // go; a lever opens what the screen's script, rehearsed, opens for it; and a stand or a torch opens what a
            // script ties to it.
            if (const auto* block = dynamic_cast<const Pushblock*>(object.get())) {
                blocks_.push_back(block->block());
            } else if (dynamic_cast<const Obstacle*>(object.get()) || dynamic_cast<const KeyBlock*>(object.get()) ||
                       dynamic_cast<const FoeMarker*>(object.get())) {
                mark(clearable_, object->cell);
            } else {
                for (const Dir dir : kDirections) mark(works_, object->cell + dir);
            }
        }
        for (const Teleporter* pad : screen.objectsOf<Teleporter>()) {
            if (pad->active() && pad->cell.onGrid() && pad->destination())
                padTo_[pad->cell.index()] = pad->destination()->cell;
        }
        for (const WarpCat* statue : screen.objectsOf<WarpCat>()) {
            if (!statue->active() || !statue->target()) continue;
            for (const Dir dir : kDirections) {
                if ((statue->cell + dir).onGrid()) leaves_.set((statue->cell + dir).index());
            }
        }
        for (int index = 0; index < Constants::gridSquares; ++index) {
            if (leavesFrom(Cell::ofIndex(index))) leaves_.set(index);
        }
        if (!screen.blockPuzzle.empty() && screen.success) goals_ = screen.blockPuzzle;
    }

    // With `walkingOnly`, he must walk off, working and pushing nothing on the way.
    bool goesOnFrom(Cell from, bool walkingOnly = false) const {
        const Walk first = walk(screen_.grid, from, walkingOnly);
        if (first.goesOn || walkingOnly) return first.goesOn;
        // Every cell of one ground works and pushes alike.
        const auto [known, isNew] = byGround_.try_emplace(first.reach, false);
        if (isNew)
            known->second = leversLeadOn(screen_.grid, first) ||
                            ((!blocks_.empty() || !goals_.empty()) && pushesLeadOn(from, first));
        return known->second;
    }

    // Somewhere to be put: floor that nothing stands on.
    bool isPlain(Cell cell) const {
        const auto there = [cell](const Ref<MapObject>& each) { return each->active() && each->covers(cell); };
        return screen_.grid.at(cell) == Tile::FLOOR && screen_.grid.canStand(cell, feet_) &&
               std::ranges::none_of(screen_.objects(), there);
    }

    bool stepsAway(Cell at) const {
        return std::ranges::any_of(kDirections, [&](Dir dir) { return screen_.grid.allowsStep(at, dir, feet_); });
    }

    bool canStand(Cell at) const { return screen_.grid.canStand(at, feet_); }

private:
    struct Walk {
        Cells reach;
        bool goesOn = false;
        std::set<int> levers;  // beside the ground
        Cells bordering;       // spikes and gates that stand shut at its edge
    };

    // Where he can walk from a cell with the blocks where this grid has them, and whether a way on is among it.
    Walk walk(const WalkGrid& grid, Cell from, bool walkingOnly) const {
        Walk walked;
        // Beside a stand or a torch, he is free only if something shut borders the ground that he walks; beside a
        // lever, only if it opens that.
        bool works = false;
        const auto waysOn = [&](Cell cell) {
            if (leaves_.test(cell.index())) return true;
            if (walkingOnly) return false;
            works = works || works_.test(cell.index());
            walked.levers.insert(leversBeside_[cell.index()].begin(), leversBeside_[cell.index()].end());
            for (const Dir dir : kDirections) {
                if ((cell + dir).onGrid() && shut_.test((cell + dir).index()))
                    walked.bordering.set((cell + dir).index());
            }
            return works && walked.bordering.any();
        };
        // A hero put in a wall or the sea may step out of it, but does nothing from there; nor is anything cleared from
        // the raft.
        const bool standing = from.onGrid() && grid.canStand(from, feet_);
        if (standing && waysOn(from)) return {.goesOn = true};
        std::vector<Cell> next{from};
        if (from.onGrid()) walked.reach.set(from.index());
        const auto visit = [&](Cell cell) {
            if (!cell.onGrid() || walked.reach.test(cell.index()) || landing_.test(cell.index())) return;
            walked.reach.set(cell.index());
            next.push_back(cell);
        };
        while (!next.empty()) {
            const Cell cell = next.back();
            next.pop_back();
            if (!cell.onGrid()) continue;
            if (cell != from && waysOn(cell)) return {.goesOn = true};
            if (const std::optional<Cell>& to = padTo_[cell.index()]) visit(*to);
            for (const Dir dir : kDirections) {
                if (grid.allowsStep(cell, dir, feet_)) {
                    visit(rideFrom(grid, feet_, cell, dir));
                } else if (!walkingOnly && (standing || cell != from) && !Tile::isAfloat(grid.at(cell)) &&
                           (cell + dir).onGrid() && clearable_.test((cell + dir).index())) {
                    visit(cell + dir);
                }
            }
        }
        return walked;
    }

    // Whether, setting the levers beside his ground as he can, what they open lets him walk on. What a setting opens is
    // learnt by rehearsing the screen's script; the levers that come in reach are set with the rest. Levers enough for
    // a room's puzzle are tried in every setting; past that he is left to them.
    bool leversLeadOn(const WalkGrid& grid, const Walk& first) const {
        constexpr std::size_t kMostLevers = 6;
        if (first.levers.empty() || !first.bordering.any() || !screen_.switchEvent) return false;
        std::set<int> levers = first.levers;
        Cells reach = first.reach;
        for (std::set<int> tried; levers != tried;) {
            if (levers.size() > kMostLevers) return true;
            tried = levers;
            const std::vector<int> ids(tried.begin(), tried.end());
            for (unsigned flipped = 1; flipped < 1U << ids.size(); ++flipped) {
                std::map<int, bool> setting;
                for (std::size_t which = 0; which < ids.size(); ++which)
                    setting[ids[which]] = switchSetTo(ids[which]) != ((flipped >> which & 1U) != 0);
                const Opening& opening = rehearsed(setting);
                if (opening.groundChanged) return true;
                WalkGrid opened = grid;
                for (const MapObject* barrier : opening.barriers) {
                    // A way through the screen's edge, or the super teleporter, is a way on.
                    const Cell at = barrier->cell;
                    const bool atEdge =
                        at.x == 0 || at.y == 0 || at.x == Constants::gridWidth - 1 || at.y == Constants::gridHeight - 1;
                    if (atEdge || static_cast<const Barrier*>(barrier)->isSuperTeleporter()) return true;
                    opened.put(at, Tile::FLOOR);
                }
                if (opening.barriers.empty()) continue;
                // He goes on from where he threw a lever, not from the wall that he may have been put in.
                for (int index = 0; index < Constants::gridSquares; ++index) {
                    const Cell at = Cell::ofIndex(index);
                    const std::vector<int>& beside = leversBeside_[index];
                    if (!reach.test(index) || !grid.canStand(at, feet_) ||
                        std::ranges::none_of(beside, [&](int id) { return setting.at(id) != switchSetTo(id); }))
                        continue;
                    const Walk walked = walk(opened, at, false);
                    if (walked.goesOn) return true;
                    levers.insert(walked.levers.begin(), walked.levers.end());
                    reach |= walked.reach;
                }
            }
        }
        return false;
    }

    static bool switchSetTo(int id) { return Maps::entry(Maps::switchData, id); }

    const Opening& rehearsed(const std::map<int, bool>& setting) const {
        const auto [known, isNew] = bySetting_.try_emplace(setting);
        if (isNew) known->second = rehearse(screen_, screen_.switchEvent, setting);
        return known->second;
    }

    // Whether solving the screen's block puzzle opens anything that stands shut.
    bool solvingOpens() const {
        if (!solvingOpens_) solvingOpens_ = opensOn(rehearse(screen_, screen_.success, {}), shut_);
        return *solvingOpens_;
    }

    static bool opensOn(const Opening& opening, const Cells& cells) {
        return opening.groundChanged || std::ranges::any_of(opening.barriers, [&](const MapObject* barrier) {
                   return barrier->cell.onGrid() && cells.test(barrier->cell.index());
               });
    }

    // Whether, pushing the blocks as he can, he comes to a way on, or covers the goals of a puzzle that may open one.
    // Past a bound the arrangements are too many to tell, and he is left to his puzzle.
    bool pushesLeadOn(Cell from, const Walk& first) const {
        constexpr std::size_t kMostArrangements = 4000;
        struct Arrangement {
            WalkGrid grid;
            std::vector<Cell> blocks;
            Cell hero;
        };
        std::vector<Cell> asPlaced;
        for (const Block& block : blocks_) asPlaced.push_back(block.cell);
        std::deque<Arrangement> open{{screen_.grid, asPlaced, from}};
        std::set<std::pair<std::vector<Cell>, int>> seen{{asPlaced, from.index()}};
        for (bool firstOne = true; !open.empty(); open.pop_front(), firstOne = false) {
            if (seen.size() > kMostArrangements) return true;
            const Arrangement& here = open.front();
            const Walk walked = firstOne ? first : walk(here.grid, here.hero, false);
            if (walked.goesOn || (!firstOne && leversLeadOn(here.grid, walked)) ||
                (!goals_.empty() && goalsCovered(here.grid, goals_) && solvingOpens()))
                return true;
            for (int index = 0; index < Constants::gridSquares; ++index) {
                // He pushes from where he stands still: not from the raft, a pad or a wall that he was put in.
                const Cell pusher = Cell::ofIndex(index);
                const Tile::Code under = here.grid.at(pusher);
                if (!walked.reach.test(index) || Tile::isAfloat(under) || under == Tile::TELEPORTER ||
                    !here.grid.canStand(pusher, feet_))
                    continue;
                for (const Dir dir : kDirections) {
                    for (std::size_t which = 0; which < blocks_.size(); ++which) {
                        Block block = blocks_[which];
                        block.cell = here.blocks[which];
                        if (!block.covers(pusher + dir) || !block.canMove(here.grid, dir)) continue;
                        WalkGrid grid = here.grid;
                        block.push(grid, dir);
                        std::vector<Cell> blocks = here.blocks;
                        blocks[which] = block.cell;
                        if (seen.emplace(blocks, index).second) open.push_back({grid, std::move(blocks), pusher});
                    }
                }
            }
        }
        return false;
    }

    static void mark(Cells& cells, Cell cell) {
        if (cell.onGrid()) cells.set(cell.index());
    }

    bool leavesFrom(Cell cell) const {
        const Dir edge = screen_.grid.exitAt(cell, feet_);
        if (edge != Dir::NONE && screen_.mapBeyond(edge) && !screen_.isClosedWay(cell)) return true;
        // An unseen foe is a battle that the story moves on from; a super teleporter is used from beside it too.
        const Tile::Code code = screen_.grid.at(cell);
        if (code == Tile::DOOR || code == Tile::SUPER_TELEPORTER || code == Tile::HIDDEN_FOE) return true;
        return std::ranges::any_of(kDirections,
                                   [&](Dir dir) { return screen_.grid.at(cell + dir) == Tile::SUPER_TELEPORTER; });
    }

    const Maps& screen_;
    const Footwear feet_;
    Cells leaves_;                                                       // from which a way off the screen is taken
    Cells clearable_;                                                    // what, worked, clears its own cell
    Cells works_;                                                        // beside a stand or a torch
    std::array<std::vector<int>, Constants::gridSquares> leversBeside_;  // the levers that each cell is beside
    Cells landing_;                                                      // where a chest is falling
    Cells shut_;                                                         // spikes and gates that stand closed
    std::array<std::optional<Cell>, Constants::gridSquares> padTo_;      // where each teleporter sends him
    std::vector<Block> blocks_;                                          // those that he can push
    std::vector<Cell> goals_;                                            // of a puzzle whose solving may open a way
    mutable std::unordered_map<Cells, bool> byGround_;                   // whether pushing leads on from each ground
    mutable std::map<std::map<int, bool>, Opening> bySetting_;           // what the script opens with the levers so set
    mutable std::optional<bool> solvingOpens_;
};

bool canBeWorked(const MapObject& object) {
    if (!object.active()) return false;
    if (dynamic_cast<const Switch*>(&object)) return true;
    if (const auto* stand = dynamic_cast<const Pedestal*>(&object))
        return stand->reusable && (stand->full() || stand->item->quantity > 0);
    if (const auto* torch = dynamic_cast<const Torch*>(&object)) return !torch->lit() && Items::candle.quantity > 0;
    if (const auto* block = dynamic_cast<const Pushblock*>(&object)) return !block->fixed();
    // A foe in sight is a battle, which takes him off his cell once it is won.
    if (const auto* foe = dynamic_cast<const FoeMarker*>(&object)) {
        const MapBattle* battle = MapData::battle(foe->plan.index);
        return !foe->isTrigger() && battle && !battle->formation.empty();
    }
    if (const auto* obstacle = dynamic_cast<const Obstacle*>(&object))
        return !obstacle->cleared() && obstacle->tool().quantity > 0;
    if (const auto* lock = dynamic_cast<const KeyBlock*>(&object))
        return !lock->opened() && lock->key && lock->key->quantity > 0;
    return false;
}

bool canGoOnFrom(const Maps& screen, Cell from) {
    return WaysOn(screen).goesOnFrom(from);
}

Cell arrivalFor(const Maps& screen, Cell saved, bool offGrid) {
    return Arrivals(screen).arrivalFor(saved, offGrid);
}

Arrivals::Arrivals(const Maps& screen) : ways_(std::make_unique<const WaysOn>(screen)) {}

Arrivals::~Arrivals() = default;

Cell Arrivals::arrivalFor(Cell saved, bool offGrid) const {
    const WaysOn& ways = *ways_;
    if (!offGrid && ways.goesOnFrom(saved)) return saved;
    std::vector<Cell> plain;
    for (int index = 0; index < Constants::gridSquares; ++index) {
        if (ways.isPlain(Cell::ofIndex(index))) plain.push_back(Cell::ofIndex(index));
    }
    const auto distance = [saved](Cell at) {
        return (at.x - saved.x) * (at.x - saved.x) + (at.y - saved.y) * (at.y - saved.y);
    };
    std::ranges::stable_sort(plain, {}, distance);
    // Put somewhere he can simply walk off if there is such a place, and else where he can work his way.
    for (const bool walkingOnly : {true, false}) {
        if (const auto found = std::ranges::find_if(plain, [&](Cell at) { return ways.goesOnFrom(at, walkingOnly); });
            found != plain.end())
            return *found;
    }
    // A screen that no way leaves is entered only to be sent on by its script: he may at least stand or step.
    if (!offGrid && (ways.canStand(saved) || ways.stepsAway(saved))) return saved;
    const auto found = std::ranges::find_if(plain, [&](Cell at) { return ways.stepsAway(at); });
    return found != plain.end() ? *found : saved;
}

}  // namespace vm
