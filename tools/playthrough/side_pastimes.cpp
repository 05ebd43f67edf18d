// The side legs that a player spends on the game's pastimes rather than its story: the meadow before the title, the
// credits, the quests page's voices, a hero poked, the goat's stare, the consoles, the first outfitter's whole
// stock and the summons carried. Each one's medal is its proof.
#include "battle/players.h"
#include "front_end/minigame.h"
#include "playthrough/housekeeping.h"
#include "playthrough/pastimes.h"
#include "playthrough/pilot.h"
#include "playthrough/route.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"

namespace vm::dev {
namespace {

Proof medalWon(const Medal& medal, const std::string& what) {
    return {"medal won: " + what, [&medal] { return medal.unlocked; }};
}

// The meadow's idols pop up behind the choice of language, and a player who knocks a hundred down before choosing has
// the medal as soon as the title's intro is over.
const SideLeg kTheMeadow{5,
                         "the meadow",
                         {},
                         {},
                         {{"the meadow's winning score, whose medal the intro gives", [] { return Minigame::win; }}},
                         [](Journey& trip) { knockDownIdols(trip.pilot); }};

// Once the harbour is behind him, a player who quits to the title stays for the whole of the credits, and goes on.
const SideLeg kTheCredits{
    15, "the credits", {}, {}, {medalWon(Medals::watchCredits, "the credits watched")}, [](Journey& trip) {
        saveAndReload(trip.pilot, 1, [&trip] { watchCredits(trip.pilot); });
        trip.walker.settle();
    }};

// Lirien's charm swings when it is poked on her page, and ten pokes win a medal.
const SideLeg kLiriensCharm{
    35, "lirien's charm", {}, {}, {medalWon(Medals::pervert, "the heroes poked")}, [](Journey& trip) {
        pokeHero(trip.pilot, *Players::player2, 10);
    }};

// By the cyclops, five givers have asked for something, and each answers on the quests page in their own voice.
const SideLeg kGiversVoices{
    44, "givers' voices", {}, {}, {medalWon(Medals::secretSoundboard, "five voices heard")}, [](Journey& trip) {
        hearGivers(trip.pilot, 5);
    }};

// The salt camp's goat, stroked often enough, stares back once in fifty times.
const SideLeg kTheGoatsStare{
    48, "the goat's stare", {}, {}, {medalWon(Medals::wheresSatan, "the goat's stare")}, [](Journey& trip) {
        constexpr int kMostStrokes = 400, kStareTicks = 15;
        trip.pass({28, 32});
        for (int stroke = 0; stroke < kMostStrokes && !Medals::wheresSatan.unlocked; ++stroke) {
            trip.walker.use("animal0");
            trip.pilot.game.step(kStareTicks);
        }
        trip.pilot.shoot("stare");
        trip.pass({28, 24});
    }};

// Five consoles stand in the houses of the land, and a player who has played the two of the harbour's houses on his
// way through them plays the other three once the mere is behind him: Shione's friend's in the town, and Mireth's and
// the farmhouse's in the village, where the Catwalk sets him down.
const SideLeg kTheConsoles{
    202, "the consoles", {}, {}, {medalWon(Medals::videoGames, "every console's sign read")}, [](Journey& trip) {
        trip.pass({120, 125, 124, 123, 114, 111, 110, 109, 185});
        trip.walker.use("sign2");
        trip.pass({109, 110, 111, 114, 123, 124, 125});
        trip.byCats("cat9", "cat7", "cat8", [&trip] {
            trip.pass({68, 173});
            trip.walker.use("sign0");
            trip.pass({68, 66, 64, 62, 63, 175});
            trip.walker.use("sign0");
            trip.pass({63, 62, 60});
        });
        trip.pass({120, 189});
    }};

// The harbour's outfitter sells the heaviest of his stock dear, and a party back from the mere has the gold for all of
// it: the salt camp's warp cat sets it down two screens from his door.
const SideLeg kTheFirstOutfitter{208,
                                 "the first outfitter",
                                 {},
                                 {},
                                 {medalWon(Medals::bestCustomer, "the first outfitter's stock bought")},
                                 [](Journey& trip) {
                                     trip.pass({120, 125});
                                     trip.byCat("cat9", "cat2", [&trip] {
                                         trip.pass({36, 35, 157});
                                         trip.walker.use("shop0");
                                         buyEveryPiece(trip.pilot);
                                         trip.pass({35, 36, 32});
                                     });
                                     trip.pass({120, 189});
                                 }};

// A player who catches every kind of foe that a box could keep carries a full row of summons long before the Gullet
// is behind him, and looks them over on the summons page, whose medal a full set wins.
const SideLeg kTheSummonsBook{228,
                              "the summons book",
                              {},
                              {},
                              {medalWon(Medals::notPets, "a full set of summons looked over")},
                              [](Journey& trip) { lookOverSummons(trip.pilot); }};

// A player who has never carried a fallen friend off to the bench, in place of waking him where he lies, does it at the
// mouth, where the row falls often enough, for the medal that it gives.
const SideLeg kTheBench{297, "the bench", {}, {}, {}, [](Journey&) { benchTheFallenOnce = true; }};

}  // namespace
}  // namespace vm::dev
