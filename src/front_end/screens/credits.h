#pragma once

#include "widgets/panel.h"

namespace vm {

// The credits roll past for two minutes; whoever stays to the end wins a medal.
class Credits : public Panel {
public:
    static constexpr int kLastFrame = 3681;

    Credits();

protected:
    void frameChanged() override;

private:
    Ref<Clip> roll_;
};

}  // namespace vm
