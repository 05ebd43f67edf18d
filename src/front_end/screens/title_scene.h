#pragma once

#include "runtime/clip.h"

namespace vm {

// The harbour at dusk, with the logo and the five travellers on the headland.
class TitleScene : public Clip {
public:
    TitleScene();

    // Drops the logo in and lines the party up.
    void playOpening();

    // Behind another screen only the scenery stays.
    void showCast(bool shown);

private:
    Ref<Clip> sky_, cast_, logo_;
};

// Sends a distant stone down the sky and into the sea's horizon, at this x.
void dropFarStone(Clip& sky, double x);

}  // namespace vm
