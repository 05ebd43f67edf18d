#pragma once

#include "render/bitmap.h"
#include "sound/score.h"

namespace vm::dev {

// A score drawn as a piano roll, to be looked at rather than heard: 64 columns of pixels to a bar, three rows to a
// semitone (the drum kit in a band of its own at the bottom), each channel in its own colour, brighter as it is
// played louder. Bar lines are grey, every fourth one lighter, and the loop point red. Rows of sixteen bars stand
// one under the other.
Bitmap pianoRoll(const Score& score);

}  // namespace vm::dev
