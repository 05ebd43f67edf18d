#pragma once

#include <string_view>

namespace vm::dev {

// Whether a line of banter says again what a line of the scene before its battle has just said: the two share a run
// of words, once case, punctuation and spacing are set aside, that is most of the shorter line. A run too short to be
// more than a cry or a one-word answer ("Mrrow.", "Ready.") may come twice.
bool echoes(std::string_view banter, std::string_view sceneLine);

}  // namespace vm::dev
