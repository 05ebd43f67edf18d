#pragma once

#include "widgets/button.h"

namespace vm {

enum class CloudAction { Upload, Download };

Button& addCloudButton(Clip& parent, const Rect& box, CloudAction action);

// A line that says that the cloud is working, and then how it went.
Label& addCloudStatus(Clip& parent, const Rect& box);

// The title's cloud page.
class CloudPanel : public Panel {
public:
    CloudPanel();
};

}  // namespace vm
