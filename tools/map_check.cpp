// Proves the map screens sound.
#include <fmt/format.h>

#include "harness/maps/map_checker.h"
#include "overworld/layout/layout.h"
#include "overworld/map_data.h"
#include "registry.h"
#include "shell/pending.h"

namespace vm::dev {
namespace {

void checkMaps(Run& run) {
    // A layout that cannot be read is reported alone: the checks below would only report its absence.
    layouts();
    const std::vector<std::string> unread = takeFaults();
    for (const std::string& fault : unread) run.problem(fault);
    if (!unread.empty()) return;

    bool whole = true;
    for (int map : World::allMaps()) {
        const bool pending = isPending("map", std::to_string(map));
        if (pending == (findLayout(map) != nullptr)) {
            run.problem(fmt::format("map {} {}", map,
                                    pending ? "is drawn but listed as pending" : "has no layout and is not pending"));
        }
        if (pending && mapScripts().contains(map)) run.problem(fmt::format("map {} has a script but is pending", map));
        whole = whole && !pending;
    }
    MapFindings findings;
    checkScreens(findings);
    // Under the sanitizers every gate's search of the world costs minutes: a quick run proves one, by the seed.
    constexpr std::size_t kGatesInSample = 1;
    checkWorld(findings,
               {World::mapAt({Constants::MAP_X, Constants::MAP_Y}), {Constants::PLAYER_X, Constants::PLAYER_Y}}, whole,
               run.args.quick ? std::optional<GateSample>({kGatesInSample, run.args.seed}) : std::nullopt);
    for (const std::string& problem : findings.problems) run.problem(problem);
    run.count("map screens", findings.screens);
    run.count("map objects reached", findings.objects);
    run.count("puzzles solved", findings.puzzles);
    run.count("story gates held", findings.gates);
}

const Step kMapCheck{"check", "maps", checkMaps};

}  // namespace
}  // namespace vm::dev
