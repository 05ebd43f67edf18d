/*
 * Draws pictures, clips or the whole stage into labelled cells and tiles the cells into PNG pages.
 * The other ways of adding reduce their subject to a DrawList, and the overload that takes one
 * renders it at once, so later changes to a clip leave its cell alone. A cell's place on the page
 * follows from its position in cells_ alone, which is why endRow() pads with blanks.
 */
#include "harness/contact_sheet.h"

#include <fmt/core.h>

#include <algorithm>

#include "render/compositor.h"
#include "render/text_shaper.h"

namespace vm::dev {
namespace {

constexpr int kLabelHeight = 20;
constexpr int kGap = 2;
constexpr Color kFrameColor = kInk;

// Copies without clipping, so the cell must lie wholly inside the page.
void paste(Bitmap& page, const Bitmap& cell, int left, int top) {
    for (int y = 0; y < cell.height; ++y) std::copy_n(cell.row(y), cell.width, page.row(top + y) + left);
}

// Squeezes a long label sideways only: text 388 units wide in a 200 pixel cell is scaled by 194 /
// 388 = 0.5. The inner max() keeps an empty label from dividing by zero.
Bitmap renderLabel(const std::string& label, int width) {
    const TextLayout text = textShaper().layOut({label, {.size = 13, .font = Font::Round}});
    DrawList list;
    list.add(text.picture, {.matrix = {std::min(1.0, (width - 6) / std::max(text.width, 1.0)), 0, 0, 1, 3, 1}});
    return renderBitmap(std::move(list), {0, 0, 1.0 * width, kLabelHeight}, width, kLabelHeight, kFrameColor);
}

}  // namespace

Bitmap renderBitmap(DrawList list, const Rect& view, int width, int height, Color backdrop) {
    Compositor compositor;
    compositor.draw(list, {.width = width, .height = height, .view = view, .backdrop = backdrop});
    return compositor.frame();
}

void ContactSheet::add(const std::string& label, const PicturePtr& picture, const Rect& view) {
    DrawList list;
    list.add(picture, {});
    add(label, std::move(list), view);
}

void ContactSheet::add(const std::string& label, const Clip& clip, const Rect& view) {
    DrawList list;
    clip.render(list, {});
    add(label, std::move(list), view);
}

void ContactSheet::add(const std::string& label, DrawList list, const Rect& view) {
    const Rect ink = list.bounds();
    // A 100 by 50 picture without a view gets a margin of 1 + 100 / 25 = 5.
    const Rect shown = view.empty() ? ink.grown(1 + std::max(ink.width, ink.height) / 25) : view;
    const int width = layout_.cellWidth, height = layout_.cellHeight;
    Bitmap& cell = cells_.emplace_back(width, height + kLabelHeight);
    paste(cell, renderBitmap(std::move(list), shown, width, height, layout_.backdrop), 0, 0);
    paste(cell, renderLabel(label, width), 0, height);
}

void ContactSheet::addStage(const std::string& label) {
    add(label, stage().render(), stage().visibleArea());
}

void ContactSheet::endRow() {
    while (cells_.size() % layout_.columns != 0) cells_.emplace_back();
}

int ContactSheet::save(const std::filesystem::path& pathWithoutExtension) const {
    const int count = static_cast<int>(cells_.size()), perPage = layout_.columns * layout_.rowsPerPage;
    // Rounds up: 50 cells at 48 to a page make 2 pages, and no cells make none, so nothing is
    // written.
    const int pages = (count + perPage - 1) / perPage;
    const int stepX = layout_.cellWidth + kGap, stepY = layout_.cellHeight + kLabelHeight + kGap;
    for (int number = 0; number < pages; ++number) {
        const int onPage = std::min(perPage, count - number * perPage);
        // A page with less than one full row shrinks: 3 cells in an 8 column layout give 3 columns
        // and 1 row.
        const int columns = std::min(onPage, layout_.columns), rows = (onPage + columns - 1) / columns;
        Bitmap page(columns * stepX + kGap, rows * stepY + kGap, pixels::fromColor(kFrameColor));
        for (int index = 0; index < onPage; ++index) {
            paste(page, cells_[number * perPage + index], kGap + index % columns * stepX,
                  kGap + index / columns * stepY);
        }
        const std::string path =
            pathWithoutExtension.string() + (pages > 1 ? fmt::format("-{}.png", number + 1) : ".png");
        page.savePng(path);
        fmt::print("  {}\n", path);
    }
    return pages;
}

}  // namespace vm::dev
