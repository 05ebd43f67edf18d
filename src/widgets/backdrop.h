#pragma once

#include <vector>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace vm {

// Full-screen scenery is painted across the layout's widest stage. A window wider still shows the strip just inside
// each painted edge once more, mirrored, so that the scenery runs on to the window's edges without a seam.
inline constexpr Rect kPaintedStage{-125, 0, kStageWidth + 250, kStageHeight};

// The states to draw a backdrop in: its own, then one mirrored copy for each side that needs it.
std::vector<DrawState> backdropStates(const DrawState& state);

// A clip, or a kind of clip, whose own picture is drawn as such a backdrop. Its origin must be the stage's.
template <class Base = Clip>
class Backdrop : public Base {
public:
    using Base::Base;

protected:
    void draw(DrawList& list, const DrawState& state) const override {
        for (const DrawState& each : backdropStates(state)) Base::draw(list, each);
    }
};

}  // namespace vm
