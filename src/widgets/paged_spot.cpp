/*
 * Adds an unseen square that takes one press and then removes itself, or goes once the pointer
 * strays too far from where it was.
 */
#include "widgets/paged_spot.h"

namespace vm {

Clip& swallowOneMoreClickAt(Clip& layer, Point at) {
    Clip& spot = layer.add();
    spot.name = "pagedSpot";
    // The hit area needs the layer's units; the move test below compares stage positions, so it
    // keeps `at`.
    const Point local = layer.globalToLocal(at);
    spot.hitArea = Rect{local.x - kPointerStillWithin, local.y - kPointerStillWithin, 2 * kPointerStillWithin,
                        2 * kPointerStillWithin};
    spot.on(Event::Press, [&spot] { spot.remove(); });
    spot.onStageEvent(Event::Move, [&spot, at](const PointerEvent& moved) {
        if ((moved.position - at).length() > kPointerStillWithin) spot.remove();
    });
    return spot;
}

}  // namespace vm
