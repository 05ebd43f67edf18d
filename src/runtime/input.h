#pragma once

#include <cstdint>
#include <functional>

#include "runtime/geometry.h"

namespace vm {

class Clip;

// What the pointer can tell a clip. All but the two roll events go to the clip under the pointer and then to each
// clip above it in the tree.
enum class Event : std::uint8_t {
    Press,
    Release,         // let go over this clip, wherever the press was
    Click,           // pressed and let go on this clip
    ReleaseOutside,  // pressed on this clip, then let go elsewhere or turned into a swipe
    Drag,            // moved while a press on this clip is held
    Move,
    RollOver,  // a finger rolls over as it lands, and out as it lifts
    RollOut,
    RightClick,
    Swipe,  // a quick stroke of a finger that no `Drag` handler took
    Wheel,
};

struct PointerEvent {
    Point position;  // in stage coordinates

    // Drag: the way since the press. Swipe: the direction, -1, 0 or 1 on each axis. Wheel: notches, down is positive.
    Point offset;
    bool touch = false;
    Clip* target = nullptr;  // the listening clip under the pointer, or the root
};

using PointerHandler = std::function<void(const PointerEvent&)>;

// The keys that edit a text field.
enum class EditKey { Backspace, Enter, Escape };

}  // namespace vm
