#pragma once

#include <string>
#include <vector>

#include "runtime/text_engine.h"

namespace vm {

// The text engine, on the system's fonts. A font is opened when a text first needs it.
TextEngine& textShaper();

// The same text laid out through the font libraries, as the engine does for all but lines of digits, which it
// measures from their digits alone: the two must agree to the bit.
TextLayout shapedLayout(const TextBlock& block);

// The lines that shaping breaks the text of a block into, each with the spaces that end it.
std::vector<std::string> shapedLines(const TextBlock& block);

}  // namespace vm
