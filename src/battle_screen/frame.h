#pragma once

#include "runtime/clip.h"

namespace vm {

class TextField;

// Jolts the battle stage up and down. Play it from "tiny", "small" or "big".
class ScreenShake : public Clip {
public:
    ScreenShake();

protected:
    void runFrame(int frame) override;
};

// The layer over a whole battle. It takes no input, and becomes Game::frame when it starts.
class Frame : public Clip {
public:
    Frame();
    ~Frame() override;

    Ref<ScreenShake> shake;
    Ref<TextField> errorBox;
};

}  // namespace vm
