#pragma once

// All that a family's file needs: the words for records, moves, turns and clips. docs/content/foes.md walks through one.

#include <initializer_list>
#include <string_view>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/foe_ai.h"
#include "battle/foe_moves.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "capture/catch_rates.h"
#include "clips/foe_mc.h"
#include "clips/script.h"
#include "foes/foe_look.h"
#include "items/items.h"
#include "runtime/random.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/spells.h"

namespace vm::family {

using namespace moves;
using namespace script;

// ---- Turns

// The name of a clip of the foe's figure, such as "attack1".
using Action = std::string_view;

// A fresh draw that comes true with this probability.
inline bool chance(double probability) { return random01() < probability; }

// One of these, each as likely; list one twice to double its odds.
Action anyOf(std::initializer_list<Action> actions);

// True when every hero who could be struck is loved, so that the turn began without a target.
inline bool noTarget() { return !Battle::action.target; }

// Berserk or syphoned: the two statuses that keep most foes from anything clever.
inline bool keptToBlows(const Foe& foe) { return foe.has(Status::BERSERK) || foe.has(Status::SYPHON); }

// Whether there is a target and it has this status.
inline bool targetHas(Status key) { return Battle::action.target && Battle::action.target->has(key); }

// How much the heroes, loved ones included, have to fear from an element: 0 if all resist it, 2 for each who is neutral.
inline int weaknessTo(Element element) { return static_cast<int>(FoeAI::getPlayersWeakTo(element, false, true).size()); }

// Gives up, to leave at the start of the next turn. Foe::giveUp() does the same and flinches.
inline void surrender(Foe& foe) { foe.gain(Status::SURRENDER, 99); }

// Gives up and leaves at once.
void bolt(Foe& foe);

// ---- Moves

// Runs the move on the hard difficulties only.
Move onHard(Move move);

// One of these moves, each as likely.
Move anyMove(std::vector<Move> choices);

// Turns to the hero that the picker gives, then runs the move: `aimedAt(Battle::extraRandomPlayer, strike(12))`.
Move aimedAt(Ptr<Player> (*picker)(), Move move);

// The usual picker: any living hero, loved or not.
inline Ptr<Player> anyHero() { return Battle::randomPlayer(); }

// Turns to the hero in the slot that the clip names, counting from 1, and runs the move if that hero is there and alive.
Move onNamedSlot(Move move);

// Shows a hit effect on whomever the foe aims at, or on every hero.
Move showEffect(std::string_view effect);
Move showOnEachHero(std::string_view effect);

// Casts a skill's clip on each living hero in turn.
Move castOnEach(Spell& skill);

// A hit that is written out in full, on whomever the foe aims at, or on every hero of the active row.
inline void send(const HitStats& hit) { Skills::customFoeAttack(hit); }
void sendToAll(const HitStats& hit);

// A spell of one element over the whole row.
inline Strike breath(double power, Element element) { return magic(power).element(element, 100).on(TargetKind::ALL_ENEMY); }

// Shakes the ground under every hero.
inline Move poundGround(double power) {
    return [power](Foe&) { Skills::groundPound(power); };
}

// Raises one of the foe's own stats, or that stat of the whole wave.
Move raise(Stats stat, Amount degree);
Move raiseWave(Stats stat, Amount degree);

// Lowers a stat of every hero of the active row, without damage.
Move lowerHeroes(Stats stat, Amount degree, int chance = 100, double accuracy = 100);

// A counter that aims at the last attacker and plays one of these actions, unless the foe is dead.
Move retaliateWithAny(std::vector<Action> actions);

// The usual counter, with another action for when the foe is syphoned.
Move counterWith(Action usual, Action whenSyphoned);

// Adds a quest's item to the drops: certain when the foe is beaten, and likely enough to be stolen.
void addQuestDrop(Foe& foe, Item& item);

// ---- Clips

template <class... Steps>
Step foeOnly(Steps... steps) { return unless(isSummon(), steps...); }

template <class... Steps>
Step summonOnly(Steps... steps) { return when(isSummon(), steps...); }

// Going to the target and coming back, gathering speed and slowing down again.
inline Step glideTo(double dx, int frames) { return approach(dx, frames, Ease::inOut); }
inline Step glideHome(int frames) { return goHome(frames, Ease::inOut); }

// The same way back, but a summon carries on at its height to this place beyond the stage.
Step glideHomeOrOff(double beyond, int frames);

// A hit effect on every living opponent.
inline Step onEachHero(std::string_view effect) { return makeMagic(effect, 0, 0, true); }

// Whether the figure has just dodged something other than a capture.
Condition dodgedAHero();

// What the heroes say when one of them has missed a nimble foe.
Step remarkOnMiss();

// A foe that its formation has stood on its head.
Condition upsideDown();

// What the heroes say as the foe enters: these steps, unless it stands on its head, which is all they talk about then.
Step greetingOr(Step usual);
template <class... Steps>
Step greeting(Steps... steps) { return greetingOr(all(steps...)); }

// Plays the sound at the skin's place in the list; skins count from 1.
Step soundOfSkin(std::initializer_list<std::string_view> sounds);

// Ends the action by coming back in through the entrance clip, from its start or from "intro2".
inline Step reenter(Action from = "intro2") { return animate(from); }

}  // namespace vm::family
