#include "battle_screen/status_display.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "art/pictures.h"
#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/target.h"
#include "battle_screen/bars.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/damage_number.h"
#include "battle_screen/layout.h"
#include "battle_screen/turn_timer.h"
#include "clips/target_mc.h"
#include "runtime/stage.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/weather.h"
#include "text/set_strings.h"
#include "widgets/gui.h"
#include "widgets/key_icons.h"
#include "widgets/label.h"

namespace vm {
namespace {

constexpr double kStatusLine = -12;  // the buffs' lines stand over the statuses'
constexpr double kIconScale = 0.68;
constexpr double kIconReach = 16;
constexpr double kRowGap = 2;                 // between the icons of two rows, on the stage
constexpr std::size_t kMostExtents = 2048;    // of icons, kept; far more than a battle shows
constexpr std::size_t kIconsOfManyRows = 64;  // room for the icons of all the rows of a busy battle
constexpr std::string_view kStatusTexts = "STATUS_INFO", kBuffTexts = "BUFF_INFO";

// The statuses that the row shows, from left to right; shroud, which hides the rest, and the halo of autolife, which
// rides over them, are placed apart.
constexpr auto kRow = [] {
    std::array<Status, std::ranges::count_if(Status::RECORDS, [](const Status::Record& each) { return each.row >= 0; })>
        row{};
    std::size_t next = 0;
    for (const Status::Record& each : Status::RECORDS) {
        if (each.row >= 0) row[next++] = each.id;
    }
    std::ranges::sort(row, {}, [](Status status) { return status.record().row; });
    return row;
}();

// What a boss's battle does to every hero for as long as it lasts.
struct Affliction {
    std::string_view key;
    int battleEvent;
    int textRow;
};

constexpr Affliction kAfflictions[] = {
    {"energized", Flags::EVIL_WHISKETT, 43}, {"stoned", Flags::EVIL_DRAVIK, 39},    {"undead", Flags::EVIL_LIRIEN, 40},
    {"repulsion", Flags::EVIL_TOVREK, 42},   {"brimstone", Flags::EVIL_MIRETH, 41}, {"delete1", Flags::NONE, 37},
};

constexpr std::array<Stats, 7> kBuffs{
    Stats::HP, Stats::ATTACK, Stats::MAGIC_ATTACK, Stats::DEFENCE, Stats::MAGIC_DEFENCE, Stats::ACCURACY, Stats::EVADE};

bool afflicts(const Affliction& affliction, const Target& fighter) {
    const bool running =
        affliction.battleEvent == Flags::NONE ? Flags::deleting != 0 : Flags::battleEvent == affliction.battleEvent;
    return Debug::showStatus || (fighter.isPlayer && running);
}

// Hands out the places of `count` icons from left to right, in lines of at most `kMostInLine` centred over the
// fighter: the first line at `y`, each further one above the last. Many statuses stack up instead of spreading into a
// strip too wide for the stage and too small to read.
struct Lines {
    static constexpr long kMostInLine = 6;
    static constexpr double kPitch = 32, kStep = 35;

    long count;
    double y;
    long placed = 0;

    long lines() const { return (count + kMostInLine - 1) / kMostInLine; }
    // The line above the last one used.
    double above() const { return y - kStep * std::max(lines(), 1L); }

    Point next() {
        const long line = placed / kMostInLine, inLine = std::min(count - line * kMostInLine, kMostInLine);
        const long column = placed++ % kMostInLine;
        return {20.0 + kPitch * column - kPitch / 2 * inLine, y - kStep * line};
    }
};

std::vector<StatusDisplay*>& everyRow() {
    static std::vector<StatusDisplay*> rows;
    return rows;
}

bool isShown(const Clip& row) {
    return row.showing() && row.alpha > 0;
}

// The rows on the stage, from the back of the stage to the front: the higher a row stands, the further back.
std::vector<Ref<StatusDisplay>> rowsFromTheBack() {
    std::vector<Ref<StatusDisplay>> rows;
    if (!Battle::stage) return rows;
    rows.reserve(everyRow().size());
    for (StatusDisplay* row : everyRow()) {
        if (row->parent() == Battle::stage.get()) rows.push_back(row);
    }
    std::ranges::stable_sort(rows, {}, [](const Ref<StatusDisplay>& row) { return row->y; });
    return rows;
}

// The wave, the turn timer and the foes' plates, with the marks that hang from them.
std::vector<Rect> platesAlongTheTop() {
    std::vector<Rect> plates;
    const Ref<BattleMenu> menu = BattleMenu::shown();
    if (!menu) return plates;
    std::vector<Ref<Clip>> strip = menu->foeBars ? menu->foeBars->children() : std::vector<Ref<Clip>>{};
    strip.push_back(menu->turnTimer);
    for (const Ref<Clip>& each : strip) {
        if (!each || !each->showing() || !each->hitArea) continue;
        const Rect box = each->stageMatrix().apply(*each->hitArea).united(each->stageBounds());
        if (box.empty() || box.y >= BattleLayout::kUnderFoeBars) continue;
        plates.push_back(box);
        if (const Ref<Clip> mark = each->child("mark"); mark && mark->showing()) plates.push_back(mark->stageBounds());
    }
    return plates;
}

// Below this, on the stage, no plate of the top strip reaches.
constexpr double kUnderTheStrip = BattleLayout::kUnderFoeBars + 20;

// In a crowd the space over a foe's head is often the face of a foe further back, and the row would read as that foe's.
// The row then moves, the least it can, to lie on no other foe's face: down over its own crown, never with an icon
// lower than the top `kOwnCrown` of its own figure, and aside, never further than over its own head's edge. A face is
// the top `kFaceShare` of a figure.
constexpr double kOwnCrown = 0.2, kFaceShare = 0.6;
constexpr double kMostDrop = 45, kMostAside = 60, kMoveStep = 9;

// A foe's figure as the rows see it: the boxes of its parts on the stage, and the box of them all.
struct Silhouette {
    Matrix toStage;  // where the figure stood when it was drawn
    Rect body;
    std::vector<Rect> parts;

    // Whether the spot lies on the figure where its face is, below the top `crown` of it.
    bool faceAt(Point spot, double crown = 0) const {
        const Rect face{body.x, body.y + crown * body.height, body.width, (kFaceShare - crown) * body.height};
        return face.contains(spot) && std::ranges::any_of(parts, [&](const Rect& part) { return part.contains(spot); });
    }
};

// Each figure is drawn once a tick, however many rows ask while they settle, unless it has moved in the meantime.
const Silhouette& silhouetteOf(const Clip& figure) {
    static long long drawnAt = -1;
    static std::map<const Clip*, Silhouette> drawn;
    if (std::exchange(drawnAt, stage().ticks()) != stage().ticks()) drawn.clear();
    const Matrix toStage = figure.parent() ? figure.parent()->stageMatrix() * figure.matrix() : figure.matrix();
    Silhouette& known = drawn[&figure];
    if (known.parts.empty() || known.toStage != toStage) {
        DrawList list;
        figure.render(list, DrawState{.matrix = figure.parent() ? figure.parent()->stageMatrix() : Matrix{}});
        known.toStage = toStage;
        known.parts.clear();
        for (const DrawItem& item : list.items) known.parts.push_back(item.bounds());
        known.body = list.bounds();
    }
    return known;
}

struct Crowd {
    const Silhouette* own = nullptr;        // the row's own figure, whose crown it may cover but not its face
    std::vector<const Silhouette*> others;  // the other foes still standing
};

// The foe whose row this is, and who stands about it; nothing for a hero's row.
std::optional<Crowd> crowdAbout(const StatusRow& row) {
    const auto isOwner = [&](const Foe* foe) { return foe->statusDisplay == &row; };
    const auto owner = std::ranges::find_if(Battle::foes, isOwner);
    const Ref<TargetMC> ownFigure = owner != Battle::foes.end() ? (*owner)->clip() : nullptr;
    if (!ownFigure || !ownFigure->showing()) return std::nullopt;
    Crowd crowd{.own = &silhouetteOf(*ownFigure)};
    for (const Foe* foe : Battle::foes) {
        const Ref<TargetMC> figure = foe->clip();
        if (!isOwner(foe) && !foe->dead && figure && figure->showing()) crowd.others.push_back(&silhouetteOf(*figure));
    }
    return crowd;
}

// The moves a row may make, the smallest first: straight down, then ever further aside and down.
std::vector<Point> movesWithin(double mostDrop) {
    std::vector<Point> moves;
    for (double aside = 0; aside <= kMostAside; aside += kMoveStep) {
        for (const double way : aside == 0 ? std::vector{0.0} : std::vector{-aside, aside}) {
            for (double drop = 0; drop <= mostDrop; drop += kMoveStep) moves.emplace_back(way, drop);
        }
    }
    std::ranges::stable_sort(moves, {}, [](const Point& move) { return std::abs(move.x) + move.y; });
    return moves;
}

// Where a box of an icon would be seen on a face: its middle and four points towards its corners.
void addSpotsOf(const Rect& box, Point move, std::vector<Point>& spots) {
    const Point middle = box.center() + move;
    const double across = box.width / 3, down = box.height / 3;
    spots.push_back(middle);
    for (const double x : {-across, across}) {
        for (const double y : {-down, down}) spots.push_back(middle + Point(x, y));
    }
}

// How many spots of `boxes` lie on a face of the crowd, for each of the `moves`.
std::vector<int> facesMet(const std::vector<Rect>& boxes, const std::vector<Point>& moves, const Silhouette* own,
                          const std::vector<const Silhouette*>& others) {
    std::vector<Point> spots;
    std::vector<int> met;
    met.reserve(moves.size());
    for (const Point move : moves) {
        spots.clear();
        for (const Rect& box : boxes) addSpotsOf(box, move, spots);
        met.push_back(toInt(std::ranges::count_if(spots, [&](Point spot) {
            return (own && own->faceAt(spot, kOwnCrown)) ||
                   std::ranges::any_of(others, [&](const Silhouette* other) { return other->faceAt(spot); });
        })));
    }
    return met;
}

// The least move that takes `boxes` off every face of the crowd, keeping them off `obstacles` and on the stage; or, if
// none does, the one that leaves the fewest spots on a face. Where the figure's art puts its row, the row may lie on
// its own face, unless it has been pushed down from there. Most rows are clear where they stand, and only the foes
// within their reach are asked.
Point moveOffFaces(const std::vector<Rect>& boxes, const Crowd& crowd, bool pushedDown,
                   const std::vector<const std::vector<Rect>*>& obstacles) {
    Rect reach = boxes.front();
    double lowest = 0;
    for (const Rect& box : boxes) {
        reach = reach.united(box);
        lowest = std::max(lowest, box.bottom());
    }
    reach = reach.grown(kMostAside + kMostDrop);
    std::vector<const Silhouette*> near;
    for (const Silhouette* other : crowd.others) {
        if (other->body.overlaps(reach)) near.push_back(other);
    }
    const Silhouette& own = *crowd.own;
    const int metWhereItStands = facesMet(boxes, {Point{}}, pushedDown ? &own : nullptr, near).front();
    if (metWhereItStands == 0) return {};

    const std::vector<Point> moves =
        movesWithin(std::clamp(own.body.y + kOwnCrown * own.body.height - lowest, 0.0, kMostDrop));
    const Rect onStage = stage().visibleArea();
    const auto allowed = [&](Point move) {
        return std::ranges::all_of(boxes, [&](const Rect& box) {
            const Rect moved{box.x + move.x, box.y + move.y, box.width, box.height};
            if (!onStage.contains({moved.x, moved.y}) || !onStage.contains({moved.right(), moved.bottom()}))
                return false;
            return std::ranges::none_of(obstacles, [&](const std::vector<Rect>* each) {
                return std::ranges::any_of(*each, [&](const Rect& obstacle) { return moved.overlaps(obstacle); });
            });
        });
    };
    std::vector<int> met = facesMet(boxes, moves, &own, near);
    met.front() = metWhereItStands;
    std::size_t best = 0;  // staying put, which is always allowed
    for (std::size_t index = 1; index < moves.size() && met[best] > 0; ++index) {
        if (met[index] < met[best] && allowed(moves[index])) best = index;
    }
    return moves[best];
}

}  // namespace

StatusIcon::StatusIcon(std::string pictureName, std::string_view list, int row) : pictureName_(std::move(pictureName)) {
    hitArea = Rect{}.grown(kIconReach);
    GUI::attachTooltip(*this, TooltipKind::STATUS, [list, row] {
        const TextRow& words = SetStrings::getNamesFile().row(list, row);
        return Note{words.text, words.description};
    });
}

void StatusIcon::draw(DrawList& list, const DrawState& state) const {
    if (!drawing_) drawing_ = vm::picture(pictureName_);
    list.add(drawing_, state.nested(Matrix::scaling(kIconScale, kIconScale)));
    if (val == 0) return;
    if (std::exchange(figureValue_, val) != val) {
        TextStyle style = lettering(17, Align::Right);
        style.outline = 2.6;
        figure_ = make<TextField>(Rect{-22, 1, 39, 20}, style, std::to_string(val));
    }
    figure_->render(list, state);
}

// Rows are settled against one another on every change of a fighter's statuses, so the extent of an icon and its
// figure is laid out once for each picture, figure and language, not once for each icon.
Rect StatusIcon::box() const {
    if (!ownBox_ || ownBoxValue_ != val) {
        static std::map<std::tuple<int, std::string, int>, Rect, std::less<>> extents;
        auto known = extents.find(std::tuple<int, std::string_view, int>{Options::language, pictureName_, val});
        if (known == extents.end()) {
            if (extents.size() >= kMostExtents) extents.clear();
            known = extents.emplace(std::tuple{Options::language, pictureName_, val}, bounds()).first;
        }
        ownBox_ = known->second;
        ownBoxValue_ = val;
    }
    return matrix().apply(*ownBox_);
}

StatusDisplay::StatusDisplay() {
    everyRow().push_back(this);
}

StatusDisplay::~StatusDisplay() {
    std::erase(everyRow(), this);
}

void StatusDisplay::display(std::string_view key, const std::string& pictureName, std::string_view list, int row,
                            int value, Point at) {
    Ref<StatusIcon> shown = icon(key);
    if (!shown) {
        shown = &add<StatusIcon>(pictureName, list, row);
        shown->name = key;
    }
    shown->val = value;
    shown->setPosition(at.x, at.y);
    shown_.push_back(shown);
}

void StatusDisplay::update(const Target& fighter) {
    if (!visible) return;
    const auto holds = [&](Status status) { return fighter.status[status] != 0 || Debug::showStatus; };
    const auto isChanged = [&](Stats stat) { return toInt(fighter.buffs[stat]) != 100 || Debug::showStatus; };
    const auto isAfflicted = [&](const Affliction& affliction) { return afflicts(affliction, fighter); };
    const auto showStatus = [&](Status status, Point at) {
        display(status.key(), iconOf(status), kStatusTexts, status.record().info, fighter.status[status], at);
    };

    if (fighter.has(Status::SHROUD)) {
        showStatus(Status::SHROUD, Lines{1, kStatusLine}.next());
    } else if (!Weather::isGlitchy()) {
        Lines statuses{std::ranges::count_if(kRow, holds) + std::ranges::count_if(kAfflictions, isAfflicted),
                       kStatusLine};
        Lines buffs{std::ranges::count_if(kBuffs, isChanged), statuses.above()};
        // The halo of autolife rides over the topmost line.
        if (holds(Status::AUTOLIFE))
            showStatus(Status::AUTOLIFE, {-9, buffs.count > 0 ? buffs.above() + 2 : statuses.above() - 18});
        for (const Stats stat : kBuffs) {
            if (!isChanged(stat)) continue;
            const int change = toInt(fighter.buffs[stat]) - 100;
            display(std::string(stat.key()) + (change < 0 ? "2" : ""), buffIconOf(stat, change >= 0), kBuffTexts,
                    Buff::indexOf(stat) + (change < 0 ? 7 : 0), std::abs(change), buffs.next());
        }
        for (const Status status : kRow) {
            if (holds(status)) showStatus(status, statuses.next());
        }
        for (const Affliction& each : kAfflictions) {
            if (!isAfflicted(each)) continue;
            display(each.key, "icons/status#" + std::string(each.key), kStatusTexts, each.textRow,
                    each.battleEvent == Flags::EVIL_DRAVIK ? Flags::stonedTimer : 0, statuses.next());
        }
        const long count = statuses.count + buffs.count;
        setScale(count > 12 ? 0.6 : count > 8 ? 0.7 : count > 4 ? 0.82 : 0.95);
    }

    // Whatever was not shown again goes; of the rest, the earlier lies on top.
    const std::vector<Ref<Clip>> shown = std::exchange(shown_, {});
    for (const Ref<Clip>& each : std::vector(children())) {
        if (std::ranges::count(shown, each) == 0) each->remove();
    }
    for (const Ref<Clip>& each : shown) setChildIndex(each, 0);

    // The icons stand on their lines now. This row makes room for itself, then those in front of it for theirs.
    // The icons of the rows behind are gathered on the way, each row's once it has settled.
    ceiling_ = fighter.isPlayer ? 0 : BattleLayout::kUnderFoeBars;
    drop_ = 0;
    bool inFront = false;
    const std::vector<Ref<StatusDisplay>> rows = rowsFromTheBack();
    std::vector<Rect> behind;
    behind.reserve(kIconsOfManyRows);
    const Matrix stageToRoot = rows.empty() ? Matrix{} : Battle::stage->stageMatrix();
    for (const Ref<StatusDisplay>& row : rows) {
        if (row == this) {
            settle(behind);
            inFront = true;
        } else if (inFront && isShown(*row)) {
            row->settle(behind);
        }
        row->addIconBoxesOnStage(behind, stageToRoot);
    }
    if (!inFront) settle(behind);
    // What is behind the front row is every row's icons, as they stand now.
    DamageNumber::makeWay(std::move(behind));
}

// Over a tall figure the icons come down as far as they must to stay in sight, and under the plates along the top. A
// row also comes down below the rows of the fighters behind its own: they stand higher up on the stage.
void StatusDisplay::settle(const std::vector<Rect>& rowsBehind) {
    const std::vector<Ref<Clip>>& icons = children();
    for (const Ref<Clip>& each : icons) each->setPosition(each->x - aside_, each->y - drop_);
    aside_ = drop_ = 0;
    if (icons.empty()) return;
    const double ceiling = (ceiling_ - y) / scaleY + kIconReach;
    for (const Ref<Clip>& each : icons) drop_ = std::max(drop_, ceiling - each->y);
    for (const Ref<Clip>& each : icons) each->y += drop_;

    std::vector<Rect> boxes = iconBoxes(true);
    const bool nearTheTop = std::ranges::any_of(boxes, [](const Rect& box) { return box.y < kUnderTheStrip; });
    const std::vector<Rect> plates = nearTheTop ? platesAlongTheTop() : std::vector<Rect>{};
    // Each push clears what it met; a few settle any pile of rows that this stage could hold.
    double pushed = 0;
    for (int round = 0; round < 8; ++round) {
        double push = 0;
        for (const Rect& box : boxes) {
            for (const std::vector<Rect>* obstacles : {&plates, &rowsBehind}) {
                for (const Rect& obstacle : *obstacles) {
                    if (box.overlaps(obstacle)) push = std::max(push, obstacle.bottom() + kRowGap - box.y);
                }
            }
        }
        if (push <= 0) break;
        for (Rect& box : boxes) box.y += push;
        pushed += push;
    }
    drop_ += pushed / scaleY;
    for (const Ref<Clip>& each : icons) each->y += pushed / scaleY;

    const std::optional<Crowd> crowd = crowdAbout(*this);
    if (!crowd) return;
    const Point move = moveOffFaces(boxes, *crowd, drop_ > 0, {&plates, &rowsBehind});
    aside_ = move.x / scaleX;
    drop_ += move.y / scaleY;
    for (const Ref<Clip>& each : icons) each->setPosition(each->x + aside_, each->y + move.y / scaleY);
}

std::vector<Rect> StatusDisplay::iconBoxes(bool shownOrNot) const {
    std::vector<Rect> boxes;
    boxes.reserve(children().size());
    addIconBoxes(boxes, shownOrNot);
    return boxes;
}

void StatusDisplay::addIconBoxes(std::vector<Rect>& boxes, bool shownOrNot) const {
    if (children().empty() || (!shownOrNot && !isShown(*this))) return;
    addIconBoxesThrough(boxes, stageMatrix());
}

void StatusDisplay::addIconBoxesOnStage(std::vector<Rect>& boxes, const Matrix& stageToRoot) const {
    if (children().empty() || !isShown(*this)) return;
    addIconBoxesThrough(boxes, stageToRoot * matrix());
}

void StatusDisplay::addIconBoxesThrough(std::vector<Rect>& boxes, const Matrix& toStage) const {
    // Nothing but icons is ever added to a row.
    for (const Ref<Clip>& each : children()) boxes.push_back(toStage.apply(static_cast<StatusIcon&>(*each).box()));
}

std::vector<Rect> statusIconBoxes() {
    std::vector<Rect> boxes;
    const std::vector<Ref<StatusDisplay>> rows = rowsFromTheBack();
    const Matrix stageToRoot = rows.empty() ? Matrix{} : Battle::stage->stageMatrix();
    for (const Ref<StatusDisplay>& row : rows) row->addIconBoxesOnStage(boxes, stageToRoot);
    return boxes;
}

void StatusDisplay::removeAll() {
    removeChildren();
}

}  // namespace vm
