#include "overworld/map_overlays.h"

#include "overworld/objects/map_sprite.h"
#include "runtime/pen.h"

namespace vm {

MapCursor::MapCursor() : frame_(&add()), sign_(&add()) {
    name = "cursor";
    sign_->name = "sign";
    visible = false;
}

void MapCursor::show(Point pointer, Cell cell, PointerLook look, Dir edge) {
    constexpr std::string_view kSigns[] = {"walk", "blocked", "talk", "use", "leave", "enter"};
    constexpr double kArrowAngles[] = {0, 180, 0, -90, 90};
    frame_->picture = markPicture("cell", look == PointerLook::BLOCKED ? Tags{"blocked"} : Tags{});
    frame_->setPosition(cell.x * kCellWidth, cell.y * kCellHeight);
    sign_->picture = markPicture(kSigns[static_cast<int>(look)]);
    sign_->rotation = look == PointerLook::LEAVE ? kArrowAngles[static_cast<int>(edge)] : 0;
    sign_->setPosition(pointer.x, pointer.y);
}

Darkness::Darkness() {
    static constexpr double kPool = 150;
    static constexpr Rect kAll{-kMapWidth - 100, -kMapHeight - 100, 2 * kMapWidth + 200, 2 * kMapHeight + 200};
    name = "darkness";
    // One picture without a seam, painted once and kept while dark screens follow one another. A gradient is slow, so
    // only the pool gets one; the picture is opaque where the two overlap, and is thinned as a whole.
    const PicturePtr night = paintedPicture("map darkness", kAll, [](Pen& pen) {
        const Color dark{0x0d0816};
        pen.rect(kAll).circle({}, kPool + 4).fillEvenOdd(dark);
        pen.circle({}, kPool + 12).fill(Paint::radial({}, kPool, {{0.35, dark.withAlpha(0)}, {1, dark}}));
    });
    addPicture(night).alpha = 0.93;
}

PicturePtr gridPicture() {
    return paintedPicture("map grid", {0, 0, kMapWidth, kMapHeight}, [](Pen& pen) {
        for (double x = kCellWidth; x < kMapWidth; x += kCellWidth) pen.rect({x - 1, 0, 2, kMapHeight});
        for (double y = kCellHeight; y < kMapHeight; y += kCellHeight) pen.rect({0, y - 1, kMapWidth, 2});
        pen.fill(Color(0x000000, 0.15));
    });
}

}  // namespace vm
