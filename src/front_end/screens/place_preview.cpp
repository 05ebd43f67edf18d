#include "front_end/screens/place_preview.h"

#include <algorithm>

#include <fmt/format.h>

#include "overworld/cell.h"
#include "overworld/layout/layout.h"
#include "overworld/layout/theme.h"
#include "overworld/objects/map_sprite.h"
#include "overworld/objects/scenery.h"
#include "overworld/painter/terrain_painter.h"
#include "runtime/pen.h"

namespace vm {
namespace {

struct Standing {
    PicturePtr picture;
    Matrix place;
    double depth;
};

// Scenery that shows in every state of the story. What hangs on a condition, and the specials that the screen's
// script shows or hides, are left out: the save's story is not the running one.
std::vector<Standing> steadyScenery(const Layout& layout) {
    std::vector<Standing> standing;
    for (const Placement& placed : layout.scenery) {
        const LineOptions& options = placed.options;
        const bool steady = placed.kind == "scenery" && !options.has("when") && !options.has("frame") &&
                            !options.has("frame2") && placed.look.find(':') == std::string::npos;
        if (!steady) continue;
        Tags tags = options.list("tags");
        tags.insert(tags.end(), layout.theme->tags.begin(), layout.theme->tags.end());
        tags.push_back("frame1");
        PicturePtr picture = findMapPicture(placed.look, tags);
        if (!picture) continue;
        const double scale = options.number("scale", 1);
        const double depth = options.has("floor") ? -1e6 : options.has("sky") ? 1e6 : sceneryDepth(placed);
        standing.push_back({std::move(picture),
                            Matrix::translation(placed.foot.x, placed.foot.y) *
                                Matrix::scaling(options.has("flip") ? -scale : scale, scale),
                            depth});
    }
    return standing;
}

}  // namespace

PicturePtr placePreview(int map, const Rect& view) {
    const Layout* layout = findLayout(map);
    if (!layout || !layout->theme) return nullptr;
    return paintedPicture(fmt::format("place {} {}x{}", map, view.width, view.height), view, [layout, view](Pen& pen) {
        std::vector<Standing> standing = steadyScenery(*layout);
        for (const PlantedProp& planted : plantProps(*layout))
            standing.push_back(
                {planted.picture, Matrix::translation(planted.foot.x, planted.foot.y), planted.foot.y - 0.25});
        std::ranges::stable_sort(standing, {}, &Standing::depth);

        const double scale = std::max(view.width / kMapWidth, view.height / kMapHeight);
        const Matrix fit =
            Matrix::translation(view.center().x - kMapWidth * scale / 2, view.center().y - kMapHeight * scale / 2) *
            Matrix::scaling(scale, scale);
        pen.draw(*groundPicture(*layout), fit);
        // Trees and props repeat across the screens and the cards, so their pixels are kept and reused.
        for (const Standing& each : standing) pen.stamp(*each.picture, fit * each.place);
    });
}

}  // namespace vm
