#include "runtime/draw_list.h"

#include <cmath>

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

void addFadedWithin(DrawList& list, const PicturePtr& picture, const DrawState& state, const Rect& box, double alpha) {
    // Far enough out that the bands reach past anything that is drawn; a clip box narrows them to itself.
    constexpr double kFar = 1e7;
    const Rect outside = state.clipBox.value_or(Rect{-kFar, -kFar, 2 * kFar, 2 * kFar});
    const Rect inside = outside.intersected(box);
    if (inside.empty()) return list.add(picture, state);
    // Four bands around the inside share its edges, so every pixel is drawn once, whole or faded.
    const Rect bands[] = {
        {outside.x, outside.y, outside.width, inside.y - outside.y},
        {outside.x, inside.bottom(), outside.width, outside.bottom() - inside.bottom()},
        {outside.x, inside.y, inside.x - outside.x, inside.height},
        {inside.right(), inside.y, outside.right() - inside.right(), inside.height},
    };
    DrawState part = state;
    for (const Rect& band : bands) {
        if (band.empty()) continue;
        part.clipBox = band;
        list.add(picture, part);
    }
    part.clipBox = inside;
    part.alpha = state.alpha * alpha;
    list.add(picture, part);
}

PicturePtr flatten(DrawList list) {
    const Rect bounds = list.bounds();
    return paintedPicture(bounds, [list = std::move(list)](Pen& pen) {
        for (const DrawItem& item : list.items) pen.draw(item);
    });
}

}  // namespace vm
