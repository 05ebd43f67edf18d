#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "render/bitmap.h"
#include "runtime/clip.h"

namespace vm::dev {

// A labelled grid of pictures, saved as one PNG or as several pages. Cells are drawn as they are added, so a film
// strip is one clip added again after each few ticks.
class ContactSheet {
public:
    struct Layout {
        int cellWidth = 200;  // pixels
        int cellHeight = 200;
        int columns = 8;
        int rowsPerPage = 6;
        Color backdrop = 0xd9c7a0;
    };

    explicit ContactSheet(const Layout& layout) : layout_(layout) {}

    // Shows the part `view` of the thing's coordinates (for a clip: of its parent's). An empty view fits all of it in.
    void add(const std::string& label, const PicturePtr& picture, const Rect& view = {});
    void add(const std::string& label, const Clip& clip, const Rect& view = {});
    void add(const std::string& label, DrawList list, const Rect& view = {});

    // Shows the stage as it is now.
    void addStage(const std::string& label);

    // Leaves the rest of the row empty.
    void endRow();

    // Writes <path>.png, or <path>-1.png and so on, prints their names, and returns how many pages there were.
    int save(const std::filesystem::path& pathWithoutExtension) const;

private:
    Layout layout_;
    std::vector<Bitmap> cells_;
};

// The part `view` of a list, scaled to fit the middle of a bitmap of this size.
Bitmap renderBitmap(DrawList list, const Rect& view, int width, int height, Color backdrop = {});

}  // namespace vm::dev
