#pragma once

#include "capture/catch_rates.h"

#include <string>
#include <string_view>

namespace vm {

class Clip;
class Foe;
class Player;

// Surrender and capture.
namespace Catching {

// What skills that frighten pass to considerSurrender.
constexpr double SKILL_BOOST = 1.3;
constexpr std::size_t MAX_NICKNAME_LENGTH = 18;  // characters, not bytes

inline double catchScore = 0;
inline int shakes = 0;             // wiggles the box has still to play
inline std::string currentFoe;     // the class caught last
inline bool bossDefeated = false;  // the boss of this wave is down, so the rest give up

// How easily a foe is caught; 100 catches. Without a foe it scores the capture under way and sets the wiggles.
int getCatchScore(const Foe* foe = nullptr);
// The score before the box's roll of 0.9 to 1.1 and a surrender's bonus; the thrower's luck counts if one is given.
double scoreBeforeRoll(const Foe& foe, const Player* thrower);
// The steps of a capture, called by the box's frames.
void earlyCatch(Clip& box);
void wiggle(Clip& box);
bool catchFoe();
void openDialogue();
void makeTired();

// Lets foes that are clearly outmatched give up.
void considerSurrender(double multiplier = 1, bool onlyTarget = false);
void setFoeName(std::string_view name);

}  // namespace Catching
}  // namespace vm
