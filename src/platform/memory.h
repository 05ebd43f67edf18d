#pragma once

namespace vm {

// Makes large blocks, which are nearly all pixels, go back to the system as soon as they are freed.
void tuneAllocator();

// Gives back freed memory, and the pages of the large fonts that were read once for a few letters.
void releaseIdleMemory();

}  // namespace vm
