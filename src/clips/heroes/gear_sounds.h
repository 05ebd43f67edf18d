#pragma once

#include <string_view>

#include "clips/clip_script.h"

// The sounds that depend on what a hero holds and wears.
namespace vm {

// The swing or shot of the weapon that hero 1 to 5 holds now, and the rustle or clank of the armour.
std::string_view weaponSoundOf(int hero, bool evilDouble);
std::string_view armorSoundOf(int hero, bool evilDouble);

namespace script {

Step weaponSound(int hero);
Step armorSound(int hero);
// The hum of a spell in the element of the action.
Step elementSound();
// One of the notes of Mireth's flute.
Step fluteSound();

}  // namespace script
}  // namespace vm
