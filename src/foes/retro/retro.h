#pragma once

// What every foe of the old games replayed in the data bunker shares: how its turn opens, how it answers a blow, what
// it says when it fights for the party, and the background it brings with it in a rush. Each game's foes build on this
// with the words of foes/family.h.

#include "foes/family.h"

namespace vm::family::retro {

// Opens a turn: the foe aims at any hero, loved ones too, or at whoever draws every blow. False if the foe leaves or
// may not act, and the turn is over.
bool startTurn(Foe& foe);

// A counter: unless the foe is dead (or, for a magic one, syphoned), it turns on whoever struck it and plays the action.
Move counter(Action action, bool unlessSyphoned = false);

// What these foes have in common before any of their own numbers: none can be turned invisible or enchanted, and the
// surrender of the capture rules never reaches them.
FoeRecord commonRecord(FoeRecord family);

// The line that every one of them says as it is summoned, in a battle that is not itself one of the old games.
Step summonLine();

// A hit frame that plays only with the multi-hit option. Unlike the other foes' extra hits it is a full blow: every
// hit of these foes may leave its status and draw a counter.
Step extraBlow(Step blow);

// In the named rush, a foe built in battle shows the background of its own old game from then on.
void bringBackground(int rush, int background);

}  // namespace vm::family::retro
