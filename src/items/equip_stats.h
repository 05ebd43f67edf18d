#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "battle/element.h"
#include "battle/stats.h"
#include "battle/status.h"

namespace vm {

struct Item;
struct Spell;
struct Summon;

inline constexpr int kMaxEquipLevel = 5;

// One value for each upgrade level. Levels that the list leaves out take its first value.
class PerLevel {
public:
    constexpr PerLevel() = default;
    constexpr PerLevel(std::initializer_list<int> given) {
        for (std::size_t i = 0; i < values.size() && given.size() > 0; ++i) {
            values[i] = given.begin()[i < given.size() ? i : 0];
        }
    }

    // Gives the value at level 1 to 5; any other level reads the nearest of these.
    constexpr int at(int level) const {
        return values[level < 1 ? 0 : level > kMaxEquipLevel ? kMaxEquipLevel - 1 : level - 1];
    }
    constexpr bool operator==(const PerLevel&) const = default;

private:
    std::array<int, kMaxEquipLevel> values{};
};

// How a resistance grows with the level: the long tiers over five levels, the short ones over a flair's three, and
// the down tiers are weaknesses. The number is the value at the top level.
enum class Tier : std::uint8_t {
    long50,
    long100,
    long150,
    long200,
    short30,
    short50,
    short100,
    down30,
    down50,
    down300,
};

// A resistance against either an element or a status group.
struct Resistance {
    Element element;
    Status group;
    Tier tier;

    constexpr Resistance(Element::Id against, Tier value) : element(against), tier(value) {}
    constexpr Resistance(Status::Id against, Tier value) : group(against), tier(value) {}
    constexpr bool operator==(const Resistance&) const = default;
};

// What a piece can do besides changing stats. Also spelled `Equip::BOOST`.
enum class SpecialCode : std::int8_t {
    NO_SPECIAL = -1,
    SUMMON,    // casts `record()` at the start of a round; `chance`
    CAST,      // a weapon casts `record()` after an attack; `chance`
    BUFF,      // raises `stat` after a heavy hit
    BOOST,     // strengthens hits of `element`
    COUNTER,   // a weapon counters with `record()`
    STATUS,    // gives the wearer `amount` stacks of `status` each round; `chance`
    DRAIN_HP,  // a weapon heals by a third of its damage
    BOOST_FOOD,
    BOOST_THROWS,
    BOOST_CATCH,
    DEFEND_STATUS,  // defending gives `amount` stacks of `status`
    DEFEND_BUFF,    // defending raises `stat` by `amount`
    BOOST_BUFFS,
    BOOST_DEBUFFS,
    STEAL,
    BOOST_STATUS,
    MORE_SP,
    STRONG_SUMMONS,
    SCARE,  // frightens the foes of `group`
    IGNORE_BUFFS,
    BOOST_HEALING,
    INTIMIDATE,  // foes surrender sooner
    RANDOM_BUFFS,
    REVIVE_BUFF,  // `valueAt(level)` is the buff of a revived wearer
    NO_STACK,     // marks a flair whose status replaces the weapon's
    MORE_GOLD,
    MORE_ITEMS,
    MORE_MAX_SP,  // `valueAt(level)` multiplies the maximum SP
    SP_RECOVERY,
    TETRIS,
    SKIP_HASTE,
    DEAL_WITH_IT,
    FAST_COOLDOWN,
    MORE_UNLEASHES,
    MORE_AP,  // `valueAt(level)` multiplies a battle's AP
};

// One special with its arguments; its code says which of them count.
struct Special {
    SpecialCode code = SpecialCode::NO_SPECIAL;
    Spell* skill = nullptr;
    std::string_view summonKey;  // in place of `skill`
    Element element;
    Status status;
    Stats stat;
    std::string_view group;  // "slimes", "trees", "beasts" or "ghosts"
    int amount = 0;
    double chance = 0;
    std::array<double, 3> byLevel{};

    // Gives the skill or summon that it casts; null if it casts nothing.
    Spell* record() const;

    constexpr double valueAt(int level) const { return byLevel[level < 1 ? 0 : level > 3 ? 2 : level - 1]; }
    constexpr explicit operator bool() const { return code != SpecialCode::NO_SPECIAL; }
    constexpr bool operator==(const Special&) const = default;
};

// Something that an upgrade uses up: a number of items, or one captured foe.
struct Material {
    Item* item = nullptr;
    std::string_view summonKey;
    int count = 1;

    constexpr Material(Item& what, int howMany) : item(&what), count(howMany) {}
    constexpr Material(const char* foeKey) : summonKey(foeKey) {}

    // Gives the summon; null when the material is an item.
    Summon* summon() const;
    bool atHand() const;
    constexpr bool operator==(const Material&) const = default;
};

using UpgradeStep = std::vector<Material>;

// The values of a piece that the alternative-stats mode exchanges.
struct EquipStats {
    // Percentage points on the wearer's stats.
    PerLevel HP, attack, defence, magicAttack, magicDefence, accuracy, evade;
    std::vector<Resistance> resistance;

    // What the hits of a weapon carry; a flair may carry a status too.
    Element element;
    int elementDegree = element == Element::NONE ? 100 : 50;
    Status statusEffect;
    PerLevel statusChance, statusDegree;
    Stats buffEffect;
    PerLevel buffChance, buffDegree;

    // Slot i is active from level i + 1.
    std::array<Special, kMaxEquipLevel> specials{};

    // Step i raises the level from i + 1. In alternative stats an empty step leaves the normal one in place.
    std::vector<UpgradeStep> materials;

    bool operator==(const EquipStats&) const = default;
};

}  // namespace vm
