// The arcade rooms behind the world's secret doors, each with a cabinet whose boss is played at the party's own level,
// and is stronger the further that level has passed the cabinet's own: each is met where the road first comes near
// its level, played by the thorough road.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "capture/summons.h"
#include "items/items.h"
#include "overworld/map_data.h"
#include "overworld/world_state.h"
#include "playthrough/cabinets.h"
#include "playthrough/fight.h"
#include "playthrough/housekeeping.h"
#include "playthrough/readying.h"
#include "playthrough/super_boss.h"
#include "playthrough/tactics.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

const Cabinet kBosh{332, "bosh", Flags::BOSH_DEFEATED};
const Cabinet kTotom{322, "totom", Flags::TOTOM_DEFEATED};
const Cabinet kGlob{330, "glob", Flags::GLOB_DEFEATED};
const Cabinet kChair{331, "chair", Flags::CHAIR_DEFEATED};
const Cabinet kGuoye{328, "guoye", Flags::GUEYE_DEFEATED};
const Cabinet kPumpkus{333, "pumpkus", Flags::PUMPKUS_DEFEATED,
                       "as a pumpkin never angered strikes with its own feeble strength"};
const Cabinet kSnek{321, "snek", Flags::SNEK_DEFEATED};
const Cabinet kRobo{323, "robo", Flags::ROBO_DEFEATED};
const Cabinet kPhoenix{324, "phoenix", Flags::PHOENIX_DEFEATED};
const Cabinet kMaw{326, "maw", Flags::MAW_DEFEATED};

// The flooded cellar under the village's lane of shops.
const SideLeg kBoshCabinet{96, "bosh's cabinet", {}, {}, beaten({&kBosh}), [](Journey& trip) {
                               trip.pass({67});
                               playCabinet(trip, kBosh);
                               trip.pass({69});
                           }};

// The cave off the river glade, below the village, where three pumpkins sit calm until a blow lands: the party fells
// each with one blow, or calms it with water or bio, which it drinks, before it can act. One that a blow has angered
// before it could be calmed may fell the row in a round, and a go is short: the party goes in as often as for a super
// boss (on seed 4 three goes fell short).
const SideLeg kPumpkusCabinet{97, "pumpkus's cabinet", {}, {}, beaten({&kPumpkus}), [](Journey& trip) {
                                  trip.pass({68, 66, 64, 62, 60, 61});
                                  // Dravik's geyser and Whiskett's water slash calm them; Lirien's fire strikes.
                                  trip.field({"Lirien", "Dravik", "Whiskett"});
                                  playCabinet(trip, kPumpkus, kSuperBossTries);
                                  trip.pass({60, 62, 64, 66, 68, 69});
                              }};

// Under the Humming Stump, where the woods floor ends, the root run leads to the hollow of the glob's cabinet.
const SideLeg kGlobCabinet{106, "glob's cabinet", {}, {}, beaten({&kGlob}), [](Journey& trip) {
                               trip.pass({329});
                               playCabinet(trip, kGlob);
                               trip.pass({77});
                           }};

// Once the raft is won, the hole under the high street leads down to the ferry store: the Catwalk's cats of the stone
// hollow and the salt camp take the party there and back.
const SideLeg kChairCabinet{126, "chair's cabinet", {}, {}, beaten({&kChair}), [](Journey& trip) {
                                trip.byCat("cat4", "cat2", [&trip] {
                                    trip.pass({36, 35});
                                    playCabinet(trip, kChair);
                                    trip.pass({36, 32});
                                });
                            }};

// The hollow under the bank by the orb shrine, above the lane of shops: its two totem poles heal each other and
// shed their segments only to big blows, and are a match for a party that has been to the library, not before. The
// more hurt, once it has shed all three, casts its woodcraft three times at most of its turns and dodges half as
// much again, and under 30 % of its health every blow but a summon's draws a mending: a go is lost when the row,
// felled over and over, has no turns left to strike with, the poles at a third to a half of their health. They fall
// at the first go on nearly every seed, but on seed 42 at about one go in three or four, so they are gone in to as
// often as at a last visit. They stand the harder the further the party has outgrown the cabinet: if they hold out,
// the party comes back for them from the shelf after the zombie hydra, set down on the village green by the Catwalk's
// cat and taken back up by the river landing's, as often again, and if they hold out even then, as a player stuck
// before them would, on "easy" and then on "zero", the difficulty put back after.
const Cabinet kTotomTurnedDown{kTotom.room, kTotom.boss, kTotom.beaten, "on a difficulty turned down"};

const SideLeg kTotomCabinet{
    131,
    "totom's cabinet",
    {},
    {},
    beaten({&kTotom}),
    [](Journey& trip) {
        trip.pass({67, 69, 71});
        playCabinet(trip, kTotom, kLastVisitTries);
        trip.pass({69, 67, 66});
    },
    {221, [](Journey& trip) {
         trip.pass({141, 140, 125});
         trip.byCats("cat9", "cat7", "cat8", [&trip] {
             trip.pass({68, 66, 67, 69, 71});
             playCabinet(trip, kTotom, kLastVisitTries);
             if (kTotom.beaten.quantity == 0) {
                 wonTurnedDown(trip.pilot, [&trip] {
                     trip.pilot.run.say(
                         fmt::format("  the totem poles held out every go: on \"{}\" the party goes in again",
                                     Options::difficultyName()));
                     playCabinet(trip, kTotomTurnedDown, kSuperBossTries);
                     return kTotom.beaten.quantity != 0;
                 });
             }
             trip.pass({69, 67, 66, 64, 62, 60});
         });
         upThroughTheRift(trip);
     }}};

// Below the runestones, the ice hall and the room off the chart beyond it, where the guoye's cabinet stands behind
// the hall's monoliths, which stand at the valley's own level and may well fell a party fresh from it. It is met on
// the way back up the valley after the golem, once the row has learned its guards, by the three whose ice and bombs
// the monoliths fear, who bring the light and the earth that the guoye fears too; if the monoliths or the guoye hold
// out, the party comes back for them from the Stonefall.
void theGuoyesRoom(Journey& trip) {
    trip.pass({327});
    trip.field({"Dravik", "Lirien", "Mireth"});
    // The stone stands on the hall's ice, where no game is saved: it is met on a save made at the foot of the ladder,
    // and the cabinet behind it only once it is down. It guards the cabinet's prize, and is fought as a boss is.
    asForABoss = true;
    const bool guardDown = !trip.walker.stands("foe0") || trip.riskyFight("foe0", kCampTries);
    asForABoss = false;
    trip.walker.explore();
    if (guardDown) playCabinet(trip, kGuoye);
    trip.pass({103});
}

const SideLeg kGuoyeCabinet{176,
                            "guoye's cabinet",
                            {},
                            {},
                            beaten({&kGuoye}),
                            [](Journey& trip) {
                                trip.pass({107, 106, 103});
                                theGuoyesRoom(trip);
                                trip.pass({106, 107, 108});
                            },
                            {195, [](Journey& trip) {
                                 trip.pass({124, 123, 114, 113, 112, 115, 108, 107, 106, 103});
                                 theGuoyesRoom(trip);
                                 trip.pass({106, 107, 108, 115, 112, 113, 114, 123, 124, 119});
                             }}};

// The snake hollow under the town's cliffs, whose snakes each call a fresh one into any place left empty: they are
// worn down together, and felled in one round. Their bites and lashes, which scorch and land hard, are what fell a row:
// they are met by the three who stand them best, Whiskett with the stoutest guard and his barrier for the row, Dravik
// with the most health and his guard for the row, and Tovrek, whose beam and gas strike every snake at once and whose
// medipack mends the row. They fight as hard as a party back from the Stonefall, and may outlast it; it comes back for
// them from the shelf, after the provisions, once more after the hall of mirrors, and a last time at the end of the
// side roads.
const std::vector<std::string> kSnekRow{"Dravik", "Tovrek", "Whiskett"};

// The snakes are a near thing for any row at any level that the road comes by them, so the party goes in as often as
// for a super boss.
void meetTheSnakes(Journey& trip, int tries = kSuperBossTries) {
    trip.field(kSnekRow);
    playCabinet(trip, kSnek, tries);
}

// Back for them from the shelf by the town's lanes, by the pub first for coffee and burgers, and by it again on the way
// back for what they cost, which the glitch and the cabinets after them want. The hall of mirrors and the fights since
// spend the coffee that wakes the row: on seed 20 the party came to the snakes' last two visits with no cup and with
// one, and they felled the row in 18 to 33 turns at every one of those twenty goes, where the goes before the hall,
// with 72 cups, had lasted 96 to 288.
void backForTheSnakes(Journey& trip, int tries) {
    fromTheShelfToTown(trip, [&trip, tries] {
        trip.pass({112, 109, 184});
        trip.walker.use("shop0");
        stockUp(trip.pilot, {{&Items::coffee, 99}, {&Items::burger, 20}});
        trip.pass({109, 112, 113, 116, 117});
        meetTheSnakes(trip, tries);
        trip.pass({116, 113, 112, 109, 184});
        trip.walker.use("shop0");
        stockUp(trip.pilot, {{&Items::coffee, 99}});
        trip.pass({109, 112, 113});
    });
}

void theSnakesFromTheShelf(Journey& trip) {
    backForTheSnakes(trip, kSuperBossTries);
}

// At the end of the side roads, as often as at every last visit: on seed 29 they had outlasted all twenty goes of the
// four visits, standing at 10 to 78 %.
void theSnakesLastVisit(Journey& trip) {
    backForTheSnakes(trip, kLastVisitTries);
}

const SideLeg kSnekCabinet{
    191,
    "snek's cabinet",
    {},
    {},
    beaten({&kSnek}),
    [](Journey& trip) {
        trip.pass({124, 123, 114, 113, 116, 117});
        meetTheSnakes(trip);
        trip.pass({116, 113, 114, 123, 124});
    },
    std::vector<SecondGo>{{234, theSnakesFromTheShelf}, {242, theSnakesFromTheShelf}, {284, theSnakesLastVisit}}};

// The chests of a cabinet's room that stand in the open, taken on the way to its boss, whether or not it falls.
Proof openChestsTaken(const Cabinet& cabinet, std::initializer_list<int> chests, const std::string& room) {
    return {"reward arrived: the open chests of " + room, [&cabinet, chests = std::vector(chests)] {
                return std::ranges::all_of(chests, [&](int chest) {
                    return WorldState::entry(WorldState::chestData, cabinet.room, chest) == WorldState::kDone;
                });
            }};
}

// The punishment block under the fortress wall, by the gate, whose three robots shrug off all but the hardest blows
// and strike back twice as hard: they are met on a save, after the provisions, by the wall walk's warp cat, by Lirien,
// who syphons them and whose storms strike all three, Tovrek, whose bombs and thunder they fear and whose medipack
// mends the row, and Dravik, who keeps the row brave. They may yet outlast the row; if they do, the party comes back
// for them once more at the end of the side roads, and the medal table tells whether they fell.
void meetTheRobots(Journey& trip, int tries = kSuperBossTries) {
    trip.pass({141});
    fromTheGullet(trip, "cat3", [&trip, tries] {
        trip.pass({48, 49});
        trip.field({"Lirien", "Tovrek", "Dravik"});
        playCabinet(trip, kRobo, tries);
        trip.pass({48, 47});
    });
    trip.pass({142});
}

const SideLeg kRoboCabinet{245, "robo's cabinet", {}, {}, {}, [](Journey& trip) {
                               trip.syllabus.insert(trip.syllabus.begin(), 5, &Spells::syphon);
                               meetTheRobots(trip);
                           }};

// The oven under the first sand cave, whose three firebirds each rise once again, take back a spare life after every
// turn of their own and hatch a fresh one for any that falls for good: Whiskett sends them berserk in turn, which keeps
// them from either, and Lirien's storms and Dravik's cyclones fell them while they are. Their fight is a long one,
// won in 30 to 386 turns on seeds 1 to 49, so a go is not run from before three times as many as any other fight is
// given: cut short at 400, every go of both visits was on seeds 7 and 8. They may yet outlast the row; if they do, the
// party comes back for them once more at the end of the side roads.
void intoTheOven(Journey& trip, int tries) {
    trip.pass({141});
    fromTheGullet(trip, "cat1", [&trip, tries] {
        trip.pass({26, 30, 31, 166});
        trip.field({"Whiskett", "Lirien", "Dravik"});
        const int patience = std::exchange(mostTurnsOnAWave, 3 * mostTurnsOnAWave);
        playCabinet(trip, kPhoenix, tries);
        mostTurnsOnAWave = patience;
        trip.pass({31, 30, 26, 22});
    });
    trip.pass({142});
}

const SideLeg kPhoenixCabinet{
    239, "phoenix's cabinet", {}, {}, {openChestsTaken(kPhoenix, {1, 2}, "the oven")}, [](Journey& trip) {
        trip.syllabus.insert(trip.syllabus.begin(), 4, &Spells::berserk);
        intoTheOven(trip, kSuperBossTries);
    }};

// The dark hollow off the Stonefall's ledge, where the maw strikes twice in every round, every blow of its arms and
// teeth landing critical on a hero who is not brave, two and a half times as hard. It fears light and bombs, but shrugs
// off any lowering of its guard or strength, and any weakness or curse, so the row must outlast it. It is met on a
// save, back down from the shelf, by Whiskett, who gives the row second lives first and slashes with light, Dravik, who
// keeps the row brave, and Tovrek, readied as for the hall of mirrors that comes next: the bonus skills found taken up
// and the AP saved spent, which brings Dravik the last stand that makes the whole row brave. The beheaded knight,
// called up, does the same, and the summon points are kept for it: the party carries it in, in place of the summon in
// its last slot if it has none free, and puts that one back after. A near thing for the row, it is gone in to as often
// as a super boss; if it holds out, the party comes back for it once more at the end of the side roads, and the medal
// table tells whether it fell.
void intoTheDarkHollow(Journey& trip, int tries) {
    trip.pass({120, 189});
    trip.field({"Whiskett", "Dravik", "Tovrek"});
    takeUpTheBonusSkills(trip);
    spendTheAP(trip);
    const Summon& knight = *Summons::find("FallenBeheaded");
    Summon* const setAside = carrySummon(trip.pilot, knight);
    playCabinet(trip, kMaw, tries);
    if (setAside) carrySummon(trip.pilot, *setAside, &knight);
    trip.pass({120, 125});
    upThroughTheRift(trip);
}

const SideLeg kMawCabinet{240, "maw's cabinet", {}, {}, {}, [](Journey& trip) {
                              trip.pass({141, 140, 125});
                              intoTheDarkHollow(trip, kSuperBossTries);
                          }};

// The end of the side roads, where a player comes back for what held out, on a fresh save and with all that the roads
// since have brought. It is the last chance the road gives them, and each leg proves that they fell. A cabinet's go
// is short and its save is at the door, so the party goes in twice as often as at a super boss's last visit: on seed
// 25 the robots had outlasted all ten goes of the two visits, on seeds 71, 72 and 74 the firebirds their five, and on
// seed 27 the maw all twenty of its two visits when the last had fifteen.
constexpr int kLastCabinetTries = 2 * kLastVisitTries;

// The hall of mirrors and the fights since spend the coffee that wakes the row, which a berserk firebird fells again
// and again: the party fills up at the town's pub first, from the shelf. On seed 12 it came to this visit with 26 cups,
// where it had come to the first with 97, and every one of the thirty goes ended after 31 to 40 falls, where the goes
// of the first had lasted through 103 to 110.
const SideLeg kPhoenixCabinetAgain{282, "phoenix's cabinet, again", {}, {}, beaten({&kPhoenix}), [](Journey& trip) {
                                       if (kPhoenix.beaten.quantity != 0) return;
                                       fromTheShelfToTown(trip, [&trip] {
                                           trip.pass({112, 109, 184});
                                           trip.walker.use("shop0");
                                           stockUp(trip.pilot, {{&Items::coffee, 99}, {&Items::burger, 20}});
                                           trip.pass({109, 112, 113});
                                       });
                                       intoTheOven(trip, kLastCabinetTries);
                                   }};

// The hall of mirrors and the fights since spend the stores that the maw calls for, and the town's pub lies on the way
// down to it: the party fills up there first with coffee and burgers (espresso is sold nowhere), and goes in as often
// as at the other cabinets' last visits. The summon gauge, which only felled foes fill, is worth more against the maw
// than anywhere, for every coming of the beheaded knight is five rounds of bravery, so the maw is come back to before
// the robots, whose last visit spends it too: on seed 3, once the witch's double fell, the robots held out at their
// first visit and fell at the ninth go of their last, which left 57 of 219 points for the maw, and it outlasted all
// fifteen goes.
const SideLeg kMawCabinetAgain{285, "maw's cabinet, again", {}, {}, beaten({&kMaw}), [](Journey& trip) {
                                   if (kMaw.beaten.quantity != 0) return;
                                   trip.pass({141, 140, 125, 124, 123, 114, 113, 112, 109, 184});
                                   trip.walker.use("shop0");
                                   stockUp(trip.pilot, {{&Items::coffee, 99}, {&Items::burger, 20}});
                                   trip.pass({109, 112, 113, 114, 123, 124, 125});
                                   intoTheDarkHollow(trip, kLastCabinetTries);
                               }};

const SideLeg kRoboCabinetAgain{286, "robo's cabinet, again", {}, {}, beaten({&kRobo}), [](Journey& trip) {
                                    if (kRobo.beaten.quantity == 0) meetTheRobots(trip, kLastCabinetTries);
                                }};

// One who fills the summons book comes back near the end of the side roads for the cabinets' bosses that a box keeps
// once they are nearly felled and tired, and none of whose own tricks a careful fight would spoil: the glob's, the
// bosh's, the chair's and the robots'. Each is met on a save, the most hurt of its kind worn down as the desert's
// cyclops is, with blows that cannot fell it while the row stands, and boxed; a go lost, or won with none kept, is
// loaded again. A boss boxed at the first visits would change every fight of the road after it, the snakes' and the old
// games' among them.
bool owns(std::string_view kind) {
    return std::ranges::count(Summons::OWNED_SUMMONS, Summons::find(kind)) != 0;
}

// At the end of the side roads, a boss is boxed as the omega dragon is, good luck lent to the thrower and ailments laid
// on it once it is nearly down; and a go lost that kept it stands, for nothing after it would go otherwise for it but
// the last battle, whose coffee is bought back on the way.
void boxTheBoss(Journey& trip, const Cabinet& cabinet, const std::string& kind, int goes = 5, bool atTheEnd = false) {
    const int outside = MapData::mapNo;
    trip.pass({cabinet.room});
    boxTheCabinetBosses = true;
    if (atTheEnd) proudKindSought = kind;
    bestBoxedScore = 0;
    int gone = 0;
    for (; gone < goes && !owns(kind) && trip.walker.stands("foe0"); ++gone) {
        // A go lost sends the party back into the room fallen, with its stores spent, whatever the box kept.
        const bool won = trip.riskyFight("foe0", 1);
        if (!owns(kind) || (!won && !atTheEnd)) loadAgain(trip.pilot, 3);
        trip.pilot.run.say(describe(trip.walker.fights.back()));
    }
    boxTheCabinetBosses = false;
    proudKindSought = {};
    trip.pilot.run.say(fmt::format("    {}: {} after {} goes, the best roll of a box coming at most to {:.0f} of 100",
                                   kind, owns(kind) ? "kept" : "not kept", gone, bestBoxedScore));
    // A boss that held out at every visit before and is boxed here has fallen at last: its prize falls into the room.
    trip.walker.explore({"foe0"});
    trip.pass({outside});
}

void boxTheCabinetsBosses(Journey& trip) {
    if (MapData::mapNo != 142) trip.pass({142});
    trip.pass({141, 140, 125});
    // Down by the stone hollow's warp cat, along the woods floor to the Humming Stump's root run, back east to the
    // village's lane of shops, and home from the river landing's.
    trip.byCats("cat9", "cat4", "cat8", [&trip] {
        trip.pass({84, 85, 80, 79, 78, 77, 329});
        boxTheBoss(trip, kGlob, "ArcadeGlob");
        trip.pass({77, 78, 79, 80, 85, 66, 67});
        boxTheBoss(trip, kBosh, "ArcadeBosh");
        trip.pass({66, 64, 62, 60});
    });
    for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
    trip.pass({140, 141});
    // The ferry store under the high street, by the salt camp's warp cat. Spared for the box, the chairs outlasted the
    // row that the friendships brought on seed 1 at every go, where Dravik, Lirien and Tovrek kept one at the first.
    fromTheGullet(trip, "cat2", [&trip] {
        trip.pass({36, 35});
        trip.field({"Dravik", "Lirien", "Tovrek"});
        boxTheBoss(trip, kChair, "ArcadeChair");
        trip.pass({36, 32});
    });
    // The punishment block's robots, by the wall walk's warp cat, met by the row that beat them, and as often as at
    // a last visit, for they outlast it more often than not.
    fromTheGullet(trip, "cat3", [&trip] {
        trip.pass({48, 49});
        trip.field({"Lirien", "Tovrek", "Dravik"});
        boxTheBoss(trip, kRobo, "ArcadeRobo", kLastVisitTries);
        trip.pass({48, 47});
    });
}

const SideLeg kTheCabinetBosses{280, "the cabinets' bosses", {}, {}, {}, boxTheCabinetsBosses};

// The last of the side roads, where nothing is left for a boss kept to change but the last battle: one who fills the
// summons book comes back for the cabinets' bosses that the come-back above leaves, whose own tricks a careful fight
// must live with: the poles, which heal each other, the pumpkins, which a blow angers, the firebirds, which hatch a
// fresh one for any that falls, the snakes, which call a fresh one into any place left empty, and the guoye behind the
// ice hall's monoliths, if they are down. Each is boxed as the omega dragon is, with good luck lent and ailments laid
// once it is nearly down, by the row that beat it, but the poles, which the friendships' row beat, by Dravik, Lirien
// and Tovrek; a go with none kept is loaded again, but a go lost that kept one stands: the party wakes its fallen with
// the coffee bought and goes on, as a player would who had his box. The last battle wants the summon gauge and the
// coffee that wakes the fallen, and these fights want the coffee too: no summon is called up in them, and the party
// fills up with coffee and burgers at the town's pub before them, and again after, as the main road does on its way
// to the mouth: a party that came with a dozen cups lost every go at the last battle on "normal" on seed 1. Not
// come back for is the maw, of catch rate 3, which shrugs off freezing, stunning, a syphon, a curse and weakness
// wholly: so boxed, it came at best to 37 to 44 of the hundred that a box needs on seeds 1 to 3.
void boxTheLastCabinetsBosses(Journey& trip) {
    constexpr int kGoes = 5;
    if (MapData::mapNo != 142) trip.pass({142});
    keepTheSummonGauge = true;
    // By the town's pub, for the coffee and burgers, to the snakes under its cliffs and the guoye up the valley.
    trip.pass({141, 140, 125, 124, 123, 114, 113, 112, 109, 184});
    trip.walker.use("shop0");
    stockUp(trip.pilot, {{&Items::coffee, 99}, {&Items::burger, 20}});
    trip.pass({109, 112, 113, 116, 117});
    trip.field(kSnekRow);
    boxTheBoss(trip, kSnek, "ArcadeSnek", kGoes, true);
    trip.pass({116, 113, 112, 115, 108, 107, 106, 103, 327});
    trip.field({"Dravik", "Lirien", "Mireth"});
    if (!trip.walker.stands("foe0")) boxTheBoss(trip, kGuoye, "ArcadeGuoye", kGoes, true);
    trip.pass({103, 106, 107, 108, 115, 112, 113, 114, 123, 124, 125});
    upThroughTheRift(trip);
    // The poles under the bank and the pumpkins in the cave off the river glade, down by the river landing's warp cat.
    trip.pass({141});
    fromTheGullet(trip, "cat8", [&trip] {
        trip.pass({62, 64, 66, 67, 69, 71});
        trip.field({"Dravik", "Lirien", "Tovrek"});
        boxTheBoss(trip, kTotom, "ArcadeTotom", kGoes, true);
        trip.pass({69, 67, 66, 64, 62, 60, 61});
        trip.field({"Lirien", "Dravik", "Whiskett"});
        boxTheBoss(trip, kPumpkus, "ArcadePumpkus", kGoes, true);
        trip.pass({60});
    });
    // The oven under the first sand cave, by the harbour's warp cat.
    fromTheGullet(trip, "cat1", [&trip] {
        trip.pass({26, 30, 31, 166});
        trip.field({"Whiskett", "Lirien", "Dravik"});
        const int patience = std::exchange(mostTurnsOnAWave, 3 * mostTurnsOnAWave);
        boxTheBoss(trip, kPhoenix, "ArcadePhoenix", kGoes, true);
        mostTurnsOnAWave = patience;
        trip.pass({31, 30, 26, 22});
    });
    keepTheSummonGauge = false;
    // Back at the pub, the party, its fallen woken, fills up for the last battle.
    trip.pass({140, 125, 124, 123, 114, 113, 112, 109, 184});
    recover(trip.pilot);
    trip.walker.use("shop0");
    stockUp(trip.pilot, {{&Items::coffee, 99}, {&Items::burger, 20}});
    trip.pass({109, 112, 113, 114, 123, 124, 125});
    upThroughTheRift(trip);
    trip.pilot.run.say(fmt::format("    the summons book holds {} kinds", Summons::OWNED_SUMMONS.size()));
}

const SideLeg kTheLastCabinetBosses{300.5, "the cabinets' last bosses", {}, {}, {}, boxTheLastCabinetsBosses};

}  // namespace
}  // namespace vm::dev
