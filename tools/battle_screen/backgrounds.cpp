// `sheet backgrounds` and `check backgrounds`.
#include "battle_screen/backgrounds.h"

#include <algorithm>

#include "art/pictures.h"
#include "harness/contact_sheet.h"
#include "harness/headless.h"
#include "registry.h"
#include "widgets/backdrop.h"

namespace vm::dev {
namespace {

const Step kBackgroundSheet{"sheet", "backgrounds", [](Run& run) {
                                Headless host;
                                // Without a filter the paintings share pages of three columns and
                                // five rows; with one, each gets a large page to itself.
                                ContactSheet sheet(run.args.only.empty() ? ContactSheet::Layout{600, 270, 3, 5}
                                                                         : ContactSheet::Layout{1600, 720, 1, 1});
                                for (int id = 1; id <= Backgrounds::kCount; ++id) {
                                    const std::string name(Backgrounds::nameOf(id));
                                    // A background that was not asked for and one without a
                                    // picture both come out null and are skipped here. The check
                                    // below is what reports a missing one.
                                    const PicturePtr scenery =
                                        run.wants(name) ? findPicture(Backgrounds::pictureName(id)) : nullptr;
                                    if (!scenery) continue;
                                    sheet.add(std::to_string(id) + " " + name, scenery, kWidestStage);
                                    run.count("backgrounds");
                                }
                                sheet.save(run.args.out / "backgrounds");
                            }};

// The biggest shake moves the stage this far up and down.
// A wider window mirrors the painting's edges.
constexpr Rect kMustCover{kPaintedStage.x, -16, kPaintedStage.width, kStageHeight + 32};

// Draws the painting small over the area it must cover, and fails it as soon as one inner pixel is
// too transparent.
bool coversTheStage(const PicturePtr& scenery) {
    DrawList list;
    list.add(scenery, {});
    // A little inside, so that the soft pixels of the very edge do not count.
    const Bitmap small = renderBitmap(list, kMustCover.grown(-2), 211, 100);
    // The outermost pixels on all four sides are left out, as they may blend with what lies beyond
    // the painting.
    for (int y = 1; y < small.height - 1; ++y) {
        // The top byte of a pixel is its alpha, so 179 counts as bare and 180 as covered.
        if (std::any_of(small.row(y) + 1, small.row(y) + small.width - 1,
                        [](std::uint32_t pixel) { return pixel >> 24 < 180; }))
            return false;
    }
    return true;
}

const Step kBackgroundsExist{"check", "backgrounds", [](Run& run) {
                                 Headless host;
                                 for (int id = 1; id <= Backgrounds::kCount; ++id) {
                                     const std::string name(Backgrounds::nameOf(id));
                                     const PicturePtr scenery = findPicture(Backgrounds::pictureName(id));
                                     if (!scenery) run.problem("no background " + name);
                                     // A painting with bare spots is a problem but still counts as
                                     // a background; a missing one is reported and not counted.
                                     if (scenery && !coversTheStage(scenery))
                                         run.problem("background " + name + " leaves part of the stage bare");
                                     if (scenery) run.count("backgrounds");
                                 }
                             }};

}  // namespace
}  // namespace vm::dev
