#include "runtime/draw_list.h"

#include <cmath>

#include "runtime/feathered_fade.h"
#include "runtime/pen.h"

namespace vm {

DrawState DrawState::nested(const Matrix& inner, double innerAlpha, const ColorTransform& innerColor) const {
    DrawState state = *this;
    state.matrix = matrix * inner;
    state.alpha *= innerAlpha;
    state.color = color * innerColor;
    return state;
}

Rect DrawItem::bounds() const {
    Rect box = state.matrix.apply(picture->bounds());
    if (state.mask) box = box.intersected(state.maskMatrix.apply(state.mask->bounds()));
    return state.clipBox ? box.intersected(*state.clipBox) : box;
}

void DrawList::add(const PicturePtr& picture, const DrawState& state) {
    const Matrix& m = state.matrix;
    const bool placed = std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty) && std::abs(m.a * m.d - m.b * m.c) > 1e-9;
    if (picture && placed && state.alpha > 0.002) items.push_back({picture, state});
}

Rect DrawList::bounds() const {
    Rect all;
    for (const DrawItem& item : items) all = all.united(item.bounds());
    return all;
}

namespace {

// Adds the part of the picture that lies in `outer` but not in `inner`, as four bands that share the inner box's edges,
// so that frames nested one in another draw every pixel once.
void addFrame(DrawList& list, const PicturePtr& picture, DrawState part, const Rect& outer, const Rect& inner) {
    const Rect bands[] = {
        {outer.x, outer.y, outer.width, inner.y - outer.y},
        {outer.x, inner.bottom(), outer.width, outer.bottom() - inner.bottom()},
        {outer.x, inner.y, inner.x - outer.x, inner.height},
        {inner.right(), inner.y, outer.right() - inner.right(), inner.height},
    };
    for (const Rect& band : bands) {
        if (band.empty()) continue;
        part.clipBox = band;
        list.add(picture, part);
    }
}

}  // namespace

void addFadedWithin(DrawList& list, const PicturePtr& picture, const DrawState& state, const Rect& box, double alpha,
                    double feather) {
    // Far enough out that the bands reach past anything that is drawn; a clip box narrows them to itself.
    constexpr double kFar = 1e7;
    // Steps fine enough that no edge between two of them shows at the widest window.
    constexpr int kSteps = 5;
    const Rect outside = state.clipBox.value_or(Rect{-kFar, -kFar, 2 * kFar, 2 * kFar});
    const Rect inside = outside.intersected(box);
    if (inside.empty() && feather <= 0) return list.add(picture, state);
    const int steps = feather > 0 ? kSteps : 0;
    // From the box outwards each ring is a little less faded, so that no straight edge cuts across what is drawn.
    DrawState part = state;
    Rect inner = inside;
    for (int step = 0; step < steps; ++step) {
        const Rect outer = outside.intersected(box.grown(feather * (step + 1) / steps));
        part.alpha = state.alpha * (alpha + (1 - alpha) * (step + 0.5) / steps);
        if (inner.empty()) {
            part.clipBox = outer;
            list.add(picture, part);
        } else {
            addFrame(list, picture, part, outer, inner);
        }
        inner = outer;
    }
    if (inner.empty()) return list.add(picture, state);
    addFrame(list, picture, state, outside, inner);
    part.clipBox = inside;
    part.alpha = state.alpha * alpha;
    if (!inside.empty()) list.add(picture, part);
}

void addFadedWithin(DrawList& list, const PicturePtr& picture, const DrawState& state, const Rect& box, double alpha) {
    addFadedWithin(list, picture, state, box, alpha, 0);
}

PicturePtr flatten(DrawList list) {
    const Rect bounds = list.bounds();
    return paintedPicture(bounds, [list = std::move(list)](Pen& pen) {
        for (const DrawItem& item : list.items) pen.draw(item);
    });
}

}  // namespace vm
