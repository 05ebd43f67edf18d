// `sheet drawing NAME [TAG...]`: every group of a file or folder under content/art/, or one picture large.
#include <algorithm>

#include "art/pictures.h"
#include "harness/contact_sheet.h"
#include "registry.h"

namespace vm::dev {
namespace {

const Step kDrawingSheet{
    "sheet", "drawing", [](Run& run) {
        if (run.args.words.empty())
            return run.problem("name a sheet such as icons/status, or a picture such as icons/status#burn");
        const std::string name = run.args.words.front();
        const Tags tags(run.args.words.begin() + 1, run.args.words.end());
        // No ids means that the name is a single picture and not a sheet; the layout and the
        // drawing below both turn on this.
        const std::vector<std::string> ids = pictureIds(name);
        // A single picture gets one large cell. A sheet gets 14 columns by 9 rows, so 126 pictures
        // to a page.
        ContactSheet sheet(
            ids.empty() ? ContactSheet::Layout{.cellWidth = 1250, .cellHeight = 562}
                        : ContactSheet::Layout{.cellWidth = 110, .cellHeight = 110, .columns = 14, .rowsPerPage = 9});
        if (ids.empty()) sheet.add(name, picture(name, tags));
        for (const std::string& id : ids) sheet.add(id, findPicture(name + "#" + id, tags));
        std::string file = name;
        // A slash would be taken for a folder in the output path, so "icons/status#burn" is saved
        // as "icons-status-burn".
        std::ranges::replace_if(
            file, [](char letter) { return letter == '/' || letter == '#'; }, '-');
        run.count("pages", sheet.save(run.args.out / file));
    }};

}  // namespace
}  // namespace vm::dev
