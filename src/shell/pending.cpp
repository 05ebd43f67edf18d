/*
 * Reads the pending list from the content folder on the first call and answers later lookups from
 * memory, so edits to the file go unnoticed until the next run.
 */
#include "shell/pending.h"

#include <algorithm>

#include "runtime/content.h"

namespace vm {

const std::vector<PendingItem>& pendingItems() {
    static const std::vector<PendingItem> items = [] {
        std::vector<PendingItem> read;
        for (const ContentLine& line : readContentLines("pending.txt")) {
            const std::vector<std::string> words = line.words();
            if (words.size() != 2) line.fail("expected a kind and a name");
            read.push_back({words[0], words[1], line.number});
        }
        return read;
    }();
    return items;
}

bool isPending(std::string_view kind, std::string_view name) {
    // Kind and name must both match exactly, including case.
    return std::ranges::any_of(pendingItems(),
                               [&](const PendingItem& item) { return item.name == name && item.kind == kind; });
}

}  // namespace vm
