// From the cyclops's cave to the Iron Fortress: the Ice Cave, the wastelands where Lirien is taken and Mireth won over,
// and the fortress where Lirien is found, the hammer taken and Tovrek won over.
#include <utility>

#include "battle/players.h"
#include "items/items.h"
#include "playthrough/epic.h"
#include "playthrough/route.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

// Behind the cyclops: a frozen stream, a frozen lake and the far cave, crossed by sliding. The camps of the lake and
// the cave stand off the slides' way, and are left for when Mireth has joined.
const Leg kIceCave{50, "ice cave", {"map 18", "map 19", "map 20"}, [](Journey& trip) {
                       trip.tour({18});
                       trip.pass({19, 20});
                       trip.expect(trip.pilot.timesDone("rides") > 0, "the ice to have been ridden");
                   }};

// Mireth, who waits unseen in the gap, gives up once she is sore enough, and that wins a medal, unless a blow fells her
// first: the cat warrior that a knight's helmet calls now and then at any foe strikes far harder than the row's own
// blows that are meant to leave her standing. One who plays for the medal saves before her and, if she fell, loads the
// save and goes in again, a few times.
void meetMireth(Journey& trip) {
    constexpr int kTries = 5;
    if (!trip.thorough) return trip.walker.use("foe2");
    for (int tried = 1;; ++tried) {
        saveAndReload(trip.pilot, 3);
        trip.walker.settle();
        trip.walker.use("foe2");
        if (Medals::childMinder.unlocked || tried == kTries) return;
        trip.pilot.run.say("  mireth fell rather than gave up: the road loads its save and goes in again");
        loadAgain(trip.pilot, 3);
    }
}

// In his last stand Tovrek, back in the gate with his tank, is won over by Lirien's plea once both are battered and
// standing, and that wins a medal, unless a blow fells him or the tank first. One who plays for the medal meets him as
// he meets Mireth: on a save, and again from it if the plea never came, a few times.
void meetTovreksLastStand(Journey& trip) {
    constexpr int kTries = 5;
    if (!trip.thorough) return trip.walker.use("foe3");
    // On "epic" first, for the tank's medal, which the tank's own fall wins as well as the plea: there the tank is
    // struck down first rather than spared for the plea, for on "epic" it is the tank's blows that fell the row. If
    // the plea was not made there, the save before it is loaded and the plea played for as before.
    const bool sureOfThePlea = std::exchange(makeSureOfThePlea, false);
    felledFirst = "BossTankHover";
    const bool fell = onEpicFirst(trip, "foe3", kEpicTries, &Medals::bashTheFash);
    felledFirst = {};
    makeSureOfThePlea = sureOfThePlea;
    if (fell) {
        if (Medals::baitAndSwitch.unlocked) return;
        loadAgain(trip.pilot, 3);
    }
    for (int tried = 1;; ++tried) {
        saveAndReload(trip.pilot, 3);
        trip.walker.settle();
        trip.walker.use("foe3");
        if (Medals::baitAndSwitch.unlocked || tried == kTries) return;
        trip.pilot.run.say(
            "  tovrek or his tank fell before lirien could plead: the road loads its save and goes in again");
        loadAgain(trip.pilot, 3);
    }
}

// Tovrek's hover tank waits in the gap of 46 and takes Lirien, whether the party wins or not; Mireth waits in the gap
// of 48, and joins once she is beaten. The party hurries after the tank to her gap, and comes back with her to see
// the wastelands, the far cave and the lake: her level is the walls' own, so she is a match only for the two who come
// straight from the cyclops.
const Leg kWastelands{60,
                      "wastelands",
                      {"map 44", "map 45", "map 46", "map 47", "map 48", "map 49", "foe BossTankHover",
                       "foe TurretCannon", "foe NormalTovrek", "foe NormalMireth"},
                      [](Journey& trip) {
                          trip.pass({44, 45, 46, 47});  // only what stands in the way
                          // Meant to be lost: the tank's first smash is a hundredfold, so it is no measure of a boss.
                          trip.expect(!trip.walker.fights.empty() && trip.walker.fights.back().formation == "tovrek1",
                                      "Tovrek's tank to have stood in the gap");
                          trip.expect(!Players::player2->inParty() && Flags::LIRZ_KIDNAPPED.quantity != 0,
                                      "Lirien to have been taken");
                          trip.pass({48});
                          meetMireth(trip);
                          trip.expectRealFight("mireth");
                          trip.expect(Players::player4->inParty(), "Mireth to have joined");
                          using namespace Spells;
                          trip.syllabus.insert(trip.syllabus.end(), {&piercingshot, &renew, &razorleaf, &gust});
                          trip.walker.explore();
                          trip.tour({47, 46, 45, 44, 20, 19});  // with three, and what the tank's crossing left
                          trip.pass({20, 44, 45, 46, 47, 48});
                          trip.tour({49});
                      }};

// The hall's spikes are worked from the first prison and the laboratory, and the lab's lock frees Lirien; a newcomer
// sees the rooms on his way, and meets Tovrek in his own. The booster hall behind the first prison's gate north is off
// that way, and is seen after him. With four in the party the tank comes back for the way out. The fortress is a ring:
// 57 and 58 below the booster hall 54, the lab 56 and its storerooms 55, and above them the strong room 53, Tovrek's
// rooms 52 and the far cells 51.
const Leg kFortress{70,
                    "fortress",
                    {"map 51", "map 52", "map 53", "map 54", "map 55", "map 56", "map 57", "map 58"},
                    [](Journey& trip) {
                        trip.tour({57});  // through the gate, whose lever is on this side
                        trip.tour({58});
                        trip.walker.use("switch1");  // the guard's lever: the cells, and the lab road in the hall
                        trip.walker.explore();
                        trip.walker.use("switch0");  // the gate north, worked from inside a cell
                        trip.pass({57, 56});
                        // The lab's guards are left for when Lirien is back; only those in the way are fought now.
                        trip.walker.use("switch1");  // the machine wakes to both wings' levers
                        trip.walker.use("switch2");
                        trip.walker.use("switch0");  // and its own lever drops every cell's spikes
                        trip.pass({57, 53});
                        // The canteen's mimic sits off the corridor, and waits until after Tovrek.
                        trip.walker.explore({"foe0"});
                        trip.expect(Players::player2->inParty(), "Lirien to be free");
                        trip.expect(Items::hammer.quantity == 1, "the hammer");
                        trip.walker.solvePuzzle();
                        trip.walker.explore({"foe0"});
                        trip.pass({52});
                        trip.walker.use("foe3");  // Tovrek, at his war table
                        trip.expectRealFight("tovrek2");
                        trip.walker.solvePuzzle();
                        trip.walker.explore();
                        trip.tour({51});
                        trip.pass({52, 53});
                        trip.walker.explore();
                        trip.tour({54});  // the booster hall, by way of the strong room
                        trip.pass({53, 52});
                        trip.tour({56, 55});
                        trip.walker.solvePuzzle();
                        trip.walker.explore();
                        trip.pass({56, 57});
                        meetTovreksLastStand(trip);  // the tank, back in the gate for a party of four
                        trip.expectRealFight("boss2");
                        trip.expect(Players::player3->inParty() && Game::party.size() == 5, "Tovrek to have joined");
                        using namespace Spells;
                        trip.syllabus.insert(trip.syllabus.end(), {&doubleshot, &medipack, &flameshot, &plasma});
                        saveAndReload(trip.pilot, 2);
                        trip.walker.settle();
                        trip.expect(Game::party.size() == 5, "five heroes in the last save");
                    }};

}  // namespace
}  // namespace vm::dev
