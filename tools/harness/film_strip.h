#pragma once

#include "harness/contact_sheet.h"

namespace vm {
class Figure;
}

namespace vm::dev {

inline constexpr ContactSheet::Layout kFilmLayout{.cellWidth = 190, .cellHeight = 180, .columns = 10, .rowsPerPage = 8};

// Adds one row of `kFilmLayout` that shows the pose from start to end; nothing if the figure has no such pose.
void addFilmStrip(ContactSheet& sheet, Figure& figure, const std::string& pose);

}  // namespace vm::dev
