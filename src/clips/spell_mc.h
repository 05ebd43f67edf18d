#pragma once

#include "battle/action.h"
#include "battle/target_kind.h"
#include "clips/target_mc.h"

namespace vm {

struct Spell;

// A skill, hit effect, projectile or flash. It acts for the action's caster and is busy from its making until its k().
class SpellMC : public TargetMC {
public:
    // Mirrors the next clip that runs init(), as if a foe had cast it.
    static inline bool extraFlip = false;

    // The battle's action as init() found it, reaching as far as the clip does. It stays as it was while chains and
    // foes' scripts move the battle's own on to other targets.
    Action placedFor;
    Point spellcenter;      // what placement and moves bring onto the target
    double OX = 0, OY = 0;  // where resetXY leads
    int pointNumber = 1;    // the target's marker that setXY aims at
    bool skipPositioning = false;
    int aim = 0;
    int flip = 1;

    explicit SpellMC(const ClipScript& clipScript);
    // Makes the clip of this name, on top of the stage and busy, without running its first frame. An unknown name is a
    // fault unless the clip is pending; either way the result is empty.
    static Ref<SpellMC> create(std::string_view clipName);

    // Places the clip on its target or over the stage, and sets the kind of its hits.
    void init(TargetKind kind, int aimPoint = 0, int wideSpacing = 0);
    // Starts the next clip of a chain, if a chain is running and has a target left.
    void nextSpell(bool forSummon = false, Spell* record = nullptr);
    void k() override;

    void setXY() override;
    void resetXY() override;
    // Brings a clip that is still at the origin onto the target's marker.
    void positionOnTarget(double dx = 0);
    void gotoTargetDepth();
    void gotoUserDepth();
    void gotoBackLayer();
    void randomizeRotation();
    void randomizeXY();

    // Send the acting hero home.
    void jumpBack();
    void resetBack();
    bool drainage() override;
    bool drainage2();

protected:
    Point contactPoint() const override { return spellcenter; }

private:
    void centreOnTarget();
};

}  // namespace vm
