#pragma once

#include "battle/ptr.h"
#include "battle/selected_skill.h"
#include "battle/target_kind.h"

namespace vm {

class Target;

// One fighter's action as it is resolved: who acts, at whom, with what, and how far its hits reach. The chains and the
// foes' scripts move `target` and `reach` on between strikes, and a hit reads them as they stand when it lands.
struct Action {
    Ptr<Target> caster;
    Ptr<Target> target;
    SelectedSkill skill;
    TargetKind reach = TargetKind::NO_TARGET;
};

namespace Battle {

// The action being resolved. Nothing clears it when the action ends.
inline Action action;

}  // namespace Battle
}  // namespace vm
