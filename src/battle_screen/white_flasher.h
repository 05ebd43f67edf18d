#pragma once

#include "runtime/clip.h"

namespace vm {

class TargetMC;

// Stands in for a fighter's hit and evade clips while idle animations are off: the figure flashes, or just waits, and
// then stands again. It must be on the stage to run. Play it from one of the frames below; stop it on kRest.
class WhiteFlasher : public Clip {
public:
    static constexpr int kRest = 1, kFlash = 2, kFlicker = 21, kEvade = 41;

    WhiteFlasher();
    ~WhiteFlasher() override;

    Ref<TargetMC> MC;

protected:
    void runFrame(int frame) override;
};

}  // namespace vm
