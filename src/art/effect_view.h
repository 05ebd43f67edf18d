#pragma once

#include "art/effect.h"
#include "runtime/clip.h"

namespace vm {

// Shows an effect at the frame on which its parent stands. Nothing is worked out until it is drawn.
class EffectView : public Clip {
public:
    EffectScene scene;
    int firstFrame = 1;  // the parent's frame on which the effect begins
    int endFrame = 0;    // the parent's frame on which it is taken away, if known; it fades out just before

    // Throws if there is no such effect.
    explicit EffectView(std::string_view effectName);

    // The sounds that begin on the parent's present frame. The view itself plays none.
    std::vector<std::string> soundsNow() const;

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    int frameNow() const;

    const Effect* effect;
};

}  // namespace vm
