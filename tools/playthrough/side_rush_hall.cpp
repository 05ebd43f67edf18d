// The rush hall of the Temple of Trials, north of the hall of mirrors, whose slab crumbles once the fifth double has
// fallen: four banners, each a rush of old foes wave after wave in one battle, four dead braziers, and the black stone
// at the head of the carpet, whose battle never ends.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "items/items.h"
#include "overworld/map_data.h"
#include "overworld/world_state.h"
#include "playthrough/housekeeping.h"
#include "playthrough/readying.h"
#include "playthrough/route.h"
#include "playthrough/super_boss.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"

namespace vm::dev {
namespace {

constexpr int kHallOfMirrors = 197, kRushHall = 198;
// The fifth double's flag reads 2 once the slab has crumbled.
constexpr int kSlabCrumbled = 2;
// The braziers' chest, which comes down once all four burn.
constexpr int kBraziersChest = 4, kBraziers = 4;

// A banner's rush and the flag that its win sets: its foes stand at the party's own level, wave after wave, with no
// rest between.
struct Rush {
    std::string marker, name;
    Flag& won;
};

const std::vector<Rush>& theRushes() {
    static const std::vector<Rush> rushes = {
        {"foe0", "the foe rush", Flags::BOSS_RUSH_1},
        {"foe1", "the mini-boss rush", Flags::BOSS_RUSH_2},
        {"foe2", "the boss rush", Flags::BOSS_RUSH_3},
        {"foe3", "the super boss rush", Flags::BOSS_RUSH_4},
    };
    return rushes;
}

// A rush is one battle, won only at its last wave: each is met on a save once, and one that fells the party is told.
void meetTheRushes(Journey& trip) {
    for (const Rush& rush : theRushes()) {
        if (rush.won.quantity != 0) continue;
        const bool won = trip.riskyFight(rush.marker, 1);
        trip.pilot.run.say(fmt::format("  {}: {}", rush.name, describe(trip.walker.fights.back())));
        if (won) trip.walker.explore({"foe0", "foe1", "foe2", "foe3", "foe4"});
    }
}

// The black stone's battle brings wave after wave until the party falls or runs: it is met on a save, fought as a
// boss's, and left as soon as the wave of its medal has begun. The best wave is kept in the medal file, whatever save
// is loaded after. A go comes to the thirtieth wave only a few times in a hundred to one in ten, each costing a
// second or two, so the party goes in twice as often as at a last visit. How far it came is told, not proved: the row
// may yet fall short of it.
constexpr int kGoesAtTheStone = 2 * kLastVisitTries;

void meetTheBlackStone(Journey& trip, int goes) {
    asForABoss = true;
    const bool reached = trip.riskyFight("foe4", goes, [&trip](const FightReport& fought) {
        trip.pilot.run.say("  the black stone: " + describe(fought));
        return Medals::endgame.unlocked;
    });
    asForABoss = false;
    trip.pilot.run.say(fmt::format("  the black stone's best wave: {}{}", SaveData::endlessBattlesScore,
                                   reached ? "" : ", short of the medal's"));
}

// From the shelf by the rift down to the town's pub, where the party fills up with coffee and burgers, and back into
// the hall of mirrors.
void toTheHallOfMirrors(Journey& trip) {
    if (MapData::mapNo != 141) trip.pass({141});
    trip.pass({140, 125, 124, 123, 114, 113, 112, 109, 184});
    trip.walker.use("shop0");
    stockUp(trip.pilot, {{&Items::coffee, 99}, {&Items::burger, 20}});
    trip.pass({109, 112, 113, 114, 123, 124, 125, 120, 121, 122, kHallOfMirrors});
}

// Down from the shelf by the town's pub, where the party fills up with coffee and burgers: the doubles and the cabinets
// since have spent them, and in the black stone's long battle the cups are all that wakes the fallen. Then back into
// the hall of mirrors, where the north slab crumbles on this first visit since the fifth fell, and through it; the
// party comes readied as for the doubles. The braziers are lit with the candle, and the keeper is talked to; then the
// black stone, and the four rushes.
void theRushHall(Journey& trip) {
    toTheHallOfMirrors(trip);
    trip.walker.settle();
    trip.pass({kRushHall});
    takeUpTheBonusSkills(trip);
    spendTheAP(trip);
    light(trip, kBraziers);
    trip.walker.explore({"foe0", "foe1", "foe2", "foe3", "foe4"});
    meetTheBlackStone(trip, kGoesAtTheStone);
    meetTheRushes(trip);
    trip.pass({kHallOfMirrors, 122, 121, 120, 125});
    upThroughTheRift(trip);
}

const SideLeg kRushHallLeg{
    279,
    "the rush hall",
    {},
    {"the fifth double beaten", [] { return Flags::EVIL_WHISKETT_DEFEATED.quantity != 0; }},
    {{"the north slab of the hall of mirrors crumbled",
      [] { return Flags::EVIL_WHISKETT_DEFEATED.quantity == kSlabCrumbled; }},
     {"reward arrived: the braziers' chest",
      [] { return WorldState::entry(WorldState::chestData, kRushHall, kBraziersChest) == WorldState::kDone; }},
     {"medal won: the hall of mirrors come back to once the fifth double has fallen",
      [] { return Medals::realDeal.unlocked; }}},
    theRushHall};

// Where the thirtieth wave did not come, the party comes back to the black stone at the very end of the side roads,
// after every other side leg, so that the dice of none of their fights move for it, and before the last battle: the
// pub first again, for the cabinets and camps since have drunk the coffee, then the row readied as it now stands.
// Each go from one save draws its waves afresh, but a save that falls short thirty times may lie worse than most, and
// the party brings another. Here the goes cost the dice of nothing but the last battle, and the party goes in twice
// as often as in the rush hall: of the goes that came back, one in fourteen came to the thirtieth wave.
const SideLeg kTheBlackStoneAgain{
    300.9, "the black stone, again", {}, {}, {}, [](Journey& trip) {
        if (Medals::endgame.unlocked || Flags::EVIL_WHISKETT_DEFEATED.quantity != kSlabCrumbled) return;
        toTheHallOfMirrors(trip);
        trip.pass({kRushHall});
        takeUpTheBonusSkills(trip);
        spendTheAP(trip);
        meetTheBlackStone(trip, 2 * kGoesAtTheStone);
        trip.pass({kHallOfMirrors, 122, 121, 120, 125});
        upThroughTheRift(trip);
    }};

}  // namespace
}  // namespace vm::dev
