#include "overworld/painter/patterns.h"

#include <array>
#include <vector>

namespace vm {

namespace {

const Color kSheen{0xffffff, 0.07};

// Fills a set of rectangles as one shape: a wall's courses are thousands of blocks, and under the wall's curved outline
// each fill of its own costs as much as a large one.
void fillAll(Pen& pen, const std::vector<Rect>& boxes, Color color) {
    if (boxes.empty()) return;
    for (const Rect& box : boxes) pen.rect(box);
    pen.fill(color);
}

// Rows of blocks, each row shifted by `stagger` of a block, some of them a little lighter or darker.
void paintCourses(Pen& pen, const Rect& area, Point block, double stagger, Color line, Random& random) {
    std::vector<Rect> lit, dark, joints;
    int row = 0;
    for (double y = area.y; y < area.bottom(); y += block.y, ++row) {
        const double shift = std::fmod(row * stagger, 1) * block.x;
        for (double x = area.x - shift; x < area.right(); x += block.x) {
            const double tone = random.real();
            if (tone < 0.5) (tone < 0.25 ? lit : dark).push_back({x, y, block.x, block.y});
            joints.push_back({x - 0.6, y, 1.2, block.y});
        }
        joints.push_back({area.x, y - 0.6, area.width, 1.2});
    }
    // The joints lie over the blocks, as mortar does.
    fillAll(pen, lit, kSheen);
    fillAll(pen, dark, line.withAlpha(line.a * 0.22));
    fillAll(pen, joints, line);
}

void paintChecks(Pen& pen, const Rect& area, Color line) {
    constexpr Point kSquare{kCellWidth / 2.0, kCellHeight / 2.0};
    int row = 0;
    for (double y = area.y; y < area.bottom(); y += kSquare.y, ++row) {
        for (double x = area.x + row % 2 * kSquare.x; x < area.right(); x += 2 * kSquare.x) {
            pen.rect({x, y, kSquare.x, kSquare.y}).fill(line);
        }
    }
}

void paintCobbles(Pen& pen, const Rect& area, Color line, Random& random) {
    for (double y = area.y; y < area.bottom(); y += 15) {
        for (double x = area.x - random.between(0, 20); x < area.right();) {
            const double width = random.between(17, 29), tone = random.real();
            if (tone < 0.7) {
                pen.roundedRect({x, y + random.between(0, 2), width - 3, 12}, 5)
                    .fill(tone < 0.3 ? Color(0xffffff, 0.16) : line);
            }
            x += width;
        }
    }
}

void paintStripes(Pen& pen, const Rect& area, Color line) {
    for (double x = area.x + 6; x < area.right(); x += 25) pen.rect({x, area.y, 9, area.height}).fill(line);
}

// Upright clefts with a lit edge, for rock faces. The clefts are filled as one shape and their lit edges as another:
// under a wall's curved outline each fill of its own costs as much as a large one, and a face has hundreds.
void paintCrags(Pen& pen, const Rect& area, Color line, Random& random) {
    using Lit = std::array<Point, 4>;
    std::vector<Lit> edges;
    for (double y = area.y; y < area.bottom(); y += kCellHeight) {
        for (double x = area.x + random.between(0, 20); x < area.right(); x += random.between(18, 40)) {
            const double lean = random.between(-6, 6), width = random.between(4, 10);
            const double top = y + random.between(-4, 12), bottom = y + kCellHeight;
            const Point cleft[] = {
                {x, top}, {x + width + lean, y + 24}, {x + width, bottom}, {x - 1, bottom}, {x + lean, y + 22}};
            pen.polygon(cleft);
            edges.push_back({Point{x, top}, {x + lean, y + 22}, {x - 1, bottom}, {x - 5 + lean, y + 22}});
        }
    }
    if (edges.empty()) return;
    pen.fill(line);
    for (const Lit& lit : edges) pen.polygon(lit);
    pen.fill(Color(0xffffff, 0.13));
}

// Wind marks in sand or snow.
void paintRipples(Pen& pen, const Rect& area, Color line, Random& random) {
    for (int count = toInt(area.width * area.height / 9000); count > 0; --count) {
        const Point at{random.between(area.x, area.right()), random.between(area.y, area.bottom())};
        for (int stroke = 0, strokes = 1 + random.below(3); stroke < strokes; ++stroke) {
            const Point from = at + Point{stroke * 9.0, stroke * 7.0};
            const double length = random.between(30, 55);
            pen.moveTo(from)
                .curveTo(from + Point{length * 0.3, -7}, from + Point{length * 0.6, 5}, from + Point{length, -3})
                .stroke(line, 1.8);
        }
    }
}

}  // namespace

void paintPattern(Pen& pen, Theme::Pattern pattern, const Rect& area, Color line, Random& random) {
    using enum Theme::Pattern;
    switch (pattern) {
        case NONE: return;
        case PLANKS: return paintCourses(pen, area, {130, kCellHeight / 3.0}, 0.37, line, random);
        case TILES: return paintCourses(pen, area, {62, 30}, 0.5, line, random);
        case BRICKS: return paintCourses(pen, area, {31, kCellHeight / 3.0}, 0.5, line, random);
        case CHECKS: return paintChecks(pen, area, line);
        case COBBLES: return paintCobbles(pen, area, line, random);
        case STRIPES: return paintStripes(pen, area, line);
        case CRAGS: return paintCrags(pen, area, line, random);
        case RIPPLES: return paintRipples(pen, area, line, random);
    }
}

}  // namespace vm
