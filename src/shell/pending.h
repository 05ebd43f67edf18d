#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vm {

// One line of content/pending.txt: something that is named but not built yet.
struct PendingItem {
    std::string kind;
    std::string name;
    int line = 0;
};

// Tells whether content/pending.txt has the line "kind name".
bool isPending(std::string_view kind, std::string_view name);

// Lists everything pending, in the file's order.
const std::vector<PendingItem>& pendingItems();

}  // namespace vm
