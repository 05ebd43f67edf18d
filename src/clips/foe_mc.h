#pragma once

#include "clips/target_mc.h"

namespace vm {

class Foe;

// One action of a foe's figure, played for the foe or for its summon.
class FoeMC : public TargetMC {
public:
    using TargetMC::TargetMC;

    // The owner; empty for a summon.
    Ptr<Foe> foe() const;
    // Play a numbered sound in the voice of this figure's skin.
    void idolSound(int number);
    void gloopSound(int number);
};

}  // namespace vm
