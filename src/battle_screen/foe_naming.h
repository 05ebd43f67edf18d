#pragma once

#include "widgets/panel.h"

namespace vm {

struct Summon;

// The pop-up that announces a catch. It holds the battle while it is shown.
class FoeNaming : public Panel {
public:
    FoeNaming();

    bool busy() const { return visible; }
    void init(Summon& summon);
    void close();
};

}  // namespace vm
