#pragma once

namespace vm {

// While a screen's script is rehearsed, to learn what it would open, nothing that it does may be heard, shown or kept:
// no music or sound, no medal, no falling chest, no change to how a piece of scenery looks.
inline int rehearsalDepth = 0;

inline bool rehearsing() {
    return rehearsalDepth > 0;
}

}  // namespace vm
