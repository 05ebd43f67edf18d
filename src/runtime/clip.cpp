// A clip's looks and its place in the tree.
#include "runtime/clip.h"

#include <algorithm>
#include <cmath>

#include "runtime/clip_wiring.h"
#include "runtime/feathered_fade.h"
#include "runtime/stage.h"

namespace vm {
namespace {

// Built on the first call, so a clip class may register while static objects are still being set
// up, in whatever order that happens. `std::less<>` lets a `string_view` be looked up without
// making a string of it.
std::map<std::string, ClipFactory, std::less<>>& factories() {
    static std::map<std::string, ClipFactory, std::less<>> byName;
    return byName;
}

}  // namespace

// A figure that stands still breathes through the same frames over and over; each is flattened and painted once, and
// then found again, most recently shown first.
struct Clip::FadedLooks {
    struct Look {
        std::vector<DrawItem> items;
        PicturePtr picture;
        PicturePtr rim;
        double rimWidth = 0;
    };
    // Enough for a breath of sixty frames.
    static constexpr std::size_t kKept = 64;
    std::vector<Look> recent;

    // A look is known by its draw items, compared one by one. A hit is turned to the front: found
    // at place 2, it goes to 0, and the looks at 0 and 1 move to 1 and 2. The reference returned
    // holds only until the next call, which may shift or drop looks.
    Look& find(DrawList&& drawn) {
        const auto found = std::ranges::find(recent, drawn.items, &Look::items);
        if (found != recent.end()) {
            std::rotate(recent.begin(), found, found + 1);
        } else {
            if (recent.size() >= kKept) recent.pop_back();
            // Flattened first, since the next line moves the items out of `drawn`.
            PicturePtr picture = flatten(drawn);
            recent.insert(recent.begin(), {std::move(drawn.items), std::move(picture)});
        }
        return recent.front();
    }
};

Clip::Clip() = default;
Clip::Clip(PicturePtr shown) : picture(std::move(shown)) {}

Clip::~Clip() {
    // A child held elsewhere may outlive this clip, and `parent_` is a plain pointer that would
    // then dangle.
    for (const Ref<Clip>& orphan : children_) orphan->parent_ = nullptr;
}

Clip::Wiring& Clip::wiring() {
    if (!wiring_) wiring_ = std::make_unique<Wiring>();
    return *wiring_;
}

Clip& Clip::setPosition(double newX, double newY) {
    x = newX;
    y = newY;
    return *this;
}

Clip& Clip::setScale(double scale) {
    scaleX = scaleY = scale;
    return *this;
}

Matrix Clip::matrix() const {
    // The product below, worked out for no rotation: scales of 2 and 3 with a shear of 0.5 give
    // {2, 0, 1.5, 3, x, y}.
    if (rotation == 0) return {scaleX, 0, shear * scaleY, scaleY, x, y};
    return Matrix{1, 0, shear, 1, x, y} * Matrix::rotation(rotation) * Matrix::scaling(scaleX, scaleY);
}

Matrix Clip::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

// In the clip's own units: its content is drawn with a fresh state, so its own position, scale,
// alpha and visibility do not count, while those of its children do.
Rect Clip::bounds() const {
    DrawList list;
    renderContent(list, {});
    return list.bounds();
}

PicturePtr Clip::snapshot() const {
    DrawList list;
    renderContent(list, {});
    return flatten(std::move(list));
}

void Clip::render(DrawList& list, const DrawState& outer) const {
    // Written this way round so that an alpha that is not a number also draws nothing.
    if (!visible || !(alpha > 0)) return;
    DrawState state = outer.nested(matrix(), std::min(alpha, 1.0), color);
    if (blend != Blend::Normal) state.blend = blend;
    renderContent(list, state);
}

void Clip::renderContent(DrawList& list, const DrawState& inherited) const {
    DrawState state = inherited;
    state.smooth |= smooth;
    if (clipBox) {
        // Nested boxes can only narrow what shows, since each is cut by the one around it.
        const Rect box = state.matrix.apply(*clipBox);
        state.clipBox = state.clipBox ? state.clipBox->intersected(box) : box;
    }
    if (mask) {
        // An inner mask takes the place of an outer one. Its matrix is fixed here, so that the
        // children's own matrices do not move it.
        state.mask = mask;
        state.maskMatrix = state.matrix;
    }
    if (fadedBox && fadedAlpha < 1) return renderFaded(list, state);
    // Once the clip is whole again its flattened looks are let go; the next fade starts afresh.
    fadedLooks_.reset();
    guarded([&] { draw(list, state); });
    for (const Ref<Clip>& each : children_) each->render(list, state);
}

// Fading each of its pictures alone would let those behind show through those in front, as a hair through a hat.
void Clip::renderFaded(DrawList& list, const DrawState& state) const {
    DrawList own;
    // Without the clip's matrix, alpha or colour, the items come out alike wherever the clip
    // stands, which is what lets a look be found again. All of those are applied below, through
    // `state`.
    const DrawState local{.smooth = state.smooth};
    guarded([&] { draw(own, local); });
    for (const Ref<Clip>& each : children_) each->render(own, local);
    if (own.items.empty()) return;
    if (!fadedLooks_) fadedLooks_ = std::make_unique<FadedLooks>();
    FadedLooks::Look& look = fadedLooks_->find(std::move(own));
    if (fadedRim > 0 && (!look.rim || look.rimWidth != fadedRim)) {
        look.rim = rimOf(look.picture, fadedRim);
        look.rimWidth = fadedRim;
    }
    // The fade eases out over a few of the clip's own units beyond the box, growing with the window as it does.
    constexpr double kFeather = 4;
    // The root of the factor by which areas grow: scales of 2 and 8 give 4, and so a feather of
    // 16.
    const double scale = std::sqrt(std::abs(state.matrix.a * state.matrix.d - state.matrix.b * state.matrix.c));
    const Rect box = state.matrix.apply(*fadedBox);
    addFadedWithin(list, look.picture, state, box, fadedAlpha, kFeather * scale);
    if (fadedRim <= 0) return;
    // Strong enough that the shape is drawn over what shows through, yet not a hard line across a face behind it.
    constexpr double kRimStrength = 0.8;
    // Outside the faded part the rim lies on the very pixels it was taken from, and changes nothing.
    DrawState rim = state;
    const Rect reach = box.grown(kFeather * scale);
    rim.clipBox = state.clipBox ? state.clipBox->intersected(reach) : reach;
    rim.alpha *= kRimStrength;
    list.add(look.rim, rim);
}

void Clip::draw(DrawList& list, const DrawState& state) const {
    if (picture) list.add(picture, state);
}

bool Clip::showing() const {
    return onStage_ && visible && (!parent_ || parent_->showing());
}

// A clip counts as containing itself, so adding it to itself is refused too.
bool Clip::contains(const Clip* other) const {
    while (other && other != this) other = other->parent_;
    return other != nullptr;
}

Clip& Clip::addPicture(PicturePtr shown, double atX, double atY) {
    return add(std::move(shown)).setPosition(atX, atY);
}

void Clip::addChild(const Ref<Clip>& child) {
    addChildAt(child, numChildren());
}

void Clip::addChildAt(const Ref<Clip>& child, int index) {
    const Ref<Clip> held = child;  // `child` may be an element of the list that is about to change
    // Checked before anything changes, so a refused child stays where it was.
    if (held->contains(this)) throw Fault("a clip cannot hold itself: " + held->name);
    held->detach();
    // The index counts the children left after detaching: in A, B, C, moving A to 2 gives B, C, A.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), held);
    held->parent_ = this;
    // `ticking_` covers a clip with all below it, so each ancestor takes the child's whole count,
    // and `detach` takes it off again.
    for (Clip* above = this; above; above = above->parent_) above->ticking_ += held->ticking_;
    // Has to come before `markAdded`, which overwrites the `onStage_` that tells `markRemoved`
    // whether to call `leftStage`. A child moved between two parents on the stage skips this, and
    // its tasks run on.
    if (removed_ || (held->onStage_ && !onStage_)) held->markRemoved();
    held->markAdded(onStage_, removed_);
}

void Clip::remove() {
    if (!parent_) return;
    detach();
    markRemoved();
}

void Clip::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

void Clip::detach() {
    if (Clip* holder = std::exchange(parent_, nullptr)) {
        for (Clip* above = holder; above; above = above->parent_) above->ticking_ -= ticking_;
        holder->children_.erase(holder->children_.begin() + holder->getChildIndex(this));
    }
}

void Clip::markAdded(bool onStage, bool removed) {
    onStage_ = onStage;
    removed_ = removed;
    if (onStage && scriptDue_) stage().awaitStart(*this);
    for (const Ref<Clip>& each : children_) each->markAdded(onStage, removed);
}

void Clip::markRemoved() {
    const bool wasOnStage = std::exchange(onStage_, false);
    removed_ = true;
    if (wiring_) {
        // The list is emptied before the first task is cancelled, so the loop walks a list that
        // nothing else can change.
        for (const auto& task : std::exchange(wiring_->tasks, {})) Task(task.lock()).cancel();
    }
    if (!children_.empty()) {
        // Walks a copy, as a child's `leftStage` may change the list. Children hear of leaving
        // before their parent does.
        for (const Ref<Clip>& each : std::vector(children_)) each->markRemoved();
    }
    if (wasOnStage) guarded([&] { leftStage(); });
}

int Clip::getChildIndex(const Ref<Clip>& child) const {
    for (int index = numChildren() - 1; index >= 0; --index) {
        if (children_[index] == child) return index;
    }
    return -1;
}

// `index` counts the places once the child is taken out, and is clamped to them. A clip that is no
// child here is ignored.
void Clip::setChildIndex(const Ref<Clip>& child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) return;
    Ref<Clip> held = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(held));
}

void Clip::moveToTop() {
    if (parent_) parent_->setChildIndex(this, parent_->numChildren());
}

// Children of equal depth keep their order, so they do not flicker past each other from one sort
// to the next.
void Clip::sortChildren(const std::function<double(const Clip&)>& depth) {
    std::stable_sort(children_.begin(), children_.end(),
                     [&](const Ref<Clip>& a, const Ref<Clip>& b) { return depth(*a) < depth(*b); });
}

Ref<Clip> Clip::child(std::string_view childName) const {
    for (const Ref<Clip>& each : children_) {
        if (each->name == childName) return each;
    }
    return {};
}

// Direct children come first, then the whole path is tried further down. For "body/arm", "arm" may
// lie at any depth below a "body"; if one "body" lacks it, the next is tried.
Ref<Clip> Clip::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const Ref<Clip>& each : children_) {
        if (each->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return each;
        if (Ref<Clip> found = each->find(path.substr(slash + 1))) return found;
    }
    for (const Ref<Clip>& each : children_) {
        if (Ref<Clip> found = each->find(path)) return found;
    }
    return {};
}

void registerClip(std::string className, ClipFactory factory) {
    factories()[std::move(className)] = std::move(factory);
}

// An unregistered name gives an empty `Ref`, not a fault.
Ref<Clip> createClip(std::string_view className) {
    const auto found = factories().find(className);
    return found == factories().end() ? Ref<Clip>() : found->second();
}

}  // namespace vm
