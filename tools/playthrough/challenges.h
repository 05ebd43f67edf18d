// The challenges on the cheats page, which make the foes harder and the party frailer, turned on and off there by a
// player after the medals that they give.
#pragma once

#include <span>
#include <string_view>

namespace vm::dev {

class Pilot;

// A challenge's switch on the cheats page, and the setting that it turns.
struct Challenge {
    std::string_view key;
    const bool& on;
};

// The three that the medals for battles won under them count: the foes' resistance raised, the party's lowered, and
// the foes' counter-attacks.
std::span<const Challenge> countedChallenges();

// All thirteen that the medal for a boss beaten under every challenge asks for together.
std::span<const Challenge> everyChallenge();

// On the cheats page, turns these challenges on, or off.
void turnChallenges(Pilot& pilot, std::span<const Challenge> challenges, bool on);

}  // namespace vm::dev
