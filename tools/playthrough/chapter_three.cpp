// From the Iron Fortress to the raft: the river landing, the village of Elmstead where Mireth grew up, and the Mystic
// Woods, whose floor the axe opens and whose swamp the leafy boots cross, to the raftwright's yard and its cat nest.
#include <algorithm>

#include "battle/player.h"
#include "items/items.h"
#include "playthrough/epic.h"
#include "playthrough/route.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/game.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

// Out past the last camp to the river landing, whose lane runs north into the village.
const Leg kRiverLanding{80, "river landing", [](Journey& trip) {
                            // The fortress paid well in AP: each hero now raises the skills he fights with, and the
                            // sweeping ones that the woods' crowded camps call for.
                            using namespace Spells;
                            const std::vector<Spell*> round{&fire,           &thunder,      &ice,        &heal,
                                                            &slicingcyclone, &slash,        &geysergush, &firespire,
                                                            &frostfragment,  &earthedge,    &windslash,  &waterslash,
                                                            &lightningslash, &swiftslash,   &rapidslash, &gust,
                                                            &razorleaf,      &piercingshot, &arrowrain,  &renew,
                                                            &doubleshot,     &flameshot,    &plasma,     &medipack};
                            // Each round asks for one more level of each, up its chain, as the AP comes in.
                            for (int level = 0; level < 8; ++level)
                                trip.syllabus.insert(trip.syllabus.end(), round.begin(), round.end());
                            trip.pass({49});
                            trip.tour({50, 60});
                        }};

// Elmstead, toured as a newcomer would: every house, shop and garden, up to Mireth's house, whose loft keeps the axe.
const Leg kVillage{90, "village", [](Journey& trip) {
                       trip.tour({62, 63, 175, 176});
                       trip.pass({175, 63, 62});
                       trip.tour({64, 65, 169});
                       // The smithy's racks hold better than what the party has worn since the harbour.
                       trip.walker.use("shop0");
                       buyGear(trip.pilot, 5000);
                       trip.pass({65, 64});
                       trip.tour({66, 67, 177});
                       trip.pass({67, 66});
                       trip.tour({68, 173, 174});
                       trip.expect(Items::axe.quantity == 1, "the axe");
                       trip.pass({173, 68});
                       trip.tour({69});
                   }};

// The old road west of the green, grown shut by a young tree that the axe fells, into the swamp's edge; above it the
// forest floor, from the Great Beech west to the Humming Stump, whose great trees are hollow and lived in.
const Leg kWoodsFloor{100, "woods floor", [](Journey& trip) {
                          trip.pass({68, 66, 85});
                          trip.walker.explore();
                          trip.tour({80, 180});
                          trip.pass({80});
                          trip.tour({79, 182});
                          trip.pass({79});
                          trip.tour({78, 77, 178});
                          trip.pass({77});
                      }};

// The tree tops, through the high door of Mireth's loft: west along the canopy to the chest that keeps the stepladder,
// and back to the landing's ladder spot, which the stepladder opens on the leafy boots.
const Leg kTreeTops{110, "tree tops", {"map 70", "map 72", "map 73", "map 74", "map 75"}, [](Journey& trip) {
                        // The crowns' camps can fell a party that meets them unready, so a player saves first.
                        trip.meetCampsOnASave();
                        trip.pass({78, 79, 80, 85, 66, 68, 173, 174, 70});
                        // The camp on the landing's far bough is the strongest in the tree tops, a match for a party
                        // that has seen the crowns to the west: it is left for the way back.
                        trip.walker.explore({"foe2"});
                        trip.tour({75, 74, 73, 72});
                        trip.expect(Items::stepladder.quantity == 1, "the stepladder");
                        trip.pass({73, 74, 75, 70});
                        trip.walker.explore();
                        trip.expect(Items::leafyboots.quantity == 1, "the leafy boots");
                        trip.pass({174, 173, 68, 66});
                    }};

// At the stall on the library square: a few more of each of the foods that make a hero stronger for good, each dearer
// than the last of its kind, as far as the gold goes.
void buyStrength(Journey& trip, int each, int goldToKeep = 0) {
    trip.walker.use("shop0");
    std::vector<std::pair<Item*, int>> foods;
    for (Item* food : Items::STAT_LIST) foods.emplace_back(food, food->quantity + each);
    stockUp(trip.pilot, foods, goldToKeep);
}

// The coffee that the party sets out down the river with, whatever the library took; and the gold kept back for it.
constexpr int kCoffeeForTheRiver = 40, kGoldForTheRiver = 20'000;

// A round of each of the stall's foods at a time, until the gold that may be spent runs out.
void buyAllTheStrength(Journey& trip, int goldToKeep = 0) {
    for (int before = -1; before != SaveData::money;) {
        before = SaveData::money;
        buyStrength(trip, 1, goldToKeep);
    }
}

// After the tree tops, back down to the swamp and west along its edge to the lily reach, whose pads bear only a hero
// in leafy boots. Its foes are a match for a party that has been through the canopy, not for one that has not.
const Leg kSwamp{120, "swamp", {"map 70", "map 72", "map 73", "map 74", "map 75"}, [](Journey& trip) {
                     // The gold of the woods goes on the stall's foods before the nest.
                     trip.pass({64});
                     buyStrength(trip, 3);
                     trip.pass({66, 85});
                     trip.tour({84, 83});
                     // The camp on the reach's east bank has been growing for a long time, and is stronger than
                     // anything on the way to the yard: it stands off the path, and is left be.
                     trip.pass({82});
                     trip.walker.explore({"foe0"});
                 }};

// The raftwright's yard, whose palisade has one gate, and the cat nest in it; the raft lies in a chest behind her.
const Leg kRaft{125, "raft", {"map 70", "map 72", "map 73", "map 74", "map 75"}, [](Journey& trip) {
                    trip.pass({81});
                    // The two chests west of the gate lie behind her.
                    trip.walker.explore({"foe0", "chest2", "chest3"});
                    // A thorough player meets her on "epic" first, for her medal, by the three whose fire, wind and
                    // darkness she fears, and puts the row back after, so the rest of the way is fought as before.
                    std::vector<std::string> row;
                    for (const Player* hero : Game::party) row.push_back(hero->name);
                    if (trip.thorough) trip.field({"Lirien", "Mireth", "Whiskett"});
                    if (!onEpicFirst(trip, "foe0", kEpicTries, &Medals::barkAndBite) && !trip.riskyFight("foe0", 3))
                        throw Fault("the party fell to the cat nest three times");
                    if (trip.thorough) trip.field(row);
                    trip.expectRealFight("boss3");
                    trip.walker.explore();
                    trip.expect(Items::raft.quantity == 1, "the raft");
                    trip.pass({82, 83});
                }};

// The skills that each hero carries and that strike or mend, and are not on the syllabus yet.
std::vector<Spell*> untaught(const Journey& trip) {
    std::vector<Spell*> skills;
    for (const Player* hero : Game::party) {
        for (Spell* skill : hero->skillsMain) {
            const bool useful = skill && (!skill->damage.empty() || skill == &Spells::heal) && !skill->statusOnly;
            if (useful && std::ranges::count(trip.syllabus, skill) == 0) skills.push_back(skill);
        }
    }
    return skills;
}

// Back from the raft with the paper bosses ahead, the party spends what it has carried through the woods: the AP on
// every other skill it fights with, the gold on the smithy's best, coffee and the stores' materials for the forge, and
// what is left on the stall's foods, keeping back enough to fill up on coffee again for the river, on the way out; what
// the coffee leaves goes on the foods then. A long fight with the drawings takes sixty coffees.
void getReadyForTheLibrary(Journey& trip) {
    const std::vector<Spell*> round = untaught(trip);
    for (int level = 0; level < 8; ++level) trip.syllabus.insert(trip.syllabus.end(), round.begin(), round.end());
    trip.pass({84, 85, 66, 67, 177});
    trip.walker.use("shop1");
    stockUp(trip.pilot, {{&Items::coffee, 80}});
    trip.walker.use("shop0");
    buyMaterials(trip.pilot, 20'000);
    trip.pass({67, 66, 64, 65, 169});
    trip.walker.use("shop0");
    buyGear(trip.pilot, 10'000);
    trip.pass({65, 64});
    buyAllTheStrength(trip, kGoldForTheRiver);
}

// Back in the village, the library under the square, for a party that has the tree tops behind it: its hall, and below
// it the quill room, where the drawing that got out of its book keeps court, with the ink stacks to the west and the
// atlas room to the east. The four drawings, one after another, are a match for any party that the woods bring: the
// game is saved before them, and if they win, it is loaded again and the road goes on without the library's rooms.
// A thorough player, whom the sage rewards once they are back in their book, goes in again from the save, with the
// three whose fire, thunder, ice, wind and bombs strike where each of the four is weakest.
const Leg kLibrary{130, "library", {"map 70", "map 72", "map 73", "map 74", "map 75"}, [](Journey& trip) {
                       constexpr int kThoroughTries = 10;
                       getReadyForTheLibrary(trip);
                       trip.tour({170});
                       trip.pass({338});
                       trip.walker.explore({"foe2"});
                       if (trip.thorough) trip.field({"Lirien", "Tovrek", "Mireth"});
                       for (int tried = 0; tried < (trip.thorough ? kThoroughTries : 1); ++tried) {
                           saveAndReload(trip.pilot, 3);
                           trip.walker.settle();
                           trip.walker.wayBack = [&trip] { loadGame(trip.pilot, 3); };
                           trip.walker.use("foe2");
                           trip.walker.wayBack = nullptr;
                           if (!trip.walker.fights.back().reloaded) break;
                       }
                       if (trip.walker.fights.back().reloaded) {
                           trip.expectFought("paperboss");
                       } else {
                           trip.expectRealFight("paperboss");
                           trip.walker.explore();
                           trip.tour({337});
                           trip.pass({338});
                           trip.tour({339});
                           trip.pass({338});
                       }
                       trip.pass({170, 64, 66, 67, 177});
                       trip.walker.use("shop1");
                       stockUp(trip.pilot, {{&Items::coffee, kCoffeeForTheRiver}});
                       trip.pass({67, 66, 64});
                       buyAllTheStrength(trip);
                       trip.pass({66});
                   }};

}  // namespace
}  // namespace vm::dev
