#pragma once

#include <string>

#include "battle/keys.h"
#include "runtime/clip.h"

// The names of the pictures of the game's keys, for `addSprite` and `picture`.
namespace vm {

std::string iconOf(Element element);
std::string iconOf(Status status);
std::string iconOf(Stats stat);
std::string iconOf(TargetKind target);

// A stat with an arrow. The markers by which skills name their effect get the stat that they raise.
std::string buffIconOf(Stats stat, bool raised = true);

// Adds the icon of a stat, which names itself when it is pointed at. Its own name is the key and "i".
Clip& addStatIcon(Clip& parent, Stats stat, Point centre, double size);

// The name of a status resistance group in the current language.
std::string resistanceName(Status group);

}  // namespace vm
