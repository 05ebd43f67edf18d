#pragma once

#include <vector>

#include "render/sprite.h"

namespace vm {

// The part of a frame that must be drawn again, kept as a grid of tiles.
class Damage {
public:
    explicit Damage(const PixelBox& frame);

    void add(const PixelBox& box);

    // Adds every sprite that came, went, changed or changed places with another.
    void addDifference(const std::vector<ScreenSprite>& before, const std::vector<ScreenSprite>& after);

    // Few boxes that cover it and do not overlap.
    std::vector<PixelBox> boxes() const;

private:
    PixelBox frame_;
    int columns_;
    std::vector<char> tiles_;
};

}  // namespace vm
