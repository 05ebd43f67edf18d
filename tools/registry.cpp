/*
 * Collects the steps that announce themselves as they are constructed, hands them out in running
 * order, and keeps the tally of a run. Figures that miss their limit and logged faults both end up
 * as problems. Problems and tallies then meet in the one-line summary.
 */
#include "registry.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "runtime/fault.h"

namespace vm::dev {
namespace {

constexpr int kMostProblemsShown = 200;

std::vector<const Step*>& registered() {
    // Built on first call, so steps constructed as globals in other source files can register
    // whatever the order of their initialization.
    static std::vector<const Step*> all;
    return all;
}

}  // namespace

Step::Step(std::string command, std::string name, std::function<void(Run&)> run, bool first)
    : command(std::move(command)), name(std::move(name)), run(std::move(run)), first(first) {
    // Only the address is kept, so a step must stay alive and in place as long as the list is
    // used.
    registered().push_back(this);
}

std::vector<const Step*> steps() {
    std::vector<const Step*> sorted = registered();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Step* a, const Step* b) {
        // False sorts before true, hence the negation; steps with equal keys stay in order of
        // registration.
        return std::tuple(a->command, !a->first, a->name) < std::tuple(b->command, !b->first, b->name);
    });
    return sorted;
}

// Parts that build the same screens or fight the same foes meet the same mistake: it is told once.
void Run::problem(const std::string& what) {
    if (!told_.insert(what).second) return;
    // Past the cap a new problem is still counted, just not printed.
    if (++problems_ <= kMostProblemsShown) say("PROBLEM " + what);
}

bool Run::reportFaults(const std::string& during) {
    std::vector<std::string> logged = takeFaults();
    // Drops only repeats that follow one another.
    logged.erase(std::unique(logged.begin(), logged.end()), logged.end());
    for (const std::string& fault : logged) problem(during + ": " + fault);
    return !logged.empty();
}

void Run::count(const std::string& what, long long amount) {
    // A linear search over a vector keeps the summary in the order of first counting.
    const auto found =
        std::find_if(counts_.begin(), counts_.end(), [&](const auto& each) { return each.first == what; });
    (found == counts_.end() ? counts_.emplace_back(what, 0) : *found).second += amount;
}

void Run::say(const std::string& line) {
    fmt::print("  {}\n", line);
    std::fflush(stdout);
}

void Run::figure(const std::string& what, double value, const std::string& unit, double limit) {
    const std::string budget =
        limit > 0 ? fmt::format(" (at most {}){}", limit, value > limit ? " OVER BUDGET" : "") : "";
    say(fmt::format("{}: {:.1f} {}{}", what, value, unit, budget));
    count("figures");
    // Compares the unrounded value: 100.04 against 100 prints as 100.0, yet is a problem.
    if (limit > 0 && value > limit) problem(what + " is over its budget");
}

void Run::figureAtLeast(const std::string& what, double value, const std::string& unit, double limit) {
    say(fmt::format("{}: {:.1f} {} (at least {}){}", what, value, unit, limit, value < limit ? " OVER BUDGET" : ""));
    count("figures");
    if (value < limit) problem(what + " is over its budget");
}

std::string Run::summary() const {
    std::string line;
    for (const auto& [what, amount] : counts_) line += fmt::format("{} {}, ", amount, what);
    return line + fmt::format("{} problems", problems_);
}

}  // namespace vm::dev
