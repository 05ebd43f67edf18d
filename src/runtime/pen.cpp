/*
 * Builds closed outlines from moves, lines, arcs and curves, returning the pen so that calls can
 * be chained.
 */
#include "runtime/pen.h"

#include <algorithm>
#include <array>

namespace vm {

Pen& Pen::rect(const Rect& box) {
    return polygon(std::array<Point, 4>{
        {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}});
}

Pen& Pen::roundedRect(const Rect& box, double radius) {
    // Limited to half the shorter side: a 100 by 20 box with radius 15 gets 10. A negative radius
    // becomes 0.
    const double r = std::max(0.0, std::min({radius, box.width / 2, box.height / 2}));
    const Rect inner = box.grown(-r);
    moveTo({inner.x, box.y});
    arc({inner.right(), inner.y}, r, -90, 0);
    arc({inner.right(), inner.bottom()}, r, 0, 90);
    arc({inner.x, inner.bottom()}, r, 90, 180);
    arc({inner.x, inner.y}, r, 180, 270);
    return close();
}

Pen& Pen::ellipse(Point center, double radiusX, double radiusY) {
    constexpr double kHandle = 0.5522847498;  // makes four cubic curves all but a circle
    Point from{1, 0};
    const auto place = [&](Point unit) { return center + Point{unit.x * radiusX, unit.y * radiusY}; };
    moveTo(place(from));
    for (int quarter = 0; quarter < 4; ++quarter) {
        // A quarter turn on the unit circle: (1, 0), (0, 1), (-1, 0), (0, -1). Scaling comes
        // later, in `place`, so one handle length serves both radii.
        const Point to{-from.y, from.x};
        curveTo(place(from + to * kHandle), place(to + from * kHandle), place(to));
        from = to;
    }
    return close();
}

Pen& Pen::polygon(std::span<const Point> corners) {
    // Without corners there is no first point, and the path stays untouched.
    if (corners.empty()) return *this;
    moveTo(corners.front());
    for (const Point corner : corners.subspan(1)) lineTo(corner);
    return close();
}

}  // namespace vm
