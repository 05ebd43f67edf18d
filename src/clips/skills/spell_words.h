#pragma once

#include "clips/script.h"

// Further words for the scripts of skill clips, beside those of clips/script.h.
namespace vm::script {

// The figure markers that a clip can aim at.
inline constexpr int kFeet = 1, kFront = 2, kBody = 3, kHead = 4;

// A skill clip's first frame: where it plays, and whom its hits reach.
Cue onTarget(int marker);  // whichever side the target is on
Cue onCentre(int wideSpacing = 0);
Cue overStage();  // hits the opponents
Cue overFoes();   // the same, and moves out with them on a wide screen
Cue overEveryone();
// A projectile stays where it was made, and sets off by itself.
Cue launchAt(int marker);

Cue endAt(int frame);

// Strikes on all of these frames with the multi-hit option, on the last one alone without it. The last blow is final.
Cue series(std::initializer_list<int> frames, Step blow);
// For clips whose one blow without the option falls on another frame: `flurry` strikes only with it, `single` only
// without.
Cue flurry(std::initializer_list<int> frames, Step blow);
Cue single(int frame, Step blow);

// The blow, on this clip's own target although a chain has moved on.
Step own(Step blow);
// The hit function, or an effect of this summon if the clip plays for a summon.
Step hitOr(std::string_view function, std::string_view summon, int effectNumber = 2);

Cue shakes(std::string_view size, std::initializer_list<int> frames);
// Take every figure off the screen for a scene, and put them back.
Step hideAll();
Step showAll();
// The arcade's announcer comments, in the arcade only.
Step announce(int line);

Condition flashesOn();
Condition castByHero(int heroNumber);
Condition targetIsHero();
Condition targetIsHero(int heroNumber);

}  // namespace vm::script
