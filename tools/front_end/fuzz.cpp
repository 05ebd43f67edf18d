/*
 * Registers the step that has `fuzzSaves` try saves made from the run's seed, then passes on the
 * problems it found and the counts of inputs tried and accepted.
 */
#include <fmt/format.h>

#include "harness/save_fuzzer.h"
#include "registry.h"

namespace vm::dev {
namespace {

const Step kFuzz{"fuzz", "saves", [](Run& run) {
                     // A positive `frames` argument sets the number of inputs, even in a quick
                     // run.
                     const long long inputs = run.args.frames > 0 ? run.args.frames : run.args.quick ? 2'000 : 20'000;
                     const FuzzReport report = fuzzSaves(run.args.seed, inputs, [&](const FuzzReport& soFar) {
                         if (soFar.inputs % 5000 == 0)
                             run.say(fmt::format("{} inputs, {} accepted", soFar.inputs, soFar.accepted));
                     });
                     for (const std::string& problem : report.problems) run.problem(problem);
                     run.count("inputs", report.inputs);
                     run.count("accepted and played on", report.accepted);
                 }};

}  // namespace
}  // namespace vm::dev
