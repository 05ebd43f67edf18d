#pragma once

#include <functional>

#include "widgets/gui.h"
#include "widgets/panel.h"

namespace vm {

// A well of cells that is filled row by row. A cell without an icon shows as a socket, so that everything keeps its
// place whatever else the party owns.
class IconGrid : public Panel {
public:
    IconGrid(Point topLeft, int columns, int rows, double iconScale = 1.2, double gap = 4);

    static Point sizeOf(int columns, int rows, double iconScale = 1.2, double gap = 4);

    Icon& put(Record record, std::function<void()> onClick, const IconOptions& options);
    void skip() { ++next_; }

    // Makes the well larger, with the cells in its middle.
    IconGrid& widen(Point size);

    // Of two tooltip kinds, the one that has room beside the next cell.
    int tooltipKind(int toTheRight, int toTheLeft) const;

private:
    Point cornerOf(int cell) const;

    Ref<Clip> cells_;
    int columns_;
    double iconScale_, pitch_;
    int next_ = 0;
};

}  // namespace vm
