#pragma once

#include "runtime/clip.h"

namespace vm {

// The picture of a story scene: a backdrop, the figures who act in it, and whatever stands in front of them.
class Slide : public Clip {
public:
    static constexpr double kWidth = 1000, kHeight = 480;

    // 0 shows nothing.
    explicit Slide(int number);
};

}  // namespace vm
