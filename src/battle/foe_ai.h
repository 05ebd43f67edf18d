#pragma once

#include "battle/element.h"
#include "battle/ptr.h"

#include <vector>

namespace vm {

class Foe;
class Player;
class Target;

// How foes choose whom to strike, and with what. The target functions set Battle::action.target.
namespace FoeAI {

// The heroes, each 1, 2, 4 or 8 times by how much the element would hurt; with `single`, only the weakest.
std::vector<Player*> getPlayersWeakTo(Element element, bool single = false, bool includeLoved = false,
                                      bool selectedOnly = false);
void targetRandomPlayerWeakTo(Element element);
void targetPlayerWeakestTo(Element element);
Element getBestElement(const std::vector<Element>& elements);
Element getBestElementVsSingle(const std::vector<Element>& elements);
void targetLastAttackerOf(const Target& fighter);
void targetWeakPlayer(int percent);
Ptr<Player> targetStrongestPlayer();
Ptr<Player> getBestDispelPlayer(int threshold = 800);
Ptr<Target> getBestRecycleTarget(int threshold = 800);
bool arePlayersBuffed(int threshold = 2400);
bool isFoeDebuffed(const Foe& foe, int threshold = 600);
double getStatusScore(const Foe& foe);
// Plays the element's hit effect on the selected target.
void makeEffectOfElement(Element element);

}  // namespace FoeAI
}  // namespace vm
