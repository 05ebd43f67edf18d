#pragma once

#include "runtime/text_engine.h"

namespace vm {

// The text engine, on the system's fonts. A font is opened when a text first needs it.
TextEngine& textShaper();

}  // namespace vm
