#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// How the parts of vellmoor-dev announce themselves. A file in tools/ defines, for example,
//
//     const Step kIconsExist{"check", "icons", [](Run& run) { ... run.problem("no icon for pizza"); ... }};
//
// and `vellmoor-dev check` runs it with all the other steps of that command; `--part icons` runs it alone. For
// `sheet`, a step's name is the KIND that it draws, and several steps may share one.
namespace vm::dev {

// The command line, as the steps see it.
struct Arguments {
    std::uint64_t seed = 1;
    std::filesystem::path out = "build/sheets";  // --out; it exists by the time a `sheet` or `audio` step runs
    std::string only;                            // --only NAME
    int language = 0;                            // --language N
    long long frames = 0;                        // --frames N (or inputs, for a fuzzer); 0 asks for the step's default
    bool quick = false;                          // --quick: a short sample, as run under the sanitizers
    bool wide = false;                           // --wide: the widest layout
    std::filesystem::path shots, saveDir;        // --shots DIR, --save-dir DIR; empty if not given
    std::vector<std::string> words;              // whatever else followed the command (and the KIND)
};

// What a step reports to. A problem, a logged fault or an exception fails the command.
class Run {
public:
    explicit Run(const Arguments& arguments) : args(arguments) {}

    const Arguments& args;

    void problem(const std::string& what);

    // Turns the faults logged since the last call into problems that say what was going on. True if there were any.
    bool reportFaults(const std::string& during);

    // Adds to a figure of the command's last line, which reads like "344 skills, 32 weathers".
    void count(const std::string& what, long long amount = 1);

    // Prints a line of progress or findings.
    void say(const std::string& line);

    // Prints a measurement. With a limit, a value above it (below it, for `figureAtLeast`) is marked as over budget.
    void figure(const std::string& what, double value, const std::string& unit, double limit = 0);
    void figureAtLeast(const std::string& what, double value, const std::string& unit, double limit);

    // Whether `--only` is absent or names this thing.
    bool wants(const std::string& name) const { return args.only.empty() || args.only == name; }

    int problems() const { return problems_; }
    std::string summary() const;

private:
    std::vector<std::pair<std::string, long long>> counts_;
    int problems_ = 0;
    std::set<std::string> told_;
};

struct Step {
    // A step that comes first runs before the others of its command, which do not run if it finds a problem.
    static constexpr bool kFirst = true;

    Step(std::string command, std::string name, std::function<void(Run&)> run, bool first = false);

    std::string command;
    std::string name;
    std::function<void(Run&)> run;
    bool first;
};

// Every step, sorted by command, the first ones first, then by name.
std::vector<const Step*> steps();

}  // namespace vm::dev
