// Where a battle clip stands, how it moves, and what it is drawn above.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/player.h"
#include "clips/target_mc.h"
#include "skills/skills.h"

namespace vm {

double TargetMC::getX(int marker) const {
    // Scale and place only, without rotation: a marker at 40 on a clip at x = 300 with scaleX = -1
    // is at 260.
    return points.at(marker).x * scaleX + x;
}

double TargetMC::getY(int marker) const {
    return points.at(marker).y * scaleY + y;
}

void TargetMC::setXY() {
    // The fallback is written into the action, so later steps aim at the same hero.
    if (!Battle::action.target) Battle::action.target = Battle::player(0);
    aimAt(*Battle::action.target, 2);
}

void TargetMC::aimAt(const Target& target, int marker) {
    moveOut = true;
    // A standby hero has no figure; whatever aims at one stays where it is.
    const Ref<TargetMC> figure = target.clip();
    // Without a figure the goal is the clip's own contact point, so move finds no distance to
    // cover beyond dx.
    const Point goal = figure ? figure->matrix().apply(figure->points.at(marker)) : matrix().apply(contactPoint());
    X = goal.x;
    Y = goal.y;
}

void TargetMC::resetXY() {
    X = ox;
    Y = oy;
    moveOut = false;
}

void TargetMC::resetPosition() {
    setPosition(ox, oy);
}

void TargetMC::move(double dx, int frames, Easing easing) {
    Point goal{X + dx, Y};
    // Turns a goal for the contact point into one for the clip's position. With X = 500, the clip
    // at 300 and its contact point at 340, the clip glides to 460.
    if (moveOut) goal = goal + position() - matrix().apply(contactPoint());
    tween(x, goal.x, std::max(frames, 1), easing);
    tween(y, goal.y, std::max(frames, 1), easing);
}

int TargetMC::depth() const {
    return parent() ? parent()->getChildIndex(const_cast<TargetMC*>(this)) : -1;
}

void TargetMC::setDepth(int index) {
    // Index 0 is the background's, and nothing belongs behind that.
    if (parent()) parent()->setChildIndex(this, std::max(index, 1));
}

void TargetMC::swapLayer(bool inFront) {
    // resetLayer returns to this depth, except for a foe with a status display, which goes beneath
    // that display.
    originalDepth = depth();
    const Ref<TargetMC> other = Battle::action.target ? Battle::action.target->clip() : nullptr;
    if (other) setDepth(other->depth() + (inFront && !isSummon ? 1 : 0));
}

void TargetMC::resetLayer() {
    if (!isSummon && self && !self->isPlayer && self->statusDisplay && parent()) {
        setDepth(parent()->getChildIndex(self->statusDisplay) - 1);
    } else {
        setDepth(originalDepth);
    }
}

void TargetMC::summonOnTop(bool top) {
    if (isSummon) putOnTop(top);
}

void TargetMC::putOnTop(bool top) {
    if (top) {
        // Saved before rising; a second call with top set would save the raised depth instead.
        originalDepth = depth();
        moveToTop();
    } else {
        setDepth(originalDepth);
    }
}

}  // namespace vm
