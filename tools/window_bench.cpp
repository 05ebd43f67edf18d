// The figures that only the real window can give; bench/window.sh takes them.
#include <cstdio>
#include <cstdlib>

#include "registry.h"
#include "runtime/content.h"

namespace vm::dev {
namespace {

const Step kWindowBench("bench", "window", [](Run& run) {
    // The paths go through the environment, so that the shell does not read them.
    setenv("BENCH_SCRIPT", (std::filesystem::canonical(contentFolder()).parent_path() / "bench/window.sh").c_str(),
           true);
    setenv("BENCH_PROGRAM", (builtContentFolder().parent_path() / "vellmoor").c_str(), true);
    FILE* output = popen(R"(xvfb-run -a -s "-screen 0 1600x900x24" bash "$BENCH_SCRIPT" "$BENCH_PROGRAM")", "r");
    if (!output) return run.problem("cannot start the script");
    for (char line[256]; std::fgets(line, sizeof line, output);) {
        const std::vector<std::string> fields = split(line, '|');
        if (fields.size() == 4) run.figure(fields[0], std::stod(fields[1]), fields[2], std::stod(fields[3]));
        if (fields.size() == 2 && fields[0] == "problem") run.problem(std::string(trimmed(fields[1])));
    }
    if (pclose(output) != 0) run.problem("the window could not be measured");
});

}  // namespace
}  // namespace vm::dev
