// The optional dungeons beside the road, whose bosses fight at the party's own level, played by the thorough road.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "items/equips.h"
#include "playthrough/epic.h"
#include "playthrough/housekeeping.h"
#include "playthrough/readying.h"
#include "playthrough/route.h"
#include "playthrough/super_boss.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "shell/flags.h"

namespace vm::dev {

// A thorough player who has read how a super boss fights weakens and curses it, and strips its guard.
bool meetSuperBoss(Journey& trip, const SuperBoss& boss, int tries) {
    trip.field(boss.row);
    // Dressed against its harm, the row goes straight in: a change of clothes before the fight would undo the wards.
    std::function<void()> ready;
    if (!boss.harm.empty()) {
        trip.walker.beforeBattle();
        wardAgainst(trip.pilot, boss.harm);
        if (!boss.wearsTheCrate.empty()) wearFlair(trip.pilot, boss.wearsTheCrate, Equips::companioncube, boss.harm);
        ready = std::exchange(trip.walker.beforeBattle, [] {});
    }
    sapTheBoss = true;
    const bool beaten = trip.riskyFight(boss.marker, tries);
    sapTheBoss = false;
    if (ready) trip.walker.beforeBattle = ready;
    if (beaten) {
        trip.expectOptionalBoss(boss.formation);
        return true;
    }
    trip.tellUnbeaten(boss.formation);
    for (const std::string& other : boss.sameBattle) trip.walker.leaveBe(other);
    return false;
}

bool meetSuperBossReadiedIfNeeded(Journey& trip, const SuperBoss& boss, int readiedTries) {
    if (meetSuperBoss(trip, boss)) return true;
    takeUpTheBonusSkills(trip);
    spendTheAP(trip);
    return meetSuperBoss(trip, boss, readiedTries);
}

namespace {

// The caves behind the town's cliffs ring with crystal: west of their mouth, past the bell gallery, the ember forge,
// where the fire golem keeps its rock bits about it. It fears water and ice, which Dravik's geysers and frost, Lirien's
// storms and Mireth's arrows bring, and is met on a save, by them; from the cliff caves and back.
void theEmberForge(Journey& trip) {
    trip.pass({216});
    trip.tour({215});
    trip.pass({212});
    trip.walker.explore({"foe1"});
    trip.field({"Dravik", "Lirien", "Mireth"});
    if (trip.riskyFight("foe1", kCampTries)) trip.expectOptionalBoss("superboss4");
    trip.walker.explore();
    trip.pass({215, 216, 117});
}

// If the golem holds out, the party comes back for it with the Gullet's gear and the provisions' stores, up the lift
// and on foot through the town.
const SideLeg kEmberForge{
    187,
    "ember forge",
    {},
    {},
    {{"boss beaten: the fire golem of the ember forge", [] { return Flags::SUPER_GOLEM_DEFEATED.quantity != 0; }}},
    theEmberForge,
    {232, [](Journey& trip) {
         trip.pass({141, 140, 125, 124, 123, 114, 113, 116, 117});
         theEmberForge(trip);
         trip.pass({116, 113, 114, 123, 124, 125});
         for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
         trip.pass({140, 141, 142});
     }}};

// With the Gullet's gear, up its lift and through the town to the caverns under its cliffs, and east of their mouth
// into the temple in the frost: through its porch and frozen nave to the far hall, where the ice hydra lies with a head
// in each gap of the screen across it. Its heads fear fire, earth and thunder and grow back unless they fall together,
// and a lash of its tail kills outright: Whiskett's nine lives see the row through it, while Lirien's fire and thunder
// wear the three heads down together and Dravik's earth cuts into them. If it outlasts five goes, the party readies
// itself and goes in as often as at a last visit, for the hall of mirrors waits on all five super bosses, and on seed
// 44 it outlasted five goes more, left at 6 to 45 %; if it still holds out, it comes back once more at the end of the
// side roads, though the hall of mirrors is passed by then.
void theFrostTemple(Journey& trip) {
    fromTheShelfToTown(trip, [&trip] {
        trip.pass({116, 117, 216, 217, 218, 219});
        if (meetSuperBossReadiedIfNeeded(
                trip, {"foe0", {"foe1", "foe2"}, "superboss5", {"Whiskett", "Lirien", "Dravik"}}, kLastVisitTries))
            trip.walker.explore();
        trip.pass({218, 217, 216, 117, 116, 113});
    });
}

const SideLeg kFrostTemple{
    229,
    "frost temple",
    {},
    {},
    {{"boss beaten: the ice hydra of the temple in the frost", [] { return Flags::ICE_HYDRA_DEFEATED.quantity != 0; }}},
    theFrostTemple,
    {244, theFrostTemple}};

// What the ninja cats' nest hits with, by share: bombs and air strikes, roots, bones and poison gas.
const std::vector<std::pair<Element, double>> kNestHarm = {
    {Element::BOMB, 0.5}, {Element::EARTH, 0.2}, {Element::DARK, 0.2}, {Element::BIO, 0.1}};

// With the Gullet's gear, back up its lift and down the hole in the whalebones, by the last camp's warp cat and the
// salt camp's, into the Deathly Hollows: round the halls about the four stands, whose gate into the ninja nest opens
// once each holds one of the four dung balls that the halls' own stands keep; there the nest of ninja cats waits.
const SideLeg kNinjaNest{217,
                         "ninja nest",
                         {},
                         {},
                         {{"boss beaten: the ninja cats' nest of the Deathly Hollows",
                           [] { return Flags::SUPER_NEST_DEFEATED.quantity != 0; }}},
                         [](Journey& trip) {
                             fromTheGullet(trip, "cat2", [&trip] {
                                 trip.pass({36});
                                 trip.tour({191, 192});
                                 for (const int hall : {194, 195, 196}) {
                                     trip.tour({193, hall});
                                 }
                                 trip.pass({193});
                                 for (int stand = 0; stand < 4; ++stand) trip.walker.use(fmt::format("ped{}", stand));
                                 // The nest stands in the way to what it keeps, and is met there on a save, as a camp
                                 // is, by the three whose fire, holy light and wind it fears.
                                 trip.field({"Lirien", "Tovrek", "Mireth"});
                                 trip.pass({190});
                                 // First on "epic", for its medal, and if it holds out there as before. The nest
                                 // is not struck down before its brood there: the brood's blows, let be, fell the
                                 // row sooner than the nest would fall. On "epic" its bombs and air strikes, its
                                 // roots and bones and its gas hit twice as hard, and the row goes in dressed
                                 // against them, as against a super boss, and changes back after.
                                 trip.walker.beforeBattle();
                                 wardAgainst(trip.pilot, kNestHarm);
                                 const auto ready = std::exchange(trip.walker.beforeBattle, [] {});
                                 fightOnEpic(trip, "foe0", kEpicTries, &Medals::catastrophe);
                                 if (!Medals::catastrophe.unlocked) {
                                     // And if it outlasts every go, once more as often, the party readied as for
                                     // the hall of mirrors: the bonus skills that it has found taken up and the AP
                                     // that it has saved spent.
                                     takeUpTheBonusSkills(trip);
                                     spendTheAP(trip);
                                     fightOnEpic(trip, "foe0", kEpicTries, &Medals::catastrophe);
                                 }
                                 trip.walker.beforeBattle = ready;
                                 trip.walker.explore();
                                 if (Flags::SUPER_NEST_DEFEATED.quantity != 0) trip.expectOptionalBossMet("superboss3");
                                 trip.pass({193, 191, 36, 32});
                             });
                         }};

// The maze's rooms by column and row: where the camp's ladder comes down, where the hall's ladder goes on down, and
// the rooms of its seven chests, in the order that a walk round them takes.
constexpr Cell kLadderRoom{4, 4}, kTankLadderRoom{3, 8};
constexpr std::pair<Cell, std::string_view> kMazeChests[] = {
    {{3, 3}, "chest4"}, {{0, 3}, "chest5"}, {{0, 4}, "chest2"}, {{3, 6}, "chest3"},
    {{4, 7}, "chest6"}, {{8, 3}, "chest0"}, {{7, 1}, "chest1"},
};

// The giga tank in its hall, the escorts that stand beside it, and the three whose ice, water, thunder and earth it
// fears.
const SuperBoss kGigaTank{"foe1", {"foe2", "foe3", "foe4"}, "superboss2", {"Dravik", "Whiskett", "Lirien"}};

// With the Gullet's provisions, back from the shelf to the Roundabout Mine: from the wall walk's warp cat past the
// fortress gate to the camp at the waste's far end, and down its ladder. The maze is walked room by room, to each of
// its chests, and down the ladder of its bottom row to the giga tank's hall. The tank fears earth, water, ice and
// thunder, which Dravik, Whiskett and Lirien bring, and Whiskett's dark blade curses it, which thins its armour; it
// heals every round, so the fight is one of wearing it down faster than it mends.
const SideLeg kRoundaboutMine{
    231,
    "roundabout mine",
    {},
    {},
    {{"medal won: every chest of the mineshaft maze", [] { return Medals::tunnelVision.unlocked; }}},
    [](Journey& trip) {
        trip.pass({141});
        fromTheGullet(trip, "cat3", [&trip] {
            trip.pass({48, 49, 50});
            trip.walker.goThrough("door0");
            for (const auto& [room, chest] : kMazeChests) {
                trip.walker.crossMaze(room);
                trip.walker.use(std::string(chest));
            }
            trip.walker.crossMaze(kTankLadderRoom);
            trip.walker.goThrough("door3");
            meetSuperBossReadiedIfNeeded(trip, kGigaTank);
            trip.walker.explore({"foe2", "foe3", "foe4"});
            trip.walker.goThrough("door0");
            trip.walker.crossMaze(kLadderRoom);
            trip.walker.goThrough("door0");
            trip.pass({49, 48, 47});
        });
        trip.pass({142});
    }};

// Freezeflame, up the stair from the Ice Cave's far cave by the last camp's warp cat and the wall walk's: the frost
// hall's blocks set on their plugs to lower its spikes, the frost wing's lever thrown from the ice lake's side and the
// fire wing's from the lava shelf's, which open the two seals; the seam between them, up from the split stair, leads to
// the sisters' hall, where the glacial and the infernal cyclops are met on a save by the three whose fire, ice and
// water they fear between them.
const SideLeg kCyclopsSisters{
    219,
    "cyclops sisters",
    {},
    {},
    {{"boss beaten: the cyclops sisters of Freezeflame", [] { return Flags::SUPER_CYCLOPS_DEFEATED.quantity != 0; }}},
    [](Journey& trip) {
        fromTheGullet(trip, "cat3", [&trip] {
            trip.pass({46, 45, 44, 20, 201, 200});
            trip.walker.solvePuzzle();
            trip.walker.explore();
            trip.pass({203, 204});
            trip.walker.use("switch0");
            trip.walker.explore();
            trip.pass({203, 200, 201, 202});
            trip.walker.explore();
            trip.pass({205, 204});
            trip.walker.use("switch1");
            trip.walker.explore();
            trip.pass({205, 202, 201, 204, 206});
            trip.field({"Dravik", "Lirien", "Tovrek"});
            // Met by the three whose elements they fear, the sisters cost the row most of its health on nearly every
            // seed, but the dice may fell them a round or two before they have struck back in full.
            // First on "epic", for its medal: the sisters are the one super boss that the row beats there.
            if (fightOnEpic(trip, "foe0") || trip.riskyFight("foe0", kCampTries))
                trip.expectOptionalBoss("superboss1",
                                        "as the three whose fire, ice and water they fear may fell them before they "
                                        "have struck back in full");
            trip.walker.explore();
            trip.pass({204, 201, 20, 44, 45, 46, 47});
        });
    }};

// A thorough game beats all five super bosses before the last battle starts the next quest over: one that held out at
// every go the road gave it is a problem, though the road goes on.
const SideLeg kTheFiveSuperBosses{
    299,
    "the five super bosses",
    {},
    {},
    {{"boss beaten: all five super bosses in their rooms", [] { return Flags::SUPER_BOSSES_DEFEATED.quantity != 0; }}},
    [](Journey&) {}};

}  // namespace
}  // namespace vm::dev
