#pragma once

#include "clips/target_mc.h"

namespace vm {

// One action of a hero's figure, played for the hero, for a foe in that hero's shape, or for a summoned double.
class PlayerMC : public TargetMC {
public:
    bool hideMouth = false;  // something worn covers it
    bool openMouth = false;

    using TargetMC::TargetMC;

    void stand() override;
    // Aims the next move at the middle of the stage.
    void getJumpXY();
    // The name of the hit effect of Whiskett's weapon; plays the sound that goes with it.
    std::string_view getElementEffect();
    // Ends a big hit: the hero gets up again, or is pushed out for a standby hero.
    void getHit2();
    void changeEquips();

    // Whether one of that hero's flairs covers the mouth.
    static bool wearsMask(int heroNumber);
};

}  // namespace vm
