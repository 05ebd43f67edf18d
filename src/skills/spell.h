#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/damage_object.h"
#include "battle/target_kind.h"
#include "runtime/enrolled.h"

namespace vm {

// One battle action other than an item: a hero's skill, a limit break, a tactic, a foe's move or a summon. Records
// live in `Spells` for the whole run and are compared by address.
//
// The lists hold one entry per level; a chance or degree list with a single entry serves every level. A form whose
// upgrade offers it as `alternative` goes on growing with that upgrade, so its lists are longer than its `AP`.
struct Spell {
    static constexpr HitBonus NONE = HitBonus::NONE;
    static constexpr HitBonus BERSERKABLE = HitBonus::BERSERKABLE;
    static constexpr HitBonus STATUS_DAMAGE = HitBonus::STATUS_DAMAGE;

    // True while a summon's action is being resolved.
    static inline bool SUMMON = false;

    std::string key;        // its name in `Spells`, and the name of its icon
    std::string SID = key;  // the key of its texts
    int icon = 0;

    Stats type = Stats::ATTACK;                 // ATTACK, MAGIC_ATTACK, or NONE for no scaling
    TargetKind target = TargetKind::ONE_ENEMY;  // narrowed while the skill is being cast, then put back
    Element element = Element::NONE;
    int elementDegree = 100;
    std::vector<double> damage;
    Status statusEffect = Status::NONE;
    std::vector<int> statusChance{0};  // 0 with a status: the hit function gives it without a roll
    std::vector<int> statusDegree{0};
    Stats buffEffect = Stats::NONE;
    std::vector<int> buffChance{0};
    std::vector<int> buffDegree{0};
    int accuracy = 100;
    int critical = 10;
    int randomness = 10;
    bool statusOnly = false;
    HitBonus bonus = HitBonus::NONE;

    std::vector<int> AP;  // entry i buys level i + 1; empty on what cannot be learned
    std::vector<int> MP{0};
    int cooldownTime = 0;  // n keeps the skill unusable for the next n - 1 rounds

    std::string MC;                       // its clip; empty when the hero's own action strikes
    std::vector<std::string> animation;   // one label for all, or one per hero (empty: that hero cannot equip it)
    std::vector<std::string> animation2;  // one label per hero, without gaps; played in place of `animation`
    bool jump = false;                    // the hero plays "jump1" first
    bool limit = false;
    bool multiMC = false;          // the clip plays once per target
    bool unsyphonable = false;     // stays selectable while syphoned
    Spell* alternative = nullptr;  // the other-target form offered beside it
    std::vector<Spell*> dependencies;
    bool isSummon = false;

    // Linked by Spells::init.
    Spell* upgradesInto = nullptr;
    Spell* upgradesFrom = nullptr;

    // The player's progress.
    int level = 0;  // 0: not learned
    bool owned = true;
    int cooldown = 0;
    int ID = 0;  // the last place in Spells::ALL_SPELLS

    std::string name;
    std::string description;
    int cost = 0;  // skills are free; pickers read it as they do an item's
    int temp = 0;  // the place of the icon through which it was last picked

    Enrolled<Spell> enrolled{this};

    // Gives the hit at `power` percent of the damage. A hero casting gets the learned level (or `forLevel`); a foe, a
    // cast by equipment and nobody at all get the first.
    HitStats getStats(double power = 100, int forLevel = -1) const;

    // Gives the highest learned form of a chain.
    static Spell* getUpgrades(Spell* skill);

    // Gives the first form of the chain.
    Spell* getBase();

    // Gives the level shown to the player, which counts the forms below this one too.
    int getDisplayableLevel() const;

    int maxLevel() const { return static_cast<int>(AP.size()); }

    // Gives the record whose level the next purchase raises: this one, its next form, or null once fully learned.
    Spell* nextStep() { return level < maxLevel() ? this : upgradesInto; }
    const Spell* nextStep() const { return level < maxLevel() ? this : upgradesInto; }

    // A skill that is found on the way and may be handed from hero to hero.
    bool isBonus() const { return animation.size() > 1; }

    // Tells whether hero 1 to 5 may equip it without the learn-everything setting.
    bool suitsHero(int playerNo) const;
};

}  // namespace vm
