#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vm {

// A few threads that share out the bands of a frame. `run` hands the numbers from 0 to `count` - 1 out to the
// threads, the caller's among them, one each, and returns once every job is done. Jobs must not touch what another
// touches, and must not throw.
class BandWorkers {
public:
    // With no helpers, `run` does every job itself.
    explicit BandWorkers(int helpers);
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    // The caller's thread and the helpers.
    int threads() const { return static_cast<int>(helpers_.size()) + 1; }

    void run(int count, const std::function<void(int)>& job);

private:
    void help(const std::stop_token& stop);
    void takeJobs();

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable allDone_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0, next_ = 0, done_ = 0;
    std::uint64_t round_ = 0;
    std::vector<std::jthread> helpers_;  // last: they are stopped and joined before the rest goes
};

}  // namespace vm
