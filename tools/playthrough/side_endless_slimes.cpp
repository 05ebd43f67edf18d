// The orb shrine's warm spring, where the slimes come out with endless health: nothing wears them down and they hit
// softly, so a thorough player sets up his hardest blow there at leisure, then a top critical, and runs once both have
// landed.
#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/player.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/equip.h"
#include "overworld/map_data.h"
#include "playthrough/fight.h"
#include "playthrough/housekeeping.h"
#include "playthrough/route.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "progress/save_data.h"

namespace vm::dev {
namespace {

constexpr int kOrbShrine = 71;
// The mouse slimes feel earth most, which Dravik's cataclysmic cut deals; Whiskett's dark slash curses them, and
// Lirien's pulse leaves them heavy, which earth draws on. Once the blow of a million has landed, the row goes on to the
// blow of ten million, the slime opened to blows, staggered and frozen besides: Lirien stands first, for her pulse is
// laid last of what lasts, and in the blow's round makes way for Tovrek's air strike; Whiskett and Dravik call up the
// gloops in the round before, Whiskett freezes the slime in the blow's round, and Dravik strikes last. The points for
// summons come back only with a fight won, and a blow that lands on the slime between the gloops and the stagger, as a
// hero's weapon that casts at the start of a round, spends what the opening needs; so each go at it is a meeting of its
// own, from the save before the first, until the blow lands or a go begins no opening. Once the blow is won or out of
// reach, the top critical is set up there as in the last battle.
constexpr int kGoesForTheOpening = 12;

void atTheSpring(Journey& trip) {
    if (!trip.walker.stands("foe5")) {
        trip.pilot.run.say("  the mouse slimes are not out");
        return;
    }
    trip.field({"Lirien", "Whiskett", "Dravik"});
    // The doll of Whiskett, called up, makes them unlucky for certain, for the top critical as in the last battle; the
    // gloop of crystal opens the slime to blows and the wolf dog freezes it for certain. The summons that they displace
    // go back after, each to its own slot.
    std::vector<std::pair<Summon*, Summon*>> carried;  // what was carried in, and what it displaced
    for (const char* name : {"DollWhiskett", "GloopCrystal", "DogWolf"}) {
        Summon* const summon = Summons::find(name);
        if (!summon) continue;
        Summon* inPlaceOf = nullptr;
        for (auto slot = Summons::PARTY_SUMMONS.rbegin(); slot != Summons::PARTY_SUMMONS.rend(); ++slot) {
            const bool carriedIn = std::ranges::any_of(carried, [&](const auto& pair) { return pair.first == *slot; });
            if (*slot && !carriedIn) {
                inPlaceOf = *slot;
                break;
            }
        }
        if (Summon* const displaced = carrySummon(trip.pilot, *summon, inPlaceOf))
            carried.emplace_back(summon, displaced);
        else if (std::ranges::count(Summons::PARTY_SUMMONS, summon) != 0)
            carried.emplace_back(summon, nullptr);
    }
    // A flair that harms its own wearer every round, as the one ring, which scorches him, wears him down here to a
    // fifth of his health and then to nothing, for the set-up takes scores of rounds: the striker fell with it before
    // the blow's round at every go on some seeds. And a piece that strikes on its own, as a helmet that calls up a cat
    // warrior at the start of a round or a staff that counters with a pulse, spends a stack of the opening between the
    // gloops and the stagger, which leaves the go without its blow. Each such piece is taken off for the meeting, and
    // the gear held as it stands meanwhile, or the party's dressing before each battle would hand it to another, the
    // healer first; and put back after.
    holdTheGear = true;
    const std::vector<LentFlair> shed = shedWhatSpoilsASetUp(trip.pilot);
    std::string shedTold;
    for (const LentFlair& flair : shed)
        shedTold += fmt::format("; {} taken off {}", flair.piece->key, flair.owner->name);
    const int setUpBefore = blowsSetUpAtTheTireless, criticalBefore = blowsSetUpForATopCritical;
    const int spAtTheSpring = Battle::SP;
    mostPointsAtTheTireless = std::max(mostPointsAtTheTireless, spAtTheSpring);
    leaveOnceHeld = [] {
        return Medals::damage4.unlocked && (Medals::damage5.unlocked || !tirelessOpeningWithinReach());
    };
    strikeTheTireless = seekTheTopCritical = openTheTireless = true;
    const int begunBefore = openingsBegunAtTheTireless, openedBefore = blowsOpenedAtTheTireless;
    int goes = 0;
    while (goes < kGoesForTheOpening) {
        if (goes++ == 0) {
            saveAndReload(trip.pilot, 3);
        } else {
            loadAgain(trip.pilot, 3);
        }
        trip.walker.settle();
        trip.walker.wayBack = [&trip] { loadGame(trip.pilot, 3); };
        const int begun = openingsBegunAtTheTireless;
        trip.walker.use("foe5");
        trip.walker.wayBack = nullptr;
        if (Medals::damage5.unlocked || openingsBegunAtTheTireless == begun) break;
    }
    // The top critical, if still to win, is set up in a meeting of its own with the row as for it in the last battle,
    // Dravik striking behind the one who staggers: with Lirien first and Dravik last, Whiskett stands just before him,
    // who cannot stagger and stays for the pieces that only he gives.
    openTheTireless = false;
    if (!Medals::criticalCondition.unlocked && Medals::damage4.unlocked && trip.walker.stands("foe5")) {
        trip.field({"Whiskett", "Dravik", "Lirien"});
        leaveOnceHeld = [] { return Medals::criticalCondition.unlocked; };
        saveAndReload(trip.pilot, 3);
        trip.walker.settle();
        trip.walker.wayBack = [&trip] { loadGame(trip.pilot, 3); };
        trip.walker.use("foe5");
        trip.walker.wayBack = nullptr;
    }
    strikeTheTireless = seekTheTopCritical = false;
    leaveOnceHeld = nullptr;
    holdTheGear = false;
    giveFlairsBack(trip.pilot, shed);
    for (const auto& [summon, displaced] : carried | std::views::reverse) {
        if (displaced) carrySummon(trip.pilot, *displaced, summon);
    }
    trip.pilot.run.say(fmt::format(
        "  {}; {} blows set up in full; in {} goes, with {} points for summons at the spring, the slime opened {} "
        "times "
        "and struck {} times opened, staggered and frozen; the hardest blow so far {}; {} set up for a top "
        "critical{}",
        describe(trip.walker.fights.back()), blowsSetUpAtTheTireless - setUpBefore, goes, spAtTheSpring,
        openingsBegunAtTheTireless - begunBefore, blowsOpenedAtTheTireless - openedBefore, SaveData::maxDamage,
        blowsSetUpForATopCritical - criticalBefore, shedTold));
}

void toTheSpring(Journey& trip) {
    if (MapData::mapNo != 142) trip.pass({142});
    trip.pass({141});
    fromTheGullet(trip, "cat7", "cat8", [&trip] {
        trip.pass({68, 66, 67, 69, kOrbShrine});
        atTheSpring(trip);
        trip.pass({69, 67, 66, 64, 62, 60});
    });
}

// Late in the side roads, with the party at its strongest and before the lumber room's door counts the medals, down by
// the Catwalk's cat for the village green and back up by the river landing's.
const SideLeg kTheEndlessSlimes{294.5,
                                "the orb shrine's slimes",
                                {},
                                {},
                                {{"medal won: a blow of more than a million", [] { return Medals::damage4.unlocked; }}},
                                toTheSpring};

// The points for summons come only with foes felled, and the side roads' last fights before the slimes, as the rush
// hall's, may leave too few for an opening; so the party comes back at the very end of the side roads, after the
// camps and bosses since, for the blow of ten million if it is still to win.
const SideLeg kTheEndlessSlimesAgain{300.7, "the orb shrine's slimes, again", {}, {}, {}, [](Journey& trip) {
                                         if (Medals::damage5.unlocked) return;
                                         toTheSpring(trip);
                                     }};

}  // namespace
}  // namespace vm::dev
