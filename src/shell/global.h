#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "battle/element.h"

namespace vm {
class Clip;
class TextField;
}  // namespace vm

// Small values that rules and clips leave for each other. None is saved.
namespace vm::Global {

inline Element element = Element::NONE;  // of the attack being shown
inline bool battleMode = true;           // the battle has a special EXP style
inline int pushedPlayer = 0;             // the slot that a push-out move throws out
inline int stealcount = 0;               // steal pop-ups shown this turn
inline bool drainFlag = false;           // the last hit drains HP to its sender
inline bool oblivion = false;            // everything has been wiped out; never cleared
inline bool catchTip = false;            // a foe of this wave has been caught before

// What clips are to show.
inline int itemIcon = 1;
inline int circle = 1;
inline int arrow = 1;

inline int bounce = 0;  // pokes at the fighters

// Puts every value back to what a launch has, with those that rooms keep for themselves.
void resetToDefaults();

// A value that belongs to one room, a foe family or a map, lives there; this puts it back with the others at launch.
// Declared beside the value, in its header, so that whatever uses the value also brings its reset:
//     inline const Global::ResetAtLaunch kForgetEntries{[] { entries = 0; }};
class ResetAtLaunch {
public:
    explicit ResetAtLaunch(void (*reset)());
};

// SetStrings::translate, keeping the length in `SetStrings::textLength`.
void translate(TextField& tf, std::string_view sn, int si = 0, std::string_view ext = {}, bool ver = false,
               std::string_view beg = {}, bool stretch = false, bool smartShrink = false);
void resize(TextField& tf, int si = 0);

// Shrinks a field's text until it takes one line, or can get no smaller.
void smartShrink(TextField& tf);

void playSound(std::string_view name);

// Stops a clip and everything in it.
void stopAllChildren(Clip& clip);

// Stops a clip and its own children on their first frames.
void frame1AllChildren(Clip& clip);

// Stops an idle animation that should not run: with idle animations off, in a paused fighter, or in a portrait.
void nestedAnimation(Clip& clip, bool skip = false);

// Sets `element` to that of the weapon of hero 1 to 5.
void getWeaponElement(int heroNumber);
inline void getSwordElement() {
    getWeaponElement(1);
}
inline void getStaffElement() {
    getWeaponElement(2);
}
inline void getGunElement() {
    getWeaponElement(3);
}
inline void getBowElement() {
    getWeaponElement(4);
}
inline void getCatElement() {
    getWeaponElement(5);
}
void setRandomElement();

// The glow of Dravik's sword, and the colour of `element`.
std::optional<std::uint32_t> getWeaponColor();
std::optional<std::uint32_t> getElementColor();

}  // namespace vm::Global
