#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vm {

// Misuse of a handle, an index or a name. The runtime catches it at the script or handler and plays on.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Records a fault. Every test and tool run fails if one was recorded.
void reportFault(const std::string& what);

// The faults recorded so far (the first few hundred), and the same while emptying the record.
const std::vector<std::string>& faults();
std::vector<std::string> takeFaults();

// Tells the listener of every later fault; the shell shows them in its error log.
void setFaultListener(std::function<void(const std::string&)> listener);

// Runs the action; what it throws becomes a recorded fault. Returns whether it ran to its end.
template <class Action>
bool guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& error) {
        reportFault(error.what());
        return false;
    }
}

}  // namespace vm
