#pragma once

#include "runtime/clip.h"

namespace vm {

struct Medal;

// The plate that drops in from the top of the screen when a medal is won. It takes no input.
class MedalBox : public Clip {
public:
    MedalBox();

    // Starts over with this medal, above everything else.
    void show(Medal& medal);

protected:
    void frameChanged() override;

private:
    // Where the plate comes to rest: at the top, or below an area's banner.
    double restingTop();

    double top_ = 0, goal_ = 0;
};

}  // namespace vm
