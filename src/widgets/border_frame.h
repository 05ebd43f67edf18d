#pragma once

#include "runtime/clip.h"

namespace vm {

// Covers the sides of a wide window while the wide-screen layout is off. It follows the setting by itself.
class BorderFrame : public Clip {
public:
    BorderFrame() { name = "borderFrame"; }

protected:
    void draw(DrawList& list, const DrawState& state) const override;
};

}  // namespace vm
