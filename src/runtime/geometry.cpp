/*
 * Box and affine transform arithmetic on plain values; nothing is changed in place.
 */
#include "runtime/geometry.h"

#include <algorithm>
#include <cmath>

#include "runtime/numbers.h"

namespace vm {

double Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

// Boxes that are apart or only touch give the all-zero rectangle, never a negative size.
Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x), top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
}

Matrix Matrix::rotation(double degrees) {
    if (degrees == 0) return {};
    const double sine = std::sin(radians(degrees)), cosine = std::cos(radians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

// The centre maps exactly, and the absolute coefficients add up each side's reach: a 10 by 4 box
// turned by 90 degrees becomes 4 by 10 around its mapped centre.
Rect Matrix::apply(const Rect& rect) const {
    const Point middle = apply(rect.center());
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Not-a-number spreads to all six coefficients. Otherwise, scaling by 2 with tx = 6 has
    // determinant 4 and inverts to scaling by 0.5 with tx = -3.
    const double k = determinant == 0 ? kNaN : 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace vm
