#pragma once

#include "battle_screen/battle_menu.h"

namespace vm {

// What the player presses to aim a command: a sight on one fighter or a ring around a group. It is also the mark on a
// hero who could take the turn instead.
class TargetButton : public Clip {
public:
    enum class Shape { SIGHT, CHOICE, RING, SWAP };  // CHOICE: a sight while the command offers two forms

    TargetButton(BattleMenu& menu, Shape shape, Target* target, bool alternative = false,
                 BattleMenu::Ring ring = BattleMenu::Ring::NONE);

    const Shape shape;
    const Ptr<Target> target;  // empty for a ring
    const bool alternative;
    const BattleMenu::Ring ring;

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    void press(bool held);
    void showTooltip();

    BattleMenu& menu_;
    bool hot_ = false;
    Task longPress_;
    long long madeAt_;
};

}  // namespace vm
