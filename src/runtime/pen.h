#pragma once

#include <span>
#include <vector>

#include "runtime/color.h"
#include "runtime/geometry.h"

namespace vm {

class Picture;
struct DrawItem;

// What a shape is filled or stroked with: a plain colour or a gradient.
struct Paint {
    struct Stop {
        double at;
        Color color;
    };
    enum class Kind { Solid, Linear, Radial };

    Paint(Color solid) : stops{{0, solid}} {}
    static Paint linear(Point from, Point to, std::vector<Stop> stops) { return {Kind::Linear, from, to, stops}; }
    static Paint radial(Point center, double radius, std::vector<Stop> stops) {
        return {Kind::Radial, center, center + Point{radius, 0}, stops};
    }

    Kind kind = Kind::Solid;
    Point from, to;
    std::vector<Stop> stops;

private:
    Paint(Kind kind, Point from, Point to, const std::vector<Stop>& stops)
        : kind(kind), from(from), to(to), stops(stops) {}
};

// Draws anti-aliased vector shapes. Build a path, then fill, stroke or clip with it:
//     pen.roundedRect(box, 8).fill(violet).stroke(gold, 2);
// The path stays for further fills and strokes; the first path call after one of them starts a new path.
class Pen {
public:
    virtual ~Pen() = default;

    virtual Pen& moveTo(Point to) = 0;
    virtual Pen& lineTo(Point to) = 0;
    virtual Pen& curveTo(Point control1, Point control2, Point to) = 0;
    virtual Pen& quadTo(Point control, Point to) = 0;

    // Clockwise from the angle of three o'clock, joined to the path so far.
    virtual Pen& arc(Point center, double radius, double fromDegrees, double toDegrees) = 0;
    virtual Pen& close() = 0;

    Pen& rect(const Rect& box);
    Pen& roundedRect(const Rect& box, double radius);
    Pen& ellipse(Point center, double radiusX, double radiusY);
    Pen& circle(Point center, double radius) { return ellipse(center, radius, radius); }
    Pen& polygon(std::span<const Point> corners);

    virtual Pen& fill(const Paint& paint) = 0;

    // Fills so that a shape inside another makes a hole.
    virtual Pen& fillEvenOdd(const Paint& paint) = 0;

    // With round joins and ends.
    virtual Pen& stroke(const Paint& paint, double width) = 0;

    // Makes the inside of the path transparent again.
    virtual Pen& erase() = 0;

    // Confines drawing to the path until the next `restore`.
    virtual Pen& clip() = 0;

    virtual Pen& save() = 0;
    virtual Pen& restore() = 0;
    virtual Pen& transform(const Matrix& matrix) = 0;

    // Draws a picture from its vectors, as one translucent whole if `alpha` is below 1.
    virtual Pen& draw(const Picture& picture, const Matrix& matrix = {}, double alpha = 1,
                      const ColorTransform& color = {}) = 0;
    virtual Pen& draw(const DrawItem& item) = 0;

    // Draws only the outer edge of a picture, as far as `width` in from its outside: the outline of its silhouette,
    // whatever lies within it left out.
    virtual Pen& drawRim(const Picture& picture, double width) = 0;

    // Like `draw`, but from pixels kept from earlier stamps: far faster for a picture used many times (trees, tufts).
    virtual Pen& stamp(const Picture& picture, const Matrix& matrix = {}, double alpha = 1) = 0;
};

}  // namespace vm
