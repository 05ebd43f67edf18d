// From the choice of language to the desert cyclops, fighting whatever stands on the screens it explores.
#include "battle/players.h"
#include "items/items.h"
#include "playthrough/epic.h"
#include "playthrough/route.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

const Leg kHarbour{
    10, "harbour", [](Journey& trip) {
        using namespace Spells;
        // What a newcomer learns: a little of every element, not what the cyclops happens to fear.
        trip.syllabus = {&slash,   &geysergush, &geysergush, &slash,      &firespire,  &frostfragment,  &cleaver,
                         &cleaver, &backstab,   &backstab,   &waterslash, &swiftslash, &lightningslash, &windslash,
                         &heal,    &heal,       &ice,        &ice,        &heal,       &fire,           &thunder};
        // One who means to see every limit break learns each hero's own soon after.
        if (trip.thorough)
            trip.syllabus.insert(trip.syllabus.end(),
                                 {&ragnarok, &genesis, &oblivion, &nuke, &mightyoak, &motherearth, &thecreator});
        startNewGame(trip.pilot);
        trip.walker.settle();
        trip.walker.explore();
        trip.tour({22, 21});
        trip.pass({22});
        trip.tour({23});
        trip.pass({27});
        trip.expect(Players::player5->inParty(), "Whiskett to have joined");

        trip.walker.solvePuzzle();
        trip.walker.explore();
        trip.tour({153});
        trip.walker.use("shop0");
        buyMaterials(trip.pilot, 500);
        trip.pass({27});
        trip.tour({154});
        trip.walker.use("shop0");
        stockUp(trip.pilot, {{&Items::pumpkin, 10}});
        trip.pass({27});
    }};

const Leg kJungle{20, "jungle", [](Journey& trip) {
                      trip.tour({26, 25, 29, 30, 31});
                      saveAndReload(trip.pilot, 1);
                      trip.walker.settle();
                      trip.walker.goTo(30, Cell{0, 3});
                      trip.walker.explore();
                  }};

const Leg kMarket{30, "market", [](Journey& trip) {
                      trip.pass({34});
                      trip.walker.explore();
                      trip.tour({33});
                      trip.expect(Items::shovel.quantity == 1, "the shovel");
                      trip.walker.solvePuzzle();
                      trip.walker.explore();
                      trip.walker.use("shop0");
                      stockUp(trip.pilot, {{&Items::coffee, 4}, {&Items::pumpkin, 10}, {&Items::raspberries, 8}});
                      trip.pass({34});
                      trip.tour({35});
                      trip.expect(Players::player2->inParty(), "Lirien to have joined");
                      trip.walker.use("npc3");
                      trip.expect(trip.pilot.timesDone("quests") > 0, "a finished quest");
                      trip.tour({156});
                      trip.pass({35});
                  }};

// The cyclops stands at the level of the camps on his own screen. The one that comes back in the nook at its top,
// guarding the first chest, is off the way to him: a newcomer who sees him in the gap meets him first, and the nook
// after. Fought before him, it brings the party to him a level above his own, and he is over in a few rounds.
const Leg kDesert{40, "desert", [](Journey& trip) {
                      trip.tour({36, 32, 28});
                      trip.pass({24});
                      trip.walker.explore({"foe1", "chest1", "foe2"});  // the cyclops waits for a save
                      trip.walker.use("bunny0");
                      saveAndReload(trip.pilot, 1);
                      trip.walker.settle();
                      // A thorough player goes in on "epic" first, for the medal that only it gives.
                      if (!onEpicFirst(trip, "foe2")) trip.walker.use("foe2");
                      trip.expect(Flags::CYCLOPS_DEFEATED.quantity != 0, "the cyclops to be beaten");
                      trip.expectRealFight("boss1");
                      trip.walker.explore();  // the nook
                      for (const char* deed : {"talks", "chests", "puzzles", "quests", "purchases", "forgings",
                                               "lessons", "captures", "summons", "reloads"}) {
                          trip.expect(trip.pilot.timesDone(deed) > 0, std::string("some ") + deed);
                      }
                  }};

}  // namespace
}  // namespace vm::dev
