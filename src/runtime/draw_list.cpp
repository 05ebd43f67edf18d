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

PicturePtr flatten(DrawList list) {
    const Rect bounds = list.bounds();
    return paintedPicture(bounds, [list = std::move(list)](Pen& pen) {
        for (const DrawItem& item : list.items) pen.draw(item);
    });
}

}  // namespace vm
