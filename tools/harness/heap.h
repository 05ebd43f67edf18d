#pragma once

namespace vm::dev {

// What the program has allocated and not freed, in MiB, but for the cache of painted pictures, which keeps to a budget
// of its own.
double heapInUseMiB();

}  // namespace vm::dev
