/*
 * Lays out icons over a fixed set of sockets. The constructor paints the sockets first, and put
 * and skip then advance the shared counter next_, which cornerOf turns into a position. Callers
 * therefore go through their list in display order and make one of these two calls for each entry.
 */
#include "menus/icon_grid.h"

#include <fmt/format.h>

#include "runtime/pen.h"

namespace vm {
namespace {

constexpr double kPadding = 8;

PicturePtr socketPicture(double size) {
    return paintedPicture(fmt::format("socket{}", size), {0, 0, size, size}, [size](Pen& pen) {
        pen.roundedRect(Rect{0, 0, size, size}.grown(-3), 9)
            .fill(Color(0x000000, 0.16))
            .stroke(Color(0xffffff, 0.06), 1.5);
    });
}

}  // namespace

IconGrid::IconGrid(Point topLeft, int columns, int rows, double iconScale, double gap)
    : Panel({topLeft.x, topLeft.y, 0, 0}, Surface::Well),
      cells_(&add().setPosition(kPadding, kPadding)),
      columns_(columns),
      iconScale_(iconScale),
      pitch_(Icon::kSize * iconScale + gap) {
    name = "grid";
    const Point size = sizeOf(columns, rows, iconScale, gap);
    resize(size.x, size.y);
    const PicturePtr socket = socketPicture(Icon::kSize * iconScale);
    for (int cell = 0; cell < columns * rows; ++cell) cells_->addPicture(socket, cornerOf(cell).x, cornerOf(cell).y);
}

Point IconGrid::sizeOf(int columns, int rows, double iconScale, double gap) {
    // This must stay the same formula as pitch_ in the constructor, or the well would no longer
    // fit its cells.
    const double pitch = Icon::kSize * iconScale + gap;
    return {columns * pitch - gap + 2 * kPadding, rows * pitch - gap + 2 * kPadding};
}

Icon& IconGrid::put(Record record, std::function<void()> onClick, const IconOptions& options) {
    Icon& icon = GUI::createIcon(*cells_, std::move(record), std::move(onClick), options);
    const Point corner = cornerOf(next_++);
    icon.setPosition(corner.x, corner.y).setScale(iconScale_);
    return icon;
}

IconGrid& IconGrid::widen(Point size) {
    // Sockets and icons are both children of cells_, so they move together. The shift needs the
    // old size, so resize comes last.
    cells_->x += (size.x - width()) / 2;
    cells_->y += (size.y - height()) / 2;
    resize(size.x, size.y);
    return *this;
}

int IconGrid::tooltipKind(int toTheRight, int toTheLeft) const {
    constexpr double kWidestTooltip = 400;
    return cells_->localToGlobal(cornerOf(next_)).x < kWidestTooltip ? toTheRight : toTheLeft;
}

Point IconGrid::cornerOf(int cell) const {
    // In a grid of 14 columns, cell 17 is row 1, column 3.
    const int row = cell / columns_;
    return {cell % columns_ * pitch_, row * pitch_};
}

}  // namespace vm
