#pragma once

namespace vm::dev {

// What the program has allocated and not freed, in MiB, but for cached pixels, which keep to a budget of their own.
double heapInUseMiB();

}  // namespace vm::dev
