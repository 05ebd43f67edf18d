/*
 * Shares numbered jobs between the calling thread and sleeping helpers. A round is posted under
 * the mutex; each thread then draws the next number under the lock and works on it unlocked, until
 * the last one done releases the caller. Job and counters are shared, so one run must end before
 * another starts.
 */
#include "render/band_workers.h"

namespace vm {

BandWorkers::BandWorkers(int helpers) {
    for (int each = 0; each < helpers; ++each) helpers_.emplace_back([this](std::stop_token stop) { help(stop); });
}

void BandWorkers::run(int count, const std::function<void(int)>& job) {
    if (helpers_.empty() || count <= 1) {
        for (int number = 0; number < count; ++number) job(number);
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = done_ = 0;
        // A helper compares this with the round it saw last, so leftover or spurious wake-ups
        // start nothing.
        ++round_;
    }
    wake_.notify_all();
    takeJobs();
    std::unique_lock lock(mutex_);
    allDone_.wait(lock, [this] { return done_ == count_; });
    // A helper that wakes late finds no job here, rather than a pointer to a function that may be
    // gone.
    job_ = nullptr;
}

void BandWorkers::help(const std::stop_token& stop) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [&] { return round_ != seen; })) return;
            seen = round_;
        }
        takeJobs();
    }
}

void BandWorkers::takeJobs() {
    for (;;) {
        const std::function<void(int)>* job = nullptr;
        int number = 0;
        {
            const std::scoped_lock lock(mutex_);
            if (!job_ || next_ >= count_) return;
            job = job_;
            number = next_++;
        }
        (*job)(number);
        const std::scoped_lock lock(mutex_);
        if (++done_ == count_) allDone_.notify_all();
    }
}

}  // namespace vm
