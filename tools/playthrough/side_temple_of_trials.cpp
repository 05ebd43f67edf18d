// The Temple of Trials behind Cinder Mere's cliff door, which lets in only those who have beaten the five great foes
// of the world: the hall of the four mirrors, each holding a dark copy of a hero, and the fifth beyond the skull gate.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "items/items.h"
#include "playthrough/epic.h"
#include "playthrough/housekeeping.h"
#include "playthrough/readying.h"
#include "playthrough/route.h"
#include "playthrough/super_boss.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm::dev {
namespace {

// A double, the flag that its fall sets, and the row that meets it: the three whose elements it fears most.
struct Double {
    SuperBoss boss;
    Flag& beaten;
    std::vector<bool*> rules = {};  // the tactics that its fight calls for, switched on for it alone
    int tries = kSuperBossTries;
};

// The four mirrors of the hall, by marker. The stone double turns the row to stone after fifteen rounds and fears
// water, bombs and ice, which Dravik's skewers, Whiskett's water slashes and Tovrek's bombs bring; it shrugs off every
// lowering of its guard that the row has, so instead Dravik tempers whoever strikes hardest by his strength, Whiskett
// and Tovrek keep it poisoned, which takes from its whole health each round whatever its guard, and Whiskett's star
// blast takes back what its meal gives it; the witch fears wind, water and dark, and drinks fire and holy light, and
// her curse doubles what her own fire and light do to the row, which dresses against them: poison, which takes its
// share of her health each round whatever her guard, wears her down more than any blow, so Whiskett keeps her
// poisoned, and Dravik tempers whoever strikes hardest; and since her curse leaves only coffee to mend, Mireth, whom
// her blasts fell most often, wears the faithful crate, and rises whole from each cup; the gunner's armour is
// thick, but fire, thunder, earth, holy light and bombs find it; the demon fears holy light, ice and wind.
const std::vector<Double>& theFourMirrors() {
    static const std::vector<Double> mirrors = {
        {{"foe0", {}, "evildravik", {"Dravik", "Whiskett", "Tovrek"}},
         Flags::EVIL_DRAVIK_DEFEATED,
         {&reckonTheResistanceToLowering, &temperTheStrikers, &keepTheGreatFoePoisoned, &dispelTheRaised,
          &waitForTheMeal}},
        {{"foe1", {}, "evillirz", {"Whiskett", "Mireth", "Dravik"}, {{Element::FIRE, 1}, {Element::HOLY, 1}}, "Mireth"},
         Flags::EVIL_LIRZ_DEFEATED,
         {&reckonTheResistanceToLowering, &curseTheDouble, &keepTheGreatFoePoisoned, &temperTheStrikers}},
        {{"foe2", {}, "eviltovrek", {"Lirien", "Tovrek", "Dravik"}}, Flags::EVIL_TOVREK_DEFEATED},
        {{"foe3", {}, "evilmireth", {"Tovrek", "Dravik", "Mireth"}}, Flags::EVIL_MIRETH_DEFEATED},
    };
    return mirrors;
}

// The fifth, who fears nothing in particular, has three times the health of the others and acts twice a round. It
// stands 1.4 firm against every lowering, as the witch does. Its spirit bomb, charged one turn and dropped on the row
// and the bench the next, is braced for as any charge is. Its blows outrun any mending, so a hero worn thin makes way
// for one on the bench who is well, and mends there, and the row is given second lives, under which it keeps what the
// battle has raised: Whiskett, who gives them, meets it from the first round beside Dravik and Tovrek, and once it is
// nearly down the row only strikes. Its meal raises its strength and magic by four fifths, its guard its guards, and
// either lasts for rounds, so the row takes back with a dispel whatever they have raised, as it does a praetorian's
// war cries: Whiskett's star blast dispels it as often as not. Even so it may outlast a go, and the party, which has
// come through the whole temple for it, goes in as often as on a last visit.
const Double kFifthDouble{{"foe0", {}, "evilwhiskett", {"Dravik", "Whiskett", "Tovrek"}},
                          Flags::EVIL_WHISKETT_DEFEATED,
                          {&reckonTheResistanceToLowering, &restTheWorn, &dispelTheRaised},
                          kLastVisitTries};

// Tells how the goes at a double went on the difficulty at hand: at which it fell, or how many it outlasted.
void tellTheGoes(const Journey& trip, const Double& double_, std::size_t foughtBefore, bool beaten) {
    const auto goes =
        std::count_if(trip.walker.fights.begin() + static_cast<std::ptrdiff_t>(foughtBefore), trip.walker.fights.end(),
                      [&](const FightReport& fight) { return fight.formation == double_.boss.formation; });
    trip.pilot.run.say(fmt::format("  {} on \"{}\": {} {}", double_.boss.formation, Options::difficultyName(),
                                   beaten ? "fell at go" : "held out, goes:", goes));
}

// Meets a double with the rules that its fight calls for switched on for it alone, as often as its own goes, or as
// given. At the last visit a double that has outlasted every go on the difficulty that the game is played on is met
// again with the difficulty turned down a step at a time, as the last battle is, a few goes on each: until the fifth
// falls, the hall's medal and all that lies behind its north slab stay out of reach, and a player who has come back for
// it this often turns the difficulty down rather than leave it standing.
void meetDouble(Journey& trip, const Double& double_, int tries = 0, bool lastVisit = false) {
    for (bool* rule : double_.rules) *rule = true;
    std::size_t foughtBefore = trip.walker.fights.size();
    bool beaten = meetSuperBoss(trip, double_.boss, tries != 0 ? tries : double_.tries);
    tellTheGoes(trip, double_, foughtBefore, beaten);
    if (!beaten && lastVisit) {
        beaten = wonTurnedDown(trip.pilot, [&] {
            foughtBefore = trip.walker.fights.size();
            const bool fell = meetSuperBoss(trip, double_.boss);
            tellTheGoes(trip, double_, foughtBefore, fell);
            return fell;
        });
    }
    for (bool* rule : double_.rules) *rule = false;
}

bool allFourFallen() {
    return std::ranges::all_of(theFourMirrors(), [](const Double& each) { return each.beaten.quantity != 0; });
}

// From the shelf down through the rift, by the last camp, the ash plain and the keepers' rise to the fire orb's isle,
// and in by its cliff door. Each double in its mirror is met on a save; once the four have fallen the skull gate opens
// on the fifth's floor among the stars, and coming back into the hall once it has fallen crumbles the north slab. The
// doubles stand at the party's own level, so no level gained makes them easier: the party comes readied as for the
// last battle, the bonus skills that it has found taken up and the AP that it has saved spent. They may still outlast
// the row, which is told, and the medal table says so. While the witch's double stands, whose curse leaves the cups of
// coffee the row's only mending, the party goes by the town's pub and fills up with them first. At the last visit
// each that still stands is met as often as at every last visit, and then with the difficulty turned down.
void theTempleOfTrials(Journey& trip, int tries = 0, bool lastVisit = false) {
    if (Flags::EVIL_LIRZ_DEFEATED.quantity == 0) {
        trip.pass({141, 140, 125, 124, 123, 114, 113, 112, 109, 184});
        trip.walker.use("shop0");
        stockUp(trip.pilot, {{&Items::coffee, 99}});
        trip.pass({109, 112, 113, 114, 123, 124, 125, 120, 121, 122});
    } else {
        trip.pass({141, 140, 125, 120, 121, 122});
    }
    // The blaze hydra coiled by the fire orb comes back whenever the party does and stands at the mere's own level,
    // below the party's by now: a thorough player meets it on "epic", for the medal that only it gives there.
    if (!Medals::burningSoul.unlocked && trip.walker.stands("foe0")) fightOnEpic(trip, "foe0");
    trip.pass({197});
    takeUpTheBonusSkills(trip);
    spendTheAP(trip);
    stripTheWholeSide = true;
    for (const Double& each : theFourMirrors()) {
        if (each.beaten.quantity == 0) meetDouble(trip, each, tries, lastVisit);
    }
    trip.walker.explore({"foe0", "foe1", "foe2", "foe3"});
    if (allFourFallen()) {
        trip.pass({199});
        meetDouble(trip, kFifthDouble, tries, lastVisit);
        trip.walker.explore({"foe0"});
        trip.pass({197});
        trip.walker.settle();
    }
    stripTheWholeSide = false;
    trip.pass({122, 121, 120, 125});
    upThroughTheRift(trip);
}

const SideLeg kTempleOfTrials{
    241, "temple of trials",
    {},  {"the five super bosses beaten", [] { return Flags::SUPER_BOSSES_DEFEATED.quantity != 0; }},
    {},  [](Journey& trip) { theTempleOfTrials(trip); }};

// The end of the side roads, where a player comes back for the doubles that held out, as for every great foe that did:
// each that still stands is met as often as at every last visit, and the fifth with them once the four have fallen,
// and whichever holds out even so is met again with the difficulty turned down. The witch's double held out all five
// goes of the first visit on seeds 1 to 3 of the road as this was written. A super boss that falls only at its own
// second visit, as the ice hydra did on some seeds, keeps the hall shut at the first; this visit is the one that a
// thorough game owes.
const SideLeg kTempleOfTrialsAgain{
    278,
    "temple of trials, again",
    {},
    {"the five super bosses beaten", [] { return Flags::SUPER_BOSSES_DEFEATED.quantity != 0; }, true},
    {},
    [](Journey& trip) {
        if (allFourFallen() && Flags::EVIL_WHISKETT_DEFEATED.quantity != 0) return;
        theTempleOfTrials(trip, kLastVisitTries, true);
    }};

}  // namespace
}  // namespace vm::dev
