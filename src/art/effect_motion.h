#pragma once

#include "art/effect.h"

namespace vm {

// Where one copy of a layer is, relative to the place that the layer plays on.
struct EffectPose {
    Point position;
    Point scale{1, 1};
    double rotation = 0;
    double alpha = 1;

    Matrix matrix() const;
};

// One of the copies of a layer.
struct EffectCopy {
    const EffectLayer& layer;
    int index = 0;
    std::uint64_t seed = 0;
    Point launch;         // where a shot or a falling thing starts
    bool flicker = true;  // lightning may jump about

    // `age` counts frames from the copy's birth, and need not be whole.
    EffectPose poseAt(double age) const;
};

// A seed that follows from another and a number, and looks like neither.
std::uint64_t branchSeed(std::uint64_t seed, std::uint64_t branch);

}  // namespace vm
