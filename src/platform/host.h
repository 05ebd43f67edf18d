#pragma once

#include <functional>

namespace vm {

// Opens the window, calls `start` to put something on the stage, and runs until the player quits. With `timings` it
// prints when the first frame was shown, and every second how many have been. Throws a `Fault` if it cannot start.
void runInWindow(const std::function<void()>& start, bool timings);

}  // namespace vm
