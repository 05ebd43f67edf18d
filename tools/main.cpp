// vellmoor-dev: checks, draws, plays and measures the real game without a window.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "registry.h"
#include "runtime/fault.h"

using namespace vm::dev;

namespace {

// Turns the command line into a choice of registered steps and runs them in the order steps()
// gives. main() fills the Arguments, answers "parts" itself and hands the rest to runCommand(),
// which shares one Run among the chosen steps. The exit code is 0 without problems, 1 with
// problems and 2 when no step matched; the list built here serves both the help text and that last
// message.
std::string listOfSteps() {
    std::string list = "Commands and their parts (for sheet: the kinds):";
    const Step* previous = nullptr;
    for (const Step* step : steps()) {
        // Compares with the previous step only, so steps of one command must stand together or its
        // heading is printed again.
        const bool newCommand = !previous || previous->command != step->command;
        if (newCommand) list += fmt::format("\n  {:<12}", step->command);
        if (newCommand || previous->name != step->name) list += " " + step->name;
        previous = step;
    }
    return list;
}

int runCommand(const std::string& command, const std::string& part, const std::string& skipped,
               const Arguments& arguments) {
    const auto start = std::chrono::steady_clock::now();
    Run run(arguments);
    bool known = false;
    for (const Step* step : steps()) {
        // An empty part lets every step of the command through. Steps that share a name all run,
        // and skipping the very part asked for leaves nothing, which ends in exit code 2.
        if (step->command != command || (!part.empty() && step->name != part) || step->name == skipped) continue;
        known = true;
        fmt::print("{} {}\n", command, step->name);
        const int before = run.problems();
        vm::guarded([&] { step->run(run); });
        // Comes before the comparison below, so that problems it adds still count against this
        // step.
        run.reportFaults(step->name);
        // Only this step's own problems hold back the rest: from 3 to 4 stops the command, 3 and
        // still 3 goes on.
        if (step->first && run.problems() > before) {
            fmt::print("The other parts of {} wait until this one passes.\n", command);
            break;
        }
    }
    if (!known) {
        fmt::print(stderr, "vellmoor-dev: there is no \"{} {}\".\n{}\n", command, part, listOfSteps());
        return 2;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("{}: {}, {:.1f} s\n", command, run.summary(), took.count());
    return run.problems() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // setvbuf has to be called before anything is written to the stream.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Arguments arguments;
    std::string command, part, skipped;
    CLI::App app("Checks, draws, plays and measures Vellmoor without a window.", "vellmoor-dev");
    app.footer(listOfSteps());
    app.add_option("command", command, "What to do; \"parts\" lists every part, one to a line")->required();
    app.add_option("words", arguments.words, "For sheet and draft, the kind; and whatever the part asks for");
    app.add_option("--part", part, "Run one part of the command");
    app.add_option("--skip", skipped, "Run every part of the command but this one");
    app.add_option("--only", arguments.only, "One thing, by name");
    app.add_option("--seed", arguments.seed, "The random seed");
    app.add_option("--out", arguments.out, "Where pictures and sounds go");
    app.add_option("--language", arguments.language, "The language, from 0 (English) to 11")->check(CLI::Range(0, 11));
    app.add_option("--frames", arguments.frames, "How many frames or inputs to try");
    app.add_option("--shots", arguments.shots, "Where screenshots go");
    app.add_option("--save-dir", arguments.saveDir, "Where saves go");
    app.add_flag("--quick", arguments.quick, "A short sample");
    app.add_flag("--wide", arguments.wide, "The widest layout");
    // This macro returns from main() itself after a parse error or a request for help, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);

    if (command == "parts") {
        for (const Step* step : steps()) fmt::print("{} {}\n", step->command, step->name);
        return 0;
    }
    // Lets "sheet maps late" stand for "sheet --part maps late": the part becomes maps and only
    // "late" stays in the words. With --part given, the words are left alone.
    if ((command == "sheet" || command == "draft") && part.empty() && !arguments.words.empty()) {
        part = arguments.words.front();
        arguments.words.erase(arguments.words.begin());
    }
    std::error_code ignored;  // a folder that could not be made shows when the first file is written
    if (command == "sheet" || command == "audio") std::filesystem::create_directories(arguments.out, ignored);
    if (!arguments.shots.empty()) std::filesystem::create_directories(arguments.shots, ignored);
    return runCommand(command, part, skipped, arguments);
}
