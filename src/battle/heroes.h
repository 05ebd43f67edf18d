#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace vm {

struct Equip;
struct Spell;

// What sets one hero apart from the others.
struct HeroRecord {
    // At level 0.
    struct BaseStats {
        double HP, attack, magicAttack, defence, magicDefence, accuracy, evade;
    };
    // A null entry is an empty place.
    struct SkillSet {
        std::vector<Spell*> main, limit;
    };

    std::string_view graphicType;
    int skin = 1;
    Equip *weapon, *armor, *hat;
    BaseStats stats;
    std::array<Spell*, 3> berserkSkills{};
    // The game's own, then the three that developers choose with Debug::skillSet.
    std::array<SkillSet, 4> skillSets;
};

// Hero 1 to 5, or 0 for the weather's caster.
const HeroRecord& heroRecord(int heroNumber);

}  // namespace vm
