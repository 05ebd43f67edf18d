// The side legs of Russet Pines, the Stonefall and the Gullet, and of the errands that the Catwalk's warp cats take
// the party back to, played by the thorough road.
#include "items/items.h"
#include "overworld/npcs/npcs.h"
#include "playthrough/housekeeping.h"
#include "playthrough/quest_proofs.h"
#include "playthrough/route.h"
#include "progress/medals.h"

namespace vm::dev {
namespace {

// Maka at the wind pump wants titanium, twenty steel and four chips of silicon, and Shione in her friend's house a
// magazine, a game and a cookie: both hold by the time that the town has been toured, and the party goes round again
// from the far end of its lanes.
const SideLeg kTownErrands{185,
                           "town errands",
                           {},
                           {},
                           both(questProofs(NPCs::maka, "Maka's pump"), questProofs(NPCs::shione, "Shione's evening")),
                           [](Journey& trip) {
                               trip.pass({116, 113, 114});
                               trip.walker.use("npc0");
                               trip.pass({111, 110, 109, 185});
                               trip.walker.use("npc1");
                               trip.pass({109, 110, 111, 114, 113, 116, 117});
                           }};

// Back from the mere with gold to spare, the party buys at the Lantern's hatch the chips and melons that the quests it
// has been asked still want, and takes Jessica in the house next door her chips, cookies and milk.
const SideLeg kJessicasChips{
    203, "jessica's chips", {}, {}, questProofs(NPCs::jessica, "Jessica's chips"), [](Journey& trip) {
        trip.pass({120, 125, 124, 123, 114, 111, 110, 109, 184});
        trip.walker.use("shop0");
        // One chip more for Fizz by the river, who has not asked yet.
        stockUp(trip.pilot, {{&Items::chips, wantedByQuests(Items::chips) + 1},
                             {&Items::watermelon, wantedByQuests(Items::watermelon)}});
        trip.pass({109, 185});
        trip.walker.use("npc2");
        trip.pass({109, 110, 111, 114, 123, 124, 125, 120, 189});
    }};

// From the last camp's warp cat, the Catwalk's for the wall walk: Erika there wants herbs, roots and flowers, and Jorma
// of the acid gully two screens on sticks and iron, which the party has held since the woods and the river. On the
// Catwalk the party drops in on Osho by the gallery's mansion, whose crisps, chips and cola it has held since the
// woods.
const SideLeg kWastelandErrands{
    205,
    "wasteland errands",
    {},
    {},
    both(both(questProofs(NPCs::erika, "Erika's herbs"), questProofs(NPCs::jorma, "Jorma's iron")),
         questProofs(NPCs::osho, "Osho's snack")),
    [](Journey& trip) {
        trip.pass({120, 125});
        trip.walker.warpBy("cat9");
        trip.walker.warpBy("cat0");
        handIn(trip, "npc3", NPCs::osho);
        trip.walker.warpBy("cat0");
        trip.walker.warpBy("cat3");
        trip.walker.use("npc0");
        trip.pass({46, 45});
        trip.walker.use("npc0");
        trip.pass({46, 47});
        trip.walker.warpBy("cat3");
        trip.walker.warpBy("cat9");
        trip.pass({120, 189});
    }};

// Aniki on the jagged rocks wants titanium, ten gears and ten steel, held since the river: the river landing's warp
// cat sets the party down by the jetty, and the raft takes it down to the rocks and back.
const SideLeg kAnikisDrill{204, "aniki's drill", {}, {}, questProofs(NPCs::aniki, "Aniki's drill"), [](Journey& trip) {
                               trip.pass({120, 125});
                               trip.byCat("cat9", "cat8", [&trip] {
                                   trip.pass({98, 97, 96});
                                   trip.walker.use("npc0");
                                   trip.pass({97, 98, 60});
                               });
                               trip.pass({120, 189});
                           }};

// Rami at the sump's edge wants butterfly wings, spikes and a scale, held since the woods. The Catwalk sets the party
// down on the village green, a screen from her; the way back up is the river landing's cat, and Fizz in the glade
// beside it wants a flute, chips and a cola, which the town's pub has sold the party by now.
const SideLeg kRamisWings{206,
                          "rami's wings",
                          {},
                          {},
                          both(questProofs(NPCs::rami, "Rami's wings"), questProofs(NPCs::fizz, "Fizz's flute")),
                          [](Journey& trip) {
                              trip.pass({120, 125});
                              trip.byCats("cat9", "cat7", "cat8", [&trip] {
                                  trip.pass({85});
                                  trip.walker.use("npc0");
                                  trip.pass({66, 64, 62, 60, 61});
                                  handIn(trip, "npc0", NPCs::fizz);
                                  trip.pass({60});
                              });
                              trip.pass({120, 189});
                          }};

// Albrecht of the powder row wants dark matter, plutonium and thirty powders, which the party holds once the mere's
// foes have given the last of the powder: the way back to the town runs from the Stonefall's foot.
const SideLeg kAlbrechtsPowder{
    207, "albrecht's powder", {}, {}, questProofs(NPCs::albrecht, "Albrecht's powder"), [](Journey& trip) {
        trip.pass({120, 125, 124, 123, 114, 113, 116});
        trip.walker.use("npc1");
        trip.pass({113, 114, 123, 124, 125, 120, 189});
    }};

// Once the party has seen Russet Pines, Mireth's mother and father in the loft above her kitchen have news of home,
// and a player who is set down on the village green by the Catwalk looks in on them; and brings Izumi at the orb
// shrine the three slimes that the party has caught since she asked.
const SideLeg kHomeToTheLoft{
    209,
    "home to the loft",
    {},
    {},
    both({{"reward arrived: the medal for the visit home", [] { return Medals::familyRoots.unlocked; }}},
         questProofs(NPCs::izumi, "Izumi's slimes")),
    [](Journey& trip) {
        trip.pass({120, 125});
        trip.byCats("cat9", "cat7", "cat8", [&trip] {
            trip.tour({68, 173, 174});
            trip.pass({173, 68, 66, 67, 69, 71});
            handIn(trip, "npc0", NPCs::izumi);
            trip.pass({69, 67, 66, 64, 62, 60});
        });
        trip.pass({120, 189});
    }};

// The Gullet gives the party a headband at last, and Lenk in Mireth's house has had his ocarina's other half waiting:
// the Catwalk sets the party down on the village green, and the river landing's cat takes it back up.
const SideLeg kLenksOcarina{
    213, "lenk's ocarina", {}, {}, questProofs(NPCs::lenk, "Lenk's ocarina"), [](Journey& trip) {
        trip.pass({140, 125});
        trip.byCats("cat9", "cat7", "cat8", [&trip] {
            trip.pass({68});
            handIn(trip, "npc1", NPCs::lenk);
            trip.pass({66, 64, 62, 60});
        });
        // The lift down to the Gullet's road is worked from its stand, as on the way in.
        for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
        trip.pass({140, 141});
    }};

// Angela under Thrale's beech wants four dark bottles and four holy ones. The fourth dark one stands on the Humming
// Stump's old stump, behind the wraiths' camp there that a party fresh from the woods leaves be: back up from the
// Gullet, the party comes down by the stone hollow's warp cat, along the woods floor to the stump and back east to
// her, and home by the village green to the river landing's cat.
const SideLeg kAngelasBottles{
    214, "angela's bottles", {}, {}, questProofs(NPCs::angela, "Angela's bottles"), [](Journey& trip) {
        trip.pass({140, 125});
        trip.byCats("cat9", "cat4", "cat8", [&trip] {
            trip.pass({84, 85, 80, 79, 78, 77});
            trip.walker.use("ped0");
            trip.pass({78, 79, 80, 180});
            handIn(trip, "npc0", NPCs::angela);
            trip.pass({80, 85, 66, 64, 62, 60});
        });
        // The lift down to the Gullet's road is worked from its stand, as on the way in.
        for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
        trip.pass({140, 141});
    }};

// Sam on Grommet's shore wants lava in bottles, magma and runes, which the Gullet gives: his screen is off the last
// camp, on the way back up from the Gullet's road. Sparky beside him wants ten keycards, the last of which lie in the
// angler's house and on the ruins' flower terrace.
const SideLeg kSamsLava{215,
                        "sam's lava",
                        {},
                        {},
                        both(questProofs(NPCs::sam, "Sam's lava"), questProofs(NPCs::sparky, "Sparky's keycards")),
                        [](Journey& trip) {
                            trip.pass({140, 125, 126});
                            trip.walker.use("npc0");
                            handIn(trip, "npc1", NPCs::sparky);
                            trip.pass({125});
                            // The lift down to the Gullet's road is worked from its stand, as on the way in.
                            for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
                            trip.pass({140, 141});
                        }};

// Sam pays in a letter, which is what Akira in the fortress's laboratory has waited for since the party first came:
// back up the lift to the last camp, and by the wall walk's warp cat to the fortress gate. On the way out Xavi in the
// entrance hall has the sixth of his music discs, from the village's new houses, and Kiev at the gate his cola, melons
// and chips.
void deliverTheLetter(Journey& trip) {
    trip.pass({140, 125});
    trip.byCat("cat9", "cat3", [&trip] {
        trip.pass({48, 49, 57, 56});
        trip.walker.use("npc2");
        trip.pass({57});
        handIn(trip, "npc1", NPCs::xavi);
        trip.pass({49});
        handIn(trip, "npc0", NPCs::kiev);
        trip.pass({48, 47});
    });
    for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
    trip.pass({140, 141});
}

const SideLeg kAkirasLetter{
    216,
    "akira's letter",
    {},
    {},
    both(questProofs(NPCs::akira, "Akira's letter"),
         both(questProofs(NPCs::xavi, "Xavi's discs"), questProofs(NPCs::kiev, "Kiev's melons"))),
    deliverTheLetter};

// Kirsan on the malt landing wants twenty empty bottles and twenty beers, and the quests of Angela, Jessica, Sam and
// Wakizashi have paid the bottles by the time that the fortress is behind the party for good: the river landing's
// warp cat and the raft take it down the river to him, and the way home runs on through the gate and the valley, over
// the ford and through the town to the Stonefall. On the landing the boy wants the robots' batteries, and the party
// breaks up the four camps of them first.
const SideLeg kKirsansBottles{
    218,
    "kirsan's bottles",
    {},
    {},
    both(questProofs(NPCs::weeb, "the robots' batteries"), questProofs(NPCs::kirsan, "Kirsan's bottles")),
    [](Journey& trip) {
        trip.pass({140, 125});
        trip.walker.warpBy("cat9");
        trip.walker.warpBy("cat8");
        for (const char* robots : {"foe1", "foe2", "foe3", "foe4"}) trip.walker.use(robots);
        handIn(trip, "npc0", NPCs::weeb);
        trip.pass({98, 97, 96, 95, 94, 93, 92});
        handIn(trip, "npc0", NPCs::kirsan);
        trip.pass({91, 102, 105, 104, 101, 100, 103, 106, 107, 108, 115, 112, 113, 114, 123, 124, 125});
        // The lift down to the Gullet's road is worked from its stand, as on the way in.
        for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
        trip.pass({140, 141});
    }};

}  // namespace
}  // namespace vm::dev
