/*
 * Turns the parent's current frame into a frame of the effect and draws the effect there, fading
 * it when it is taken away early.
 */
#include "art/effect_view.h"

#include <algorithm>

#include "runtime/random.h"

namespace vm {

EffectView::EffectView(std::string_view effectName) : effect(findEffect(effectName)) {
    if (!effect) throw Fault("no effect named " + std::string(effectName));
    scene.seed = looksRandom().next();
    stop();
}

std::vector<std::string> EffectView::soundsNow() const {
    return effectSounds(*effect, frameNow(), scene);
}

void EffectView::draw(DrawList& list, const DrawState& state) const {
    // The scene's places lie in the space that the parent stands in.
    const Matrix placed = parent() ? parent()->matrix() * matrix() : matrix();
    // With the end on parent frame 20, frame 16 leaves 4 and is still opaque, while frame 18
    // leaves 2 and gives 0.5.
    const int framesLeft = endFrame - (frameNow() + firstFrame - 1);
    const bool cutShort = endFrame > 0 && effect->length + firstFrame - 1 > endFrame;
    const double opacity = cutShort ? std::clamp(framesLeft / 4.0, 0.0, 1.0) : 1;
    drawEffect(*effect, frameNow(), scene, list, state.nested({}, opacity), state.matrix * placed.inverted());
}

// An effect begun on parent frame 5 stands on its frame 1 there.
int EffectView::frameNow() const {
    return (parent() ? parent()->currentFrame() : 1) - firstFrame + 1;
}

}  // namespace vm
