// From the golem's ford into Russet Pines, the last town before the stones, where the gold of the valley is spent at
// last; then out into the Stonefall for its four orbs, over Cinder Mere for the fire orb, and down the Gullet to the
// last battle.
#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "items/items.h"
#include "playthrough/epic.h"
#include "playthrough/route.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"

namespace vm::dev {
namespace {

std::vector<std::string> screens(std::initializer_list<int> maps) {
    std::vector<std::string> needs;
    for (const int map : maps) needs.push_back(fmt::format("map {}", map));
    return needs;
}

const std::vector<std::string> kTown = screens({109, 110, 111, 112, 113, 114, 115, 116, 117, 168, 183, 184, 185, 186});

// A round of each of the foods that make a hero stronger for good, each dearer than the last of its kind, until the
// gold runs short.
void buyStrength(Journey& trip) {
    for (int before = -1; before != SaveData::money;) {
        before = SaveData::money;
        trip.walker.use("shop0");
        std::vector<std::pair<Item*, int>> foods;
        for (Item* food : Items::STAT_LIST) foods.emplace_back(food, food->quantity + 1);
        stockUp(trip.pilot, foods);
    }
}

// Out of the snow by the pond where the water orb rests, and up the lanes of the town: the outfitter on the market
// street, the square with the pub and the Friends' house, the tomb hill, the glowing field and its store, and down by
// the wind pump and the graveyard to the powder row and the cliffs.
const Leg kRussetPines{180, "russet pines", kTown, [](Journey& trip) {
                           trip.tour({115});
                           trip.expect(Items::waterorb.quantity == 1, "the water orb");
                           trip.tour({112});
                           trip.tour({168});
                           trip.walker.use("shop0");
                           buyGear(trip.pilot, 100'000);
                           trip.pass({112});
                           trip.tour({109, 184});
                           trip.walker.use("shop0");
                           stockUp(trip.pilot, {{&Items::coffee, 60}, {&Items::espresso, 20}});
                           trip.pass({109});
                           trip.tour({185});
                           buyStrength(trip);
                           trip.pass({109});
                           // The blocks of the hill's walled yard, set right, open the old families' tomb, whose
                           // crypt the party sees as far as the spikes across it; and the glowing field's arch leads
                           // to a hidden farm.
                           trip.tour({110});
                           trip.walker.solvePuzzle();
                           trip.expect(Flags::TOMB_OPEN.quantity != 0, "the tomb to have opened");
                           trip.tour({187});
                           trip.pass({110});
                           trip.tour({111});
                           trip.pass({186});
                           trip.walker.solvePuzzle();
                           trip.walker.explore();
                           trip.pass({111});
                           // The store's loft has its own stair from the field; the shop is through the front door.
                           trip.walker.beforeBattle();
                           trip.walker.goTo(183, Cell{4, 1});
                           trip.walker.explore();
                           trip.pass({111});
                           trip.walker.goTo(183, Cell{4, 7});
                           trip.walker.explore();
                           trip.walker.use("shop0");
                           buyMaterials(trip.pilot, 0);
                           trip.pass({111});
                           trip.tour({114, 113, 116, 117});
                       }};

const std::vector<std::string> kStonefallScreens = screens({118, 119, 120, 123, 124, 125, 128, 129, 130, 189});

// Out past the wind pump onto the broken rock of the Stonefall's landing, and north to the yard of jammed blocks where
// the big hammer lies, which breaks the crystal grown across the ways on.
const Leg kStonefall{190, "stonefall", kStonefallScreens, [](Journey& trip) {
                         // The cat camp on the landing comes back, and its three waves are stronger than anything
                         // else on the broken rock: it is left be for now.
                         trip.tour({114});
                         trip.pass({123});
                         trip.walker.explore({"foe1"});
                         trip.expect(Flags::RAPTURE_REACHED.quantity != 0, "to have reached the Stonefall");
                         // The bats that lie in wait by the yard's mouth mark a hero for the cosmic monolith among
                         // them, whose blows fell a hero at a time, and the wraiths that come back in the yard are as
                         // strong: each is met on a save.
                         trip.tour({118});
                         trip.expect(Items::bighammer.quantity == 1, "the big hammer");
                         trip.pass({123});
                         trip.walker.explore({"foe1"});
                         trip.tour({124, 119});
                         // The orb's island is reached by the pads alone, and the lever on the west island lowers the
                         // spears before the pad that leads on.
                         trip.walker.use("ped0");
                         trip.expect(Items::windorb.quantity == 1, "the wind orb");
                     }};

// A boss is met on a save, as a camp is, and the run ends if it fells the party every time.
void meetBoss(Journey& trip, const std::string& foe) {
    if (!trip.riskyFight(foe, kCampTries)) throw Fault(fmt::format("the party fell to {} {} times", foe, kCampTries));
}

// By the last camp, east of the drift plain, north over the old burying ground to the keepers' ridge above Cinder Mere,
// whose candle lights its four braziers, and on to the north shore, where the cinder boots cross the lava to the fire
// orb. Back on the burying ground the candle lights the barrow's braziers, and under it the hydras keep the earth orb.
const Leg kCinderMere{200, "cinder mere", kStonefallScreens, [](Journey& trip) {
                          trip.walker.explore();
                          trip.pass({124});
                          trip.tour({125, 120, 121});
                          trip.expect(Items::candle.quantity == 1, "the candle");
                          light(trip, 4);
                          trip.walker.explore();
                          // The beheaded who come back on the shore's west fell most of the row in nearly every
                          // meeting, and all of it now and then; the blaze hydra coiled by the orb comes back whenever
                          // the party does, and is a match for the mere's keepers themselves. Each is met on a save,
                          // and left be if it wins.
                          trip.pass({122});
                          trip.riskyFight("foe1", kCampTries);
                          trip.walker.explore();
                          trip.expect(Items::thermalboots.quantity == 1, "the cinder boots");
                          trip.walker.explore();
                          trip.expect(Items::fireorb.quantity == 1, "the fire orb");
                          trip.pass({121, 120});
                          light(trip, 2);
                          // The skeletal hands' camp stands in the cave's one way west, and the fire of its cosmic
                          // monolith fells Mireth or Whiskett at a blow: the three who bear it best meet the camp, on a
                          // save, as they would a boss.
                          trip.field({"Dravik", "Lirien", "Tovrek"});
                          trip.pass({189});
                          meetBoss(trip, "foe2");
                          // The cave's lever lowers the spears between its lower room and the hall of the orb.
                          trip.walker.use("ped0");
                          // The camp in the lower room's corner ends with three monoliths that fell the whole row in a
                          // round or two: it stands off the way, and is left be for now.
                          trip.walker.explore({"foe4"});
                          trip.expect(Items::earthorb.quantity == 1, "the earth orb");
                      }};

const std::vector<std::string> kGulletScreens =
    screens({118, 119, 120, 123, 124, 125, 128, 129, 130, 189, 121, 122, 126, 127, 131, 132, 140, 141, 142});

// Back to the last camp, where the four orbs on their stands open the rift, and into the Gullet: the torn shore, and
// the road of paving from a dozen towns, across which a zombie hydra lies before the mouth where the gigalith waits.
// With four orbs the party is a match, now and then, for the strong camps that it went round: each is fought on a
// save before the Stonefall is left behind.
const Leg kGullet{210, "gullet", kGulletScreens, [](Journey& trip) {
                      // The blood cave's monoliths.
                      trip.riskyFight("foe4", kCampTries);
                      trip.pass({120, 125});
                      trip.walker.explore();
                      // First the rest of the mere, east of the camp, and the Stonefall's south, below it.
                      trip.tour({126, 127, 132, 131});
                      trip.pass({126, 125});
                      trip.tour({130});
                      trip.pass({125, 124});
                      trip.tour({129, 128});
                      trip.pass({129, 124, 125});
                      // The Stonefall and the mere paid more than the town's foods cost the first time: it goes on
                      // them before the Gullet, and meets the cats on the landing on its way.
                      trip.pass({124, 123});
                      trip.riskyFight("foe1", kCampTries);
                      trip.pass({114, 113, 112, 109});
                      // The candle lights the tomb's two torches, which lower the spikes across its crypt, and the
                      // steps beyond lead down to the Friends' chapel.
                      trip.pass({110, 187});
                      light(trip, 2);
                      trip.walker.explore();
                      trip.tour({188});
                      trip.pass({187, 110, 109, 185});
                      buyStrength(trip);
                      trip.pass({109, 112, 113, 114, 123, 124, 125});
                      for (int stand = 0; stand < 4; ++stand) trip.walker.use(fmt::format("ped{}", stand));
                      trip.pass({140});
                      trip.expect(Flags::EVIL_REACHED.quantity != 0, "to have reached the Gullet");
                      trip.pass({141});
                  }};

// Before the hydra, as a newcomer would, the camps of the road, on a save: the cosmic monoliths with their guns and
// the fallen, then the road's chests, and the mammoths on the shore behind it, and the shore's other monoliths, which
// come back and stand before its chompers and chests. The hydra's spells and its tail kill outright: it
// meets the two who are warded against death and darkness, Tovrek and Dravik, and Whiskett, whose nine lives give the
// row a second life.
const Leg kZombieHydra{220, "zombie hydra", kGulletScreens, [](Journey& trip) {
                           trip.riskyFight("foe2", kCampTries);
                           trip.riskyFight("foe1", kCampTries);
                           trip.walker.explore({"foe1", "foe2", "foe3", "foe4", "foe5"});
                           trip.pass({140});
                           // The greatest of the little knights, beside the shore's mammoth, wins a medal on "epic"
                           // by his own fall, whatever becomes of the battle after: a thorough player meets them
                           // there first and strikes him down before the mammoth, by the three whose darkness and
                           // acid he fears, for his holy armour drinks fire, ice, thunder and light.
                           if (trip.thorough) trip.field({"Whiskett", "Tovrek", "Dravik"});
                           felledFirst = "ChibiKnightUltra";
                           const bool knightsFell = onEpicFirst(trip, "foe2", kEpicTries, &Medals::goldenGod);
                           felledFirst = {};
                           if (!knightsFell) trip.riskyFight("foe2", kCampTries);
                           trip.walker.explore();
                           trip.pass({141});
                           trip.field({"Whiskett", "Tovrek", "Dravik"});
                           // A thorough player goes in on "epic" first, for its medal.
                           if (!onEpicFirst(trip, "foe3")) meetBoss(trip, "foe3");
                           trip.expectRealFight("space6");
                           trip.pass({142});
                           // On the shelf before the mouth, where the last battle begins with the gigalith: what the
                           // friends have grown to be by now chooses the ending.
                           trip.pilot.run.say(fmt::format("friendships, courting {}: {}",
                                                          describeFondness(trip.fondness), describeFriendships()));
                       }};

// Forges what is worn as far as the store's materials and the gold go.
void forgeAll(Journey& trip) {
    for (int before = -1; before != SaveData::money;) {
        before = SaveData::money;
        trip.walker.use("shop0");
        buyMaterials(trip.pilot, 0);
        forgeWorn(trip.pilot);
    }
}

// With the hydra beaten, the way to the mouth is open, and the Gullet has paid more than all the town has left to sell:
// back through the rift for the outfitter's best gear, the store's materials for the forge, the pub's coffee and
// burgers, and the Friends' foods with what remains, and then up the road to the shelf again.
const Leg kProvisions{230, "provisions", kGulletScreens, [](Journey& trip) {
                          trip.pass({141, 140, 125, 124, 123, 114, 113, 112, 168});
                          // The outfitter's best pieces are worth more than the worn ones once they are forged as
                          // far: they are worn to the store, not changed for the old ones on the way, and forged there.
                          trip.walker.use("shop0");
                          buyGearToForge(trip.pilot);
                          const std::function<void()> ready = std::exchange(trip.walker.beforeBattle, [] {});
                          trip.pass({112, 109, 110, 111});
                          trip.walker.goTo(183, Cell{4, 7});
                          forgeAll(trip);
                          trip.walker.beforeBattle = ready;
                          trip.pass({111, 110, 109, 184});
                          trip.walker.use("shop0");
                          stockUp(trip.pilot, {{&Items::coffee, 99}, {&Items::burger, 20}});
                          trip.pass({109, 185});
                          buyStrength(trip);
                          trip.pass({109, 112, 113, 114, 123, 124, 125});
                          // The rift stays shut to one who comes back, until an orb is lifted from its stand and set
                          // down again.
                          for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
                          trip.pass({140, 141, 142});
                      }};

}  // namespace
}  // namespace vm::dev
