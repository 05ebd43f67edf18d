// Proves the map screens sound.
#include <algorithm>

#include <fmt/format.h>

#include "harness/maps/map_checker.h"
#include "overworld/layout/layout.h"
#include "overworld/map_data.h"
#include "registry.h"
#include "shell/pending.h"

namespace vm::dev {
namespace {

// A layout that cannot be read is reported alone: the checks after it would only report its absence.
bool layoutsRead(Run& run) {
    layouts();
    const std::vector<std::string> unread = takeFaults();
    for (const std::string& fault : unread) run.problem(fault);
    return unread.empty();
}

// Each screen alone, early in the story and late: cheap enough to run under the sanitizers too.
void checkMaps(Run& run) {
    if (!layoutsRead(run)) return;
    for (int map : World::allMaps()) {
        const bool pending = isPending("map", std::to_string(map));
        if (pending == (findLayout(map) != nullptr)) {
            run.problem(fmt::format("map {} {}", map,
                                    pending ? "is drawn but listed as pending" : "has no layout and is not pending"));
        }
        if (pending && mapScripts().contains(map)) run.problem(fmt::format("map {} has a script but is pending", map));
    }
    MapFindings findings;
    checkScreens(findings);
    for (const std::string& problem : findings.problems) run.problem(problem);
    for (const std::string& fault : takeFaults()) run.problem(fault);
    run.count("map screens", findings.screens);
}

// The world played from a new game, once whole and once without each story gate. Under the sanitizers each of those
// searches costs minutes: a quick run proves one gate, chosen by the seed.
void checkWorldOfMaps(Run& run) {
    if (!layoutsRead(run)) return;
    const auto allMaps = World::allMaps();
    const bool whole =
        std::none_of(allMaps.begin(), allMaps.end(), [](int map) { return isPending("map", std::to_string(map)); });
    constexpr std::size_t kGatesInSample = 1;
    MapFindings findings;
    checkWorld(findings,
               {World::mapAt({Constants::MAP_X, Constants::MAP_Y}), {Constants::PLAYER_X, Constants::PLAYER_Y}}, whole,
               run.args.quick ? std::optional<GateSample>({kGatesInSample, run.args.seed}) : std::nullopt);
    for (const std::string& problem : findings.problems) run.problem(problem);
    run.count("map objects reached", findings.objects);
    run.count("puzzles solved", findings.puzzles);
    run.count("story gates held", findings.gates);
}

const Step kMapCheck{"check", "maps", checkMaps};
const Step kWorldCheck{"check", "world", checkWorldOfMaps};

}  // namespace
}  // namespace vm::dev
