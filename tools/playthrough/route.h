#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "playthrough/friendships.h"
#include "playthrough/housekeeping.h"
#include "playthrough/pilot.h"
#include "playthrough/walker.h"

namespace vm::dev {

// One run through the story, as the legs of the route see it.
class Journey {
public:
    explicit Journey(Run& run);

    Pilot pilot;
    Walker walker{pilot};

    // Whom the player keeps together in the row, before every battle, unless a leg chooses the row itself.
    Fondness fondness;

    // The skills to learn as the AP comes in; see `study`. A later leg adds to it.
    std::vector<Spell*> syllabus;

    // Goes through these screens in turn, doing all that can be done on each; see `Walker::explore`.
    void tour(std::initializer_list<int> maps);

    // Goes through them and does only what it must.
    void pass(std::initializer_list<int> maps);

    // Goes up to the Catwalk by this screen's warp cat and down by another, does the errand there, which ends back on
    // that cat's screen, and comes back the same way: a side leg's trip to somewhere far behind.
    void byCat(const std::string& here, const std::string& there, const std::function<void()>& errand);

    // The same, down by one warp cat and back up by another, for an errand that ends on that other cat's screen.
    void byCats(const std::string& here, const std::string& downBy, const std::string& upBy,
                const std::function<void()>& errand);

    // Fights a camp off the way that may be too much for the party: the game is saved before it, and if the party
    // falls, the save is loaded, and it is met again up to so many tries in all; then the road goes on without it, and
    // without what lies behind it.
    // Says whether the camp was beaten.
    bool riskyFight(const std::string& foe, int tries = 1);
    // The same for a battle that is never won, only left, such as the endless one: it is met again until what the
    // party came for holds.
    bool riskyFight(const std::string& foe, int tries, const std::function<bool(const FightReport&)>& done);
    // From here on, every camp that the walker meets of itself is met on a save, again if it fells the party, and left
    // be if it does so every time.
    void meetCampsOnASave();
    // The same for one errand, before the road meets every camp so.
    void meetCampsOnASave(const std::function<void()>& errand);

    // Brings these heroes, in this order, into the row, and keeps it so for the rest of the leg: a row chosen for a
    // boss or a camp outweighs the friendships.
    void field(const std::vector<std::string>& row);
    void endLeg() { rowChosen_ = false; }

    // Ends the run unless the story is as it should be.
    void expect(bool holds, const std::string& what) const;

    // Ends the run unless the last battle was this one, and says how it went.
    void expectFought(const std::string& formation) const;

    // The same, and fails the run, going on, unless that battle was long and dangerous enough for a boss. On the
    // thorough road, whose side legs make the party stronger, a boss of the main road that is no match is only told.
    void expectRealFight(const std::string& formation) const;

    // The same for a boss that the main road leaves be, saying also who came lowest. One whose rules make it mild for
    // a party that plays it as they ask says how, and is then only told if it was no real fight.
    void expectOptionalBoss(const std::string& formation, std::string_view mildWhen = {}) const;
    // The same for one that the walker met of itself, on a save as it meets a camp, on its way to something else.
    void expectOptionalBossMet(const std::string& formation) const;
    // Of a boss that was met and is still unbeaten, tells how each meeting went.
    void tellUnbeaten(const std::string& formation) const;

    // The main road with its side legs.
    bool thorough = false;

private:
    void checkRealFight(const std::string& formation, bool strict) const;
    void judgeRealFight(const FightReport& fight, bool strict, std::string_view mildWhen = {}) const;

    bool rowChosen_ = false;
};

// From the Gullet's road by the last camp's warp cat down to another cat's screen, for an errand that ends back on that
// screen; then the party rides the lift down to the Gullet's road again. The far dungeons are reached so.
void fromTheGullet(Journey& trip, const std::string& cat, const std::function<void()>& errand);
// The same, down by one cat and back up by another, for an errand that ends on that other cat's screen.
void fromTheGullet(Journey& trip, const std::string& downBy, const std::string& upBy,
                   const std::function<void()>& errand);

// From the Stonefall's foot by the rift, which opens again for one who comes back, up the Gullet to the shelf before
// the mouth.
void upThroughTheRift(Journey& trip);

// Lights a screen's torches, from "torch0" on, with the candle.
void light(Journey& trip, int torches);

// From the shelf before the mouth down through the Stonefall to the town's lanes, for an errand that ends there, and
// back up to the shelf: a side leg's trip once the provisions are laid in.
void fromTheShelfToTown(Journey& trip, const std::function<void()>& errand);

// A point that the story must have come to before a leg can start, which an earlier leg brings it to.
struct Milestone {
    std::string what;  // such as "the zombie hydra beaten"
    std::function<bool()> reached;
    // Whether one thorough game must have come to it by the leg's turn: a side leg passed by for want of it is then a
    // problem, not only told.
    bool owed = false;
};

// A stretch of the story. Defining one adds it to the playthrough, which plays them in the order of their numbers; a
// leg slotted in between two that follow on each other takes a number between theirs.
// The road ends, for now, before the first leg that needs something still pending: lines of content/pending.txt
// such as "map 18" or "foe NormalTovrek".
struct Leg {
    Leg(double number, std::string name, std::function<void(Journey&)> play) : Leg(number, std::move(name), {}, play) {}
    Leg(double number, std::string name, std::vector<std::string> needs, std::function<void(Journey&)> play)
        : Leg(number, std::move(name), std::move(needs), {}, std::move(play)) {}
    // The road also ends before a leg whose milestone has not been reached when its turn comes.
    Leg(double number, std::string name, std::vector<std::string> needs, Milestone after,
        std::function<void(Journey&)> play);
};

// What a side leg must leave behind it: a boss won, a reward arrived, a quest closed.
struct Proof {
    std::string what;  // such as "quest closed: Molly's pots"
    std::function<bool()> holds;
};

// A second go at a side leg whose proofs did not all hold, further down the road where it passes by again, as a player
// comes back to what was too much for him, stronger. It is played only if the go before fell short, and must prove
// what the first should have; a leg may name several, each further on.
struct SecondGo {
    double number;  // slots it in, as a side leg's number does
    std::function<void(Journey&)> play;
};

// A stretch off the main road, played only by the thorough road (`playthrough --only thorough`). Its number slots it
// between the main road's legs, where a player would first be strong enough for it. A side leg that needs something
// still pending, or a milestone not reached, is passed by, and the road goes on.
struct SideLeg {
    SideLeg(double number, std::string name, std::vector<std::string> needs, Milestone after, std::vector<Proof> proves,
            std::function<void(Journey&)> play);
    SideLeg(double number, std::string name, std::vector<std::string> needs, Milestone after, std::vector<Proof> proves,
            std::function<void(Journey&)> play, SecondGo again);
    SideLeg(double number, std::string name, std::vector<std::string> needs, Milestone after, std::vector<Proof> proves,
            std::function<void(Journey&)> play, std::vector<SecondGo> later);
};

}  // namespace vm::dev
