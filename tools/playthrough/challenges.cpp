#include "playthrough/challenges.h"

#include <string>

#include <fmt/format.h>

#include "playthrough/housekeeping.h"
#include "playthrough/pilot.h"
#include "shell/options.h"

namespace vm::dev {
namespace {

using namespace Options;

// The switches run in the page's order, the three that the battle medals count first; the healing, grinding and
// waking ones are not among the thirteen.
const Challenge kEvery[] = {{"h1", extraFoeResistance}, {"h2", lessPlayerResistance}, {"h3", counterAttacks},
                            {"h4", bulkyFoes},          {"h5", evasiveFoes},          {"h6", offensiveFoes},
                            {"h7", statusAntibody},     {"h8", surpriseAttack},       {"h10", comboBreaker},
                            {"h12", noReviveTurn},      {"h13", noRareFood},          {"h14", noFoeHPbars},
                            {"h15", turnTimeLimit}};

}  // namespace

std::span<const Challenge> countedChallenges() {
    constexpr std::size_t kCounted = 3;
    return std::span(kEvery).first(kCounted);
}

std::span<const Challenge> everyChallenge() {
    return kEvery;
}

void turnChallenges(Pilot& pilot, std::span<const Challenge> challenges, bool on) {
    openMenu(pilot, "collectibles", "cheats");
    pilot.glance("cheats");
    for (const auto& [key, set] : challenges) {
        if (set != on) pilot.press("cheatsMenu/" + std::string(key));
    }
    closeMenu(pilot);
    for (const auto& [key, set] : challenges) {
        if (set != on) throw Fault(fmt::format("the challenge {} did not turn {}", key, on ? "on" : "off"));
    }
}

}  // namespace vm::dev
