#pragma once

// The arcade bosses: twelve cabinet bosses who have climbed out of their screens into the arcade, fought several at a
// time in their own rooms and one after another in the rush. One clip family plays all twelve and tells them apart by
// look; each boss's numbers, turns and moves are in a file of its own, and so is its drawing. This is what they share.

#include "battle/background_ids.h"
#include "foes/boss/boss.h"
#include "text/text.h"

namespace vm::family::arcade {

// The looks, by skin. No boss wears 9; the pumpkus turns angry and the totom loses body parts as they are beaten.
inline constexpr int kGlob = 1, kBosh = 2, kRobo = 3, kSnek = 4, kChair = 5, kTreagure = 6, kGuoye = 7, kMaw = 8,
                     kPumpkus = 10, kAngryPumpkus = 11, kPhoenix = 12, kMermaid = 13, kTotom = 14, kTotomCracked = 15,
                     kTotomBroken = 16;

// Every clip of every arcade boss is this prefix and the action.
inline constexpr std::string_view kPrefix = "Arcade";

// What every arcade boss is before its own numbers: the shared clips at full size, and the great foes' scaling on top
// of its level, from the base level given.
FoeRecord bossFrame(int levelBoostBase);

// In the arcade rush the boss brings its own cabinet's screen as the battle's background, to which later resets return.
Move bringsBackground(int background);

// A roll from 0 up to count - 1, each as likely.
inline int roll(int count) { return randomInt(count); }

// Another living hero than the one aimed at; the same one when none other stands.
inline void turnToAnotherHero() { Battle::action.target = Battle::randomPlayerButNot(Battle::action.target.get()); }

// Offers one line of a boss's own list.
inline void speak(const BanterList& list, int line) { Text::speech(list[line]); }

// Plays an action after fixing the approach point on the hero aimed at.
void stepUpAndPlay(Foe& foe, Action action);

// The arcade's own lines that the clips speak.
namespace lines {
inline constexpr int kCoinIn = 0;         // a boss enters
inline constexpr int kSummonArrives = 18;  // a captured boss enters for the heroes
inline constexpr int kSummonAway = 19;     // the same, outside any of the old games
}  // namespace lines

}  // namespace vm::family::arcade
