#pragma once

#include "battle/battle_view.h"

namespace vm {

// The battle screen's flasher: it must be on the stage to run.
class WhiteFlasher : public Flasher {
public:
    WhiteFlasher();
    ~WhiteFlasher() override;

protected:
    void runFrame(int frame) override;
};

}  // namespace vm
