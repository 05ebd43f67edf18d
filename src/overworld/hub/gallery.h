#pragma once

#include "widgets/panel.h"

namespace vm {

class MapMenu;

// Shows one painting at full size: content/art/paintings/painting<number>.svg, 600 by 360.
class Gallery : public Panel {
public:
    Gallery(MapMenu& hub, int number);

    // Lets the heroes say what they think of it, if they have anything to say.
    void comment() const;

private:
    int number_;
};

}  // namespace vm
