#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdio>
#include <fstream>

#include "runtime/text_engine.h"

namespace vm {

void tuneAllocator() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void releaseIdleMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    if (defaultFont() != Font::Round && defaultFont() != Font::Plain) return;
    // The list of languages maps in megabytes of these. They are read-only, so they come back from the file if needed.
    std::ifstream mappings("/proc/self/maps");
    for (std::string line; std::getline(mappings, line);) {
        char *begin = nullptr, *end = nullptr, access[5] = {};
        if (!line.ends_with(".ttc") || std::sscanf(line.c_str(), "%p-%p %4s", reinterpret_cast<void**>(&begin),
                                                   reinterpret_cast<void**>(&end), access) != 3)
            continue;
        if (access[1] != 'w') madvise(begin, end - begin, MADV_DONTNEED);
    }
}

}  // namespace vm
