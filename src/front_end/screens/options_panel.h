#pragma once

#include "widgets/panel.h"

namespace vm {

// The options screen, with the secret features behind a button; on the map, the developers' panel too.
class OptionsPanel : public Panel {
public:
    explicit OptionsPanel(bool onMap);
};

}  // namespace vm
