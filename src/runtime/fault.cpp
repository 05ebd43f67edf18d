/*
 * Keeps a capped list of fault messages and passes each one to a single optional listener.
 */
#include "runtime/fault.h"

namespace vm {
namespace {

// A fault that repeats every frame must not eat the memory.
constexpr std::size_t kMostFaultsKept = 300;

std::vector<std::string> recorded;
std::function<void(const std::string&)> faultListener;

}  // namespace

void reportFault(const std::string& what) {
    static bool telling = false;
    if (recorded.size() < kMostFaultsKept) recorded.push_back(what);
    // A listener that throws comes back here through `guarded`: its fault is recorded but not told
    // to it again, which would recurse without end.
    if (!faultListener || telling) return;
    telling = true;
    guarded([&] { faultListener(what); });
    telling = false;
}

const std::vector<std::string>& faults() {
    return recorded;
}
std::vector<std::string> takeFaults() {
    return std::exchange(recorded, {});
}
void setFaultListener(std::function<void(const std::string&)> listener) {
    faultListener = std::move(listener);
}

}  // namespace vm
