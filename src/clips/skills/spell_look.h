#pragma once

#include "art/effect_view.h"
#include "clips/clip_look.h"

namespace vm {

class SpellMC;
class Target;

// Shows the effect of a spell clip's own name, tells it who stands where, and plays its sounds.
class SpellLook : public ClipLook {
public:
    explicit SpellLook(SpellMC& clip);

    void refresh() override;

protected:
    SpellMC& clip;
    EffectView& view;
};

// Where everyone stands now, as the places of an effect that this clip aims at that target.
void describePlaces(EffectScene& scene, const TargetMC& clip, const Target* target);

// The options and the element of the action being shown, as an effect's tags and variables.
void describeAction(EffectScene& scene);

}  // namespace vm
