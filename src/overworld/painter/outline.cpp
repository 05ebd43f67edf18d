#include "overworld/painter/outline.h"

#include <map>

#include "runtime/random.h"

namespace vm {

namespace {

constexpr int kMargin = 3;
constexpr double kUnevenness = 4.5;

// Every shape is pushed about in the same way at a corner, so that neighbours stay in touch.
Point cornerPoint(Cell corner, bool square) {
    const Point exact{1.0 * corner.x * kCellWidth, 1.0 * corner.y * kCellHeight};
    if (square) return exact;
    Random random((corner.x + kMargin) * 131 + corner.y + kMargin);
    return exact + Point{random.between(-1, 1), random.between(-1, 1)} * kUnevenness;
}

// Draws each corner towards its neighbours, which turns a staircase of cells into a slope.
std::vector<Point> relaxed(const std::vector<Point>& loop) {
    constexpr std::size_t kSmallest = 8;  // a lesser shape would shrink away
    constexpr double kPull = 0.17;
    if (loop.size() < kSmallest) return loop;
    std::vector<Point> eased;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Point neighbours = loop[(i + loop.size() - 1) % loop.size()] + loop[(i + 1) % loop.size()];
        eased.push_back(loop[i] * (1 - 2 * kPull) + neighbours * kPull);
    }
    return eased;
}

}  // namespace

Outline::Outline(const std::function<bool(Cell)>& inside, bool square) : square_(square) {
    const auto has = [&](Cell cell) {
        return cell.x >= -kMargin && cell.y >= -kMargin && cell.x < Constants::gridWidth + kMargin &&
               cell.y < Constants::gridHeight + kMargin && inside(cell);
    };
    // Clockwise round each cell, from corner to corner, wherever its neighbour is outside.
    std::multimap<Cell, Cell> edges;
    for (int y = -kMargin; y < Constants::gridHeight + kMargin; ++y) {
        for (int x = -kMargin; x < Constants::gridWidth + kMargin; ++x) {
            if (!has({x, y})) continue;
            if (!has({x, y - 1})) edges.insert({{x, y}, {x + 1, y}});
            if (!has({x + 1, y})) edges.insert({{x + 1, y}, {x + 1, y + 1}});
            if (!has({x, y + 1})) edges.insert({{x + 1, y + 1}, {x, y + 1}});
            if (!has({x - 1, y})) edges.insert({{x, y + 1}, {x, y}});
        }
    }
    while (!edges.empty()) {
        std::vector<Point>& loop = loops_.emplace_back();
        const Cell start = edges.begin()->first;
        for (auto edge = edges.begin(); edge != edges.end();) {
            const auto [from, to] = *edge;
            edges.erase(edge);
            loop.push_back(cornerPoint(from, square));
            if (to == start) break;
            // Where two cells touch by a corner, turn right: they stay two shapes.
            edge = edges.lower_bound(to);
            const Cell rightTurn{to.x - (to.y - from.y), to.y + (to.x - from.x)};
            if (edges.count(to) > 1 && edge->second != rightTurn) ++edge;
        }
        if (!square) loop = relaxed(loop);
    }
}

Pen& Outline::trace(Pen& pen, Point shift) const {
    for (const std::vector<Point>& loop : loops_) {
        pen.moveTo((loop.back() + loop.front()) * 0.5 + shift);
        for (std::size_t i = 0; i < loop.size(); ++i) {
            if (square_) {
                pen.lineTo(loop[i] + shift);
            } else {
                pen.quadTo(loop[i] + shift, (loop[i] + loop[(i + 1) % loop.size()]) * 0.5 + shift);
            }
        }
        pen.close();
    }
    return pen;
}

}  // namespace vm
