#include "harness/film_strip.h"

#include <algorithm>

#include "art/figure.h"

namespace vm::dev {

void addFilmStrip(ContactSheet& sheet, Figure& figure, const std::string& pose) {
    const int length = pose == "always" ? 0 : figure.poseLength(pose);
    if (length == 0) return;
    figure.hold("stand");
    const Rect standing = figure.bounds();
    const Rect view = standing.grown(0.2 * std::max(standing.width, standing.height));
    const int cells = kFilmLayout.columns;
    for (int cell = 0; cell < cells; ++cell) {
        // The first frame is nearly always the figure at rest, so the strip starts one step in.
        const int frame = std::max(1, length * (cell + 1) / cells);
        figure.hold(pose, frame);
        sheet.add(pose + " " + std::to_string(frame), figure, view);
    }
}

}  // namespace vm::dev
