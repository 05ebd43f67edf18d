#pragma once

#include <string>

namespace vm {
struct TextRow;
}

namespace vm::dev {

// Why an English banter line breaks the forms that its text carries (its length, its breaks and pauses, the voices
// that shout or speak in pixels, the asides that only heroes make); empty if it keeps them. It holds for every list.
std::string conventionFlaw(const TextRow& line);

}  // namespace vm::dev
