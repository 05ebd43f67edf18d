#pragma once

#include "clips/heroes/gear_sounds.h"
#include "clips/heroes/hero_number.h"
#include "clips/player_mc.h"
#include "clips/script.h"
#include "shell/flags.h"
#include "text/text.h"

namespace vm {
struct Medal;
}

// The words that only the heroes' clips need. A hero's clips also play that hero as a story foe, as an evil double and
// as a summoned double. Faces, hair and bowstrings are not scripted: they belong to the poses.
namespace vm::script {

Condition evilDouble();
Condition storyFoe();
Condition foeIn(int battleEvent);
Condition hpBelow(double percent);

// A double that the party has scanned before, met in the first quest.
Condition rematch();

// The first frame of an entrance: tells the figure and its controller which hero it is, and whether a double.
Step becomeHero(int hero);
// The same for a hero who is carried in, and so never plays the entrance.
Step carriedHero(int hero);
// The rest of a stand clip, which the menus also show without a controller.
Step standAs(int hero);
Step coverMouth();
Step setSkin(int skin);

// Glides until the figure is `gap` short of its target, from whichever side it fights on.
Step stepUp(double gap, int frames);
Step aimAtMiddle();
// Starts the selected skill again, now that its user has jumped into place.
Step skillAfterJump();

Step castSpell();
// A foe makes the move; the hero casts the selected skill.
Step castOrMove(std::string_view move = {});
// The hero's weapon may cast its bonus skill; a foe makes its own follow-up.
Step followUp(double factor = 1);
Step changeEquips();
Step showCircle();

// k for anyone but a hero, who may first steal (`finish` only) and may drain instead.
Step finish();
Step finishDraining();
Step getHit2();
Step turnToIce();
// The end of a flight: a summon is over, a foe is gone, a hero may be swapped for one on standby.
Step leave();
Step draggedOff();

Step pickDeathFace(int first, int last);
Step pickGrave(int first = 2, int last = 9);
Step pickKitten();
Step wakeNestedAnimations();
Step award(Medal& medal);
Step doubleBeaten(Medal& medal, Flag& flag);

// A sound that only a double makes.
Step voice(std::string_view id);
// Lets a banter picker such as Text::hit comment on this hero, if it is the party's own.
Step remark(void (*picker)(int), int hero);
// The same whoever plays the clip.
Step remarkOnAnyone(void (*picker)(int), int hero);

}  // namespace vm::script
