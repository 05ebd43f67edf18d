/*
 * Marks changed areas on a grid of tiles and reads them back as boxes. Marking whole tiles merges
 * overlapping changes, at the price of repainting up to a tile's width around them.
 */
#include "render/damage.h"

#include <algorithm>

namespace vm {
namespace {

constexpr int kTile = 32;

int tilesFor(int pixelCount) {
    return (pixelCount + kTile - 1) / kTile;
}

// Equal sprites hash alike, but the reverse need not hold, so a match is still compared in full.
std::size_t hashOf(const ScreenSprite& sprite) {
    return std::hash<RasterPtr>{}(sprite.image.raster) * 31 + sprite.box.left * 8191u + sprite.box.top;
}

}  // namespace

Damage::Damage(const PixelBox& frame)
    : frame_(frame), columns_(tilesFor(frame.right)), tiles_(columns_ * tilesFor(frame.bottom)) {}

void Damage::add(const PixelBox& box) {
    // Clipping keeps the tile indices below inside the grid. A box from 30 to 70 then marks tiles
    // 0, 1 and 2.
    const PixelBox part = box.intersected(frame_);
    if (part.empty()) return;
    for (int row = part.top / kTile; row < tilesFor(part.bottom); ++row) {
        const auto line = tiles_.begin() + row * columns_;
        std::fill(line + part.left / kTile, line + tilesFor(part.right), true);
    }
}

void Damage::addDifference(const std::vector<ScreenSprite>& before, const std::vector<ScreenSprite>& after) {
    std::vector<std::pair<std::size_t, std::size_t>> byHash;
    for (std::size_t index = 0; index < before.size(); ++index) byHash.emplace_back(hashOf(before[index]), index);
    std::ranges::sort(byHash);

    // Sprites are matched in order, so those that are left alone also lie on each other as they did.
    std::size_t next = 0;
    for (const ScreenSprite& sprite : after) {
        const std::size_t hash = hashOf(sprite);
        // Finds the earliest old sprite with this hash that has not been passed yet. If A, B
        // becomes B, A, then B matches and A is passed over; the later A finds no match, so both
        // of its boxes are damaged.
        const auto match = std::ranges::lower_bound(byHash, std::pair(hash, next));
        if (match == byHash.end() || match->first != hash || before[match->second] != sprite) {
            add(sprite.box);
            continue;
        }
        while (next < match->second) add(before[next++].box);
        ++next;
    }
    while (next < before.size()) add(before[next++].box);
}

std::vector<PixelBox> Damage::boxes() const {
    std::vector<PixelBox> found;
    for (int row = 0; row < tilesFor(frame_.bottom); ++row) {
        const char* line = tiles_.data() + row * columns_;
        for (int column = 0; column < columns_; ++column) {
            const int first = column;
            while (column < columns_ && line[column]) ++column;
            if (column == first) continue;
            const PixelBox run =
                PixelBox{first * kTile, row * kTile, column * kTile, (row + 1) * kTile}.intersected(frame_);
            // A run just as wide as the box that ends where it starts makes that box taller. Tiles
            // 1 and 2 marked in two rows give one box, 32 to 96 across and 0 to 64 down.
            const auto above = std::ranges::find_if(found, [&](const PixelBox& box) {
                return box.bottom == run.top && box.left == run.left && box.right == run.right;
            });
            if (above == found.end()) {
                found.push_back(run);
            } else {
                above->bottom = run.bottom;
            }
        }
    }
    return found;
}

}  // namespace vm
