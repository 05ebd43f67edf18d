#pragma once

#include <functional>
#include <vector>

#include "overworld/cell.h"
#include "runtime/pen.h"

namespace vm {

// The edge of a set of cells, as closed loops: square, or rounded and a little uneven so that no grid shows.
class Outline {
public:
    // `inside` is also asked about some cells beyond the grid, so that a shape can run off the screen.
    Outline(const std::function<bool(Cell)>& inside, bool square);

    bool empty() const { return loops_.empty(); }

    // Makes it the pen's path.
    Pen& trace(Pen& pen, Point shift = {}) const;

private:
    std::vector<std::vector<Point>> loops_;
    bool square_;
};

}  // namespace vm
