#pragma once

#include <algorithm>

namespace vm {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    // The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    // The same as `!intersected(other).empty()`, for the loops that ask it of many pairs.
    bool overlaps(const Rect& other) const {
        return std::min(right(), other.right()) - std::max(x, other.x) > 0 &&
               std::min(bottom(), other.bottom()) - std::max(y, other.y) > 0;
    }
};

// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    // Clockwise on screen.
    static Matrix rotation(double degrees);

    bool operator==(const Matrix&) const = default;

    // `outer * inner` applies `inner` first.
    Matrix operator*(const Matrix& inner) const;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The box around the transformed rectangle.
    Rect apply(const Rect& rect) const;

    // A transform that flattens everything has no inverse, and gives one that maps every point to not-a-number.
    Matrix inverted() const;
};

}  // namespace vm
