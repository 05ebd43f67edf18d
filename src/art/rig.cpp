/*
 * Turns a layered drawing and its pose text into placed, tinted pictures on a draw list. Looking a
 * name up gives a shared rig, whose constructor numbers the parts and links them to their parents;
 * the pose text is parsed on the first call that needs it. A caller then takes a sample, one state
 * per part number, and passes it with a look to drawing or to the pivot query, both of which build
 * a short-lived placer to work out positions. Rigs and parsed poses are held in two separate
 * most-recently-used stores, so a rig can outlive its parsed poses and parse them again.
 */
#include "art/rig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <set>
#include <utility>

#include "art/pose_reader.h"
#include "art/svg_document.h"
#include "runtime/content.h"
#include "runtime/pen.h"

namespace vm {
namespace {

// The poses of a rig parsed take some 50 KB, many times their text. Those of the rigs used most lately are kept within
// this many bytes, enough for every figure of the busiest battle or screen to move without parsing a file again.
constexpr std::size_t kParsedPosesKept = 5 << 19;

// The parts that every rig has without drawing them.
constexpr size_t kAll = 0, kMid = 1, kShadow = 2;

// Table order matters when several tints are on at once, since tintOf multiplies each one onto the
// result of those before it.
constexpr std::pair<Channel, Color> kTints[] = {
    {Channel::Red, 0xff3b30},    {Channel::Gold, 0xffd54a},  {Channel::Green, 0x6fe05a}, {Channel::Blue, 0x62b8ff},
    {Channel::Violet, 0x9b4dff}, {Channel::Black, 0x140c1c}, {Channel::White, 0xffffff},
};

// Read the product from right to left: the pivot goes to the origin, the part is scaled, sheared
// and turned there, then put back with its offset. With pivot (10, 20) and X 5, the pivot itself
// lands on (15, 20) whatever the turn or scale.
Matrix matrixOf(const PartState& state, Point pivot) {
    // The minus makes a positive skew lean to the right, as y grows downwards: at 45 degrees the
    // shear is -1, so a point 10 above the pivot (y = -10) moves 10 to the right.
    const double shear = -std::tan(state[Channel::Skew] * std::numbers::pi / 180);
    return Matrix::translation(pivot.x + state[Channel::X], pivot.y + state[Channel::Y]) *
           Matrix::rotation(state[Channel::Turn]) * Matrix{1, 0, shear, 1, 0, 0} *
           Matrix::scaling(state[Channel::ScaleX], state[Channel::ScaleY]) * Matrix::translation(-pivot.x, -pivot.y);
}

ColorTransform tintOf(const PartState& state) {
    ColorTransform result;
    for (const auto& [channel, color] : kTints) {
        if (state[channel] > 0) result = ColorTransform::tint(color, std::min(state[channel], 1.0)) * result;
    }
    return result;
}

double opacityOf(const PartState& state, bool hidden) {
    // A pose that sets Show overrules the drawing's own hidden flag, which counts only while the
    // channel still holds kAsDrawn.
    const bool shown = state[Channel::Show] == kAsDrawn ? !hidden : state[Channel::Show] > 0;
    return shown ? std::clamp(state[Channel::Alpha], 0.0, 1.0) : 0;
}

double numberOf(const SvgDocument::Element& element, std::string_view name, double otherwise) {
    const std::string_view text = element.attribute(name);
    if (text.empty()) return otherwise;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "12px" stops at the "p" and is refused rather than read
    // as 12.
    if (error != std::errc{} || end != text.data() + text.size()) element.fail(std::string(name) + " is not a number");
    return value;
}

constexpr double kShadowRadius = 50;

const PicturePtr& shadowPicture() {
    // Painted once at a fixed size and shared by all figures; Placer::shadow scales it. The bounds
    // leave one unit around the ellipse, so a change of its radii needs new bounds too.
    static const PicturePtr shadow = paintedPicture(
        {-51, -13, 102, 26}, [](Pen& pen) { pen.ellipse({}, kShadowRadius, 12).fill(kInk.withAlpha(0.26)); });
    return shadow;
}

std::optional<PoseSource> sharedPoses(std::string_view name) {
    const std::string file = "art/poses/" + std::string(name) + ".poses";
    if (!contentExists(file)) return std::nullopt;
    return PoseSource{file, readContent(file)};
}

}  // namespace

// Works out where each part of one look is at one moment, parents first.
class Rig::Placer {
public:
    Placer(const Rig& rig, const Tags& tags, const PoseSample& sample, const DrawState& outer)
        : measures(rig.measures(tags)), sample_(sample), byId_(rig.ids_.size()), placed_(rig.ids_.size()) {
        for (const Part& part : rig.parts_) {
            // Several groups may share an id as variants for different tags; the first one present
            // in this look takes the number and later ones are passed over.
            if (byId_[part.id] || !rig.drawing_->groups()[part.element].presentIn(tags)) continue;
            byId_[part.id] = &part;
            present.push_back(&part);
        }
        ground = outer.nested(Matrix::scaling(measures.scale, measures.scale));
        placed_[kAll] = moved(ground, kAll, {}, false);
        // The measured points are already multiplied by the scale, and ground scales again, so it
        // is divided out here: at scale 2, (0, -60) was measured as (0, -120) and goes back to (0,
        // -60).
        placed_[kMid] = moved(*placed_[kAll], kMid, measures.points[2] * (1 / measures.scale), false);
    }

    const Part* part(size_t id) const { return byId_[id]; }

    // Places a part on first request by placing its parents first, and remembers the result. The
    // recursion ends because checkParents has refused rings, and the returned reference stays
    // valid because placed_ never changes size.
    const DrawState& stateOf(size_t id) {
        if (placed_[id]) return *placed_[id];
        // A part whose parent is not in this look hangs from the figure itself.
        if (!byId_[id]) return *placed_[kMid];
        return *(placed_[id] = moved(stateOf(byId_[id]->parent), id, byId_[id]->pivot, byId_[id]->hidden));
    }

    DrawState shadow() const {
        const PartState &all = sample_.parts[kAll], &mid = sample_.parts[kMid];
        // Up is negative y, so a figure raised by 300 units has nearness 0.5 and a shadow of half
        // the size and strength; from 600 up it is gone.
        const double height = std::max(0.0, -all[Channel::Y] - mid[Channel::Y]) * measures.scale;
        const double nearness = std::max(0.0, 1 - height / 600);
        // Ground applies the scale again, so it is taken out here. A data-shadow of 40 at scale 2
        // is measured as 80, giving 80 / 2 / 50 = 0.8, which ground doubles to a half-width of 80.
        const double size = measures.shadow / measures.scale / kShadowRadius * nearness;
        const Matrix under = Matrix::translation(all[Channel::X] + mid[Channel::X], 0) * Matrix::scaling(size, size);
        const PartState& own = sample_.parts[kShadow];
        // The shadow hangs from the ground so that it stays down when the figure rises, which is
        // why the sideways movement and the opacities of the whole figure are brought in by hand.
        return ground.nested(matrixOf(own, {}) * under,
                             nearness * opacityOf(all, false) * opacityOf(mid, false) * opacityOf(own, false));
    }

    const RigMeasures measures;
    DrawState ground;
    std::vector<const Part*> present;

private:
    DrawState moved(const DrawState& parent, size_t id, Point pivot, bool hidden) const {
        const PartState& state = sample_.parts[id];
        return parent.nested(matrixOf(state, pivot), opacityOf(state, hidden), tintOf(state));
    }

    // Held by reference, so the sample must outlive the placer.
    const PoseSample& sample_;
    std::vector<const Part*> byId_;
    std::vector<std::optional<DrawState>> placed_;
};

std::shared_ptr<const Rig> Rig::find(std::string_view name) {
    // Rigs are found as figures are made, a few dozen for a screen or a battle; a rig stays while a figure holds it.
    constexpr std::size_t kRigsKept = 48;
    // Weak, so that a rig pushed out of `kept` but still held by a figure is found and shared
    // instead of being made a second time.
    static std::map<std::string, std::weak_ptr<const Rig>, std::less<>> known;
    static std::set<std::string, std::less<>> undrawn;
    static std::deque<std::shared_ptr<const Rig>> kept;  // the one found most lately last
    if (undrawn.contains(name)) return nullptr;
    auto found = known.find(name);
    std::shared_ptr<const Rig> rig = found == known.end() ? nullptr : found->second.lock();
    if (rig) {
        if (const auto at = std::ranges::find(kept, rig); at != kept.end()) kept.erase(at);
    } else if (std::shared_ptr<const SvgDocument> drawing = SvgDocument::find(name)) {
        const std::string file = "art/" + std::string(name) + ".poses";
        rig = std::make_shared<const Rig>(std::move(drawing), file, contentExists(file) ? readContent(file) : "");
        // Recorded after construction has succeeded, so a rig whose constructor throws is tried
        // afresh at the next call.
        known.insert_or_assign(std::string(name), rig);
    } else {
        undrawn.emplace(name);
        return nullptr;
    }
    kept.push_back(rig);
    if (kept.size() > kRigsKept) kept.pop_front();
    return rig;
}

Rig::Rig(std::shared_ptr<const SvgDocument> drawing, std::string poseFile, std::string poses)
    : drawing_(std::move(drawing)), poseFile_(std::move(poseFile)), poseText_(std::move(poses)) {
    const auto& groups = drawing_->groups();
    // Numbers all ids before any parent is looked up, because a group may name a parent that comes
    // later in the drawing. Groups with the same id share one number.
    for (const auto& group : groups) {
        if (group.id.empty()) group.fail("a part needs an id");
        if (idOf(group.id) <= kShadow) group.fail("the id \"" + group.id + "\" belongs to the whole figure");
        if (idOf(group.id) == ids_.size()) ids_.push_back(group.id);
    }
    for (size_t index = 0; index < groups.size(); ++index) {
        const auto& group = groups[index];
        const std::string_view parent = group.attribute("data-parent");
        parts_.push_back({.element = index,
                          .id = idOf(group.id),
                          .parent = parent.empty() ? kMid : idOf(parent),
                          .pivot = group.point("data-pivot").value_or(Point{}),
                          .fit = group.point("data-fit").value_or(Point{1, 1}),
                          .slot = std::string(group.attribute("data-slot")),
                          .hidden = group.attribute("data-hidden") == "true"});
        if (parts_.back().parent == ids_.size()) group.fail("there is no part \"" + std::string(parent) + "\"");
    }
    checkParents();
}

// Gives ids_.size() for an unknown name, which callers must test before using it as an index.
size_t Rig::idOf(std::string_view name) const {
    return std::ranges::find(ids_, name) - ids_.begin();
}

// Refuses a ring of parents, in whichever look it might close.
void Rig::checkParents() const {
    // Each part is pushed below its parent until nothing moves. Without a ring the depths settle
    // under the number of ids; in a ring they climb for ever and pass it. Variants of an id share
    // one depth, so a ring across different looks is refused too.
    std::vector<size_t> depth(ids_.size());
    for (bool deepened = true; deepened;) {
        deepened = false;
        for (const Part& part : parts_) {
            if (depth[part.id] > depth[part.parent]) continue;
            depth[part.id] = depth[part.parent] + 1;
            deepened = true;
            if (depth[part.id] > ids_.size()) drawing_->groups()[part.element].fail("this part's parents form a ring");
        }
    }
}

RigMeasures Rig::measures(const Tags& tags) const {
    RigMeasures result;
    const auto read = [&](const SvgDocument::Element& element) {
        // Starts at 1, so the attributes run from data-point2 to data-point5 and the first point
        // stays at the origin.
        for (size_t index = 1; index < result.points.size(); ++index) {
            if (const auto point = element.point("data-point" + std::to_string(index + 1)))
                result.points[index] = *point;
        }
        result.shadow = numberOf(element, "data-shadow", result.shadow);
        result.scale = numberOf(element, "data-scale", result.scale);
        // Written as a negation so that NaN, which from_chars accepts, is refused as well.
        if (!(result.scale > 0)) element.fail("data-scale must be above 0");
    };
    read(drawing_->root());
    for (const auto& element : drawing_->metadata()) {
        if (element.presentIn(tags)) read(element);
    }
    // Scaled after all reading is done, since a later metadata element may still replace the
    // scale.
    for (Point& point : result.points) point = point * result.scale;
    result.shadow *= result.scale;
    return result;
}

// The rigs whose poses are parsed, the one used most lately first.
struct Rig::ParsedPoses {
    // A rig is listed here exactly while it holds parsed poses, and `bytes` is the sum of their
    // recorded sizes. The pointers don't own, so a rig must leave before it dies.
    std::list<const Rig*> order;
    std::size_t bytes = 0, budget = kParsedPosesKept;

    void trim() {
        while (bytes > budget && order.size() > 1) order.back()->letGoOfPoses();
    }

    // Never destroyed, as rigs kept until the program ends still leave it.
    static ParsedPoses& kept() {
        static ParsedPoses& kept = *new ParsedPoses;
        return kept;
    }
};

Rig::~Rig() {
    letGoOfPoses();
}

std::shared_ptr<const PoseSet> Rig::poses() const {
    ParsedPoses& kept = ParsedPoses::kept();
    if (poses_) {
        // Splicing moves the node without invalidating keptAt_, which letGoOfPoses later needs to
        // erase it.
        kept.order.splice(kept.order.begin(), kept.order, keptAt_);
        return poses_;
    }
    // A broken file complains once, and then leaves the figure at rest.
    static const auto atRest = std::make_shared<const PoseSet>();
    if (broken_) return atRest;
    try {
        poses_ = std::make_shared<const PoseSet>(readPoses({poseFile_, poseText_}, ids_, sharedPoses));
    } catch (...) {
        broken_ = true;
        throw;
    }
    posesBytes_ = poses_->bytes();
    kept.order.push_front(this);
    keptAt_ = kept.order.begin();
    kept.bytes += posesBytes_;
    const std::shared_ptr<const PoseSet> held = poses_;
    // This rig is now at the front, and trim spares the last one left, so even poses larger than
    // the whole budget stay until another rig is used.
    kept.trim();
    return held;
}

// Does nothing for a rig without parsed poses, so the destructor can call it freely. The text
// stays, ready for another parse.
void Rig::letGoOfPoses() const {
    if (!poses_) return;
    ParsedPoses& kept = ParsedPoses::kept();
    kept.order.erase(keptAt_);
    kept.bytes -= posesBytes_;
    poses_.reset();
}

std::size_t Rig::keepPosesWithin(std::size_t bytes) {
    ParsedPoses& kept = ParsedPoses::kept();
    const std::size_t before = std::exchange(kept.budget, bytes);
    kept.trim();
    return before;
}

PoseSample Rig::sample(std::string_view pose, double frame, double ambientFrame, const Tags& tags) const {
    PoseSample result{.parts = std::vector<PartState>(ids_.size())};
    const std::shared_ptr<const PoseSet> poses = this->poses();
    // Applied before the named pose, which therefore works on top of what "always" has set.
    if (const Pose* always = poses->find("always", tags)) always->apply(ambientFrame, result);
    const Pose* found = poses->find(pose, tags);
    if (!found) found = poses->find("stand", tags);
    if (found) found->apply(frame, result);
    return result;
}

void Rig::draw(DrawList& list, const DrawState& state, const Look& look, const PoseSample& sample,
               bool withShadow) const {
    Placer placer(*this, look.tags, sample, state);
    if (withShadow && placer.measures.shadow > 0) list.add(shadowPicture(), placer.shadow());

    std::vector<std::pair<double, const Part*>> order;
    for (const Part* part : placer.present) {
        // The extra half carries a part past the one whose place it takes.
        const double shift = sample.parts[part->id][Channel::Depth];
        // A part at place 2 with Depth 2 gets 4.5 and lands between the parts at 4 and 5; one at
        // place 3 with Depth -1 gets 1.5 and goes under the part at 2.
        order.emplace_back(order.size() + shift + (shift == 0 ? 0 : std::copysign(0.5, shift)), part);
    }
    std::ranges::stable_sort(order, {}, [](const auto& entry) { return entry.first; });

    for (const auto& [place, part] : order) {
        const DrawState& placed = placer.stateOf(part->id);
        if (placed.alpha <= 0) continue;
        if (part->slot.empty()) {
            if (!drawing_->groups()[part->element].empty) list.add(drawing_->part(ids_[part->id], look.tags), placed);
            continue;
        }
        // Puts the origin of a worn picture on the part's pivot, sized by data-fit. All pieces for
        // the slot are drawn in the look's order, and an unfilled slot shows nothing.
        const Matrix onPivot{part->fit.x, 0, 0, part->fit.y, part->pivot.x, part->pivot.y};
        for (const Piece& piece : look.pieces) {
            if (piece.slot == part->slot) list.add(piece.picture, placed.nested(onPivot, 1, piece.color));
        }
    }
}

std::optional<Point> Rig::pivotOf(std::string_view id, const Tags& tags, const PoseSample& sample) const {
    Placer placer(*this, tags, sample, {});
    const size_t index = idOf(id);
    // The range test must come first, as part() indexes unchecked. The three built-in ids have no
    // Part, so they give nothing.
    if (index == ids_.size() || !placer.part(index)) return std::nullopt;
    return placer.stateOf(index).matrix.apply(placer.part(index)->pivot);
}

}  // namespace vm
