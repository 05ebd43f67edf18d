#pragma once

#include "widgets/panel.h"

namespace vm {

class Player;
struct Spell;

// The details of a skill as it is at this moment, in the hands of one hero.
class SkillDisplay : public Panel {
public:
    static constexpr Point kSize{386, 322};

    SkillDisplay(Point topLeft, Spell& skill, const Player& hero);

    // Colours whatever differs from the card of the level before.
    void highlightChangesFrom(const SkillDisplay& before);
};

}  // namespace vm
