#pragma once

#include <array>

#include "battle_screen/battle_menu.h"
#include "widgets/button.h"
#include "widgets/icon.h"

namespace vm {

// The six commands of a hero's turn; while one is being aimed, its name and the button that cancels it.
class CommandMenu : public Panel {
public:
    CommandMenu(BattleMenu& menu, bool limitReady);

    bool aiming() const { return aiming_->visible; }
    void showChoosing();
    void showAiming(const SelectedSkill& command);
    // Says what to press once the targets are laid out: a single fighter, or a ring around a whole side.
    void askFor(bool ringsOnly);

    // Lights the button of the open menu.
    void mark(BattleMenu::Menu open);

private:
    BattleMenu& menu_;
    Ref<Clip> choosing_, aiming_;
    Ref<Label> hint_;
    std::array<Ref<Button>, 6> buttons_;
};

// A command as icons and tooltips take it, and the mode of its icon.
Record recordOf(const SelectedSkill& command);
IconMode iconModeOf(const SelectedSkill& command);

// Whether the hero's attack command offers limit breaks.
bool isLimitReady(const Player& hero);

}  // namespace vm
