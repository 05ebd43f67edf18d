#pragma once

#include "runtime/clip.h"

namespace vm {

// The first thing on screen: twelve languages to choose from. A choice lets the start-up go on.
class Preloader : public Clip {
public:
    Preloader();

private:
    void startGame(int language);
};

}  // namespace vm
