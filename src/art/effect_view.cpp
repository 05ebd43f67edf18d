#include "art/effect_view.h"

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
    drawEffect(*effect, frameNow(), scene, list, state, state.matrix * placed.inverted());
}

int EffectView::frameNow() const {
    return (parent() ? parent()->currentFrame() : 1) - firstFrame + 1;
}

}  // namespace vm
