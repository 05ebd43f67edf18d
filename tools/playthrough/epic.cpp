/*
 * Meets a foe on the epic difficulty and keeps, for as long as the program runs, what each
 * formation's foes had left when a go failed. fightOnEpic turns the difficulty up, lets the
 * journey's riskyFight make the goes, turns it down again and only then reads the new reports out
 * of the walker's list. Each report passes through keep into the one map that heldOutOnEpic hands
 * out by reference.
 */
#include "playthrough/epic.h"

#include <fmt/format.h>

#include "playthrough/fight.h"
#include "playthrough/housekeeping.h"
#include "playthrough/route.h"
#include "progress/medals.h"
#include "shell/options.h"

namespace vm::dev {
namespace {

std::map<std::string, std::vector<int>>& goesLost() {
    static std::map<std::string, std::vector<int>> byFormation;
    return byFormation;
}

// What is kept of a battle met on "epic": once it falls there, it held out no longer.
void keep(const std::string& formation, bool won, int foesLeft) {
    if (won)
        goesLost().erase(formation);
    else
        goesLost()[formation].push_back(foesLeft);
}

}  // namespace

bool fightOnEpic(Journey& trip, const std::string& foe, int tries, const Medal* medal) {
    chooseDifficulty(trip.pilot, Options::EPIC);
    // Earlier fights stay in the list, so the ones made here are told apart by index: with 7
    // before and 9 after, entries 7 and 8 are read.
    const std::size_t before = trip.walker.fights.size();
    const auto won = [](const FightReport& fought) { return !fought.reloaded && !fought.fled && !fought.lost; };
    const bool done = trip.riskyFight(
        foe, tries, [&](const FightReport& fought) { return won(fought) || (medal && medal->unlocked); });
    chooseDifficulty(trip.pilot, Options::NORMAL);
    const auto& fights = trip.walker.fights;
    for (std::size_t go = before; go < fights.size(); ++go) {
        const bool last = go + 1 == fights.size();
        const bool fell = done && last && won(fights[go]);
        const bool medalOnly = done && last && !fell;
        // A go that brought only the medal counts as won here, so the formation's losses are
        // dropped as they are after an outright win.
        keep(fights[go].formation, done && last, fights[go].foesLeftPercent);
        trip.pilot.run.say(fmt::format("  {} on \"epic\", {}",
                                       fell        ? "won"
                                       : medalOnly ? fmt::format("{} won, though not the battle,", medal->SID)
                                                   : "not won",
                                       describe(fights[go])));
    }
    return done && won(fights.back());
}

const std::map<std::string, std::vector<int>>& heldOutOnEpic() {
    return goesLost();
}

bool onEpicFirst(Journey& trip, const std::string& foe, int tries, const Medal* medal) {
    return trip.thorough && fightOnEpic(trip, foe, tries, medal);
}

}  // namespace vm::dev
