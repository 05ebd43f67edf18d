#pragma once

#include "battle/damage_object.h"
#include "battle/ptr.h"
#include "skills/spell.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vm {

// A captured foe as a skill: its own clips play on the heroes' side, and their hit frames run its effects.
struct Summon : Spell {
    using Effect = std::function<void(Summon&, int variant)>;

    std::string fname;  // the foe class
    int SP = 1;
    int skin = 0;
    double graphicScale = 50;
    bool hidePlayers = false;
    bool equipped = false;  // stands in a party slot
    int bestiary = -1;      // its foe's place in Foes::FOES
    std::string nickname;   // the key for sorting by name
    std::string SpMC;       // the clip with which a chain goes on
    std::vector<std::string> animations;
    std::array<Effect, 4> effects;

    // Runs effect 1 to 4, if the summon has it. A few effects take a variant number from their clip.
    void effect(int number = 1, int variant = 0);
    // The hit that the record describes.
    DamageObject hit() const;
    // The player's name for it if there is one, else the foe's.
    std::string displayName() const;
    void updateName();
    // False while its foe is not built yet.
    bool exists() const { return !MC.empty(); }
    // The wanted skin if its foe can wear it, else the record's own.
    int skinOr(int wanted) const;
};

}  // namespace vm
