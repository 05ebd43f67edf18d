/*
 * Measures live heap memory from glibc's allocation totals, less what the raster cache holds.
 */
#include "harness/heap.h"

#include <malloc.h>

#include "render/raster_cache.h"

namespace vm::dev {

double heapInUseMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return (static_cast<double>(heap.uordblks + heap.hblkhd) - static_cast<double>(rasterCache().bytes())) / 1048576.0;
}

}  // namespace vm::dev
